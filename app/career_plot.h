#pragma once
// careers.png: the median coins and trophies of the simulated careers against battles, each with its
// 10th-90th percentile band, on a left (coins) and a right (trophies) scale.
#include <string>
#include <vector>

struct Spread {
    double median = 0, low = 0, high = 0;  ///< median, 10th and 90th percentiles
};

struct CareerPlot {
    std::vector<int> battles;  ///< the battle number of each point, rising
    std::vector<Spread> coins, trophies;
    int careers = 0;
    std::string fontFile;  ///< empty: the game's packaged font
};

/// Tick values for an axis from 0 to at least `highest`: 0, step, 2 step, ... with a step of 1, 2 or 5
/// times a power of ten (never below `minStep`), about `ticks` of them.
std::vector<double> AxisTicks(double highest, int ticks, double minStep);

/// A tick's number as a reader takes it in: "750", "5,000", "12k", "1.5M".
std::string TickLabel(double value);

/// Draws the plot into `path`. Empty on success, else why not; `note` says what is left out of it.
std::string DrawCareerPlot(const CareerPlot& plot, const std::string& path, std::string& note);
