/*
 * Draws coins and trophies over the battles of many careers as one picture with two vertical
 * scales, coins on the left and trophies on the right. AxisTicks chooses round steps for each
 * axis, and its last tick also sets the scale that values are mapped with. DrawCareerPlot paints
 * from back to front: grid, bands, medians, axes, then the title and legend.
 */
#include "app/career_plot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/plot_canvas.h"

// Rounds the step up to 1, 2, 5 or 10 times a power of ten and goes on until a tick reaches the
// highest value. For 2300 and 6 ticks the rough step is 383, which becomes 500, giving 0 to 2500.
// The last tick is never 0, even for highest 0, as long as minStep is positive; the mapping in
// DrawCareerPlot divides by it.
std::vector<double> AxisTicks(double highest, int ticks, double minStep) {
    highest = std::max(highest, minStep);
    const double rough = highest / std::max(ticks, 1);
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = power;
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= rough) {
            step = m * power;
            break;
        }
    step = std::max(step, minStep);
    std::vector<double> out;
    for (int i = 0;; ++i) {
        out.push_back(i * step);
        if (i * step >= highest) break;
    }
    return out;
}

// Gives 9,999 in full, 12345 as 12.3k, 20000 as 20k and 1500000 as 1.5M.
std::string TickLabel(double value) {
    char text[32];
    auto trimmed = [&](double v, const char* suffix) {
        std::snprintf(text, sizeof text, "%.1f", v);
        std::string s = text;
        if (s.ends_with(".0")) s.resize(s.size() - 2);
        return s + suffix;
    };
    const double a = std::abs(value);
    if (a >= 1e6) return trimmed(value / 1e6, "M");
    if (a >= 1e4) return trimmed(value / 1e3, "k");
    // The sign is added separately so that it isn't counted as a digit; otherwise -123 would come
    // out as "-,123".
    std::snprintf(text, sizeof text, "%.0f", std::abs(value));
    const std::string digits = text;
    std::string out = value < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// Each entry of coins and trophies belongs to the battle at the same index, so neither may be
// longer than battles. note is overwritten in every case, and the return value is whatever
// WritePng gives.
std::string DrawCareerPlot(const CareerPlot& plot, const std::string& path, std::string& note) {
    const Rgb background{11, 16, 32}, grid{36, 46, 72}, axis{150, 160, 185}, text{220, 225, 235};
    const Rgb gold{255, 200, 61}, blue{110, 200, 255};
    PlotCanvas canvas(1200, 720, background, plot.fontFile);
    const int left = 100, right = 1100, top = 110, bottom = 640;

    double maxCoins = 0, maxTrophies = 0;
    for (const Spread& s : plot.coins) maxCoins = std::max(maxCoins, s.high);
    for (const Spread& s : plot.trophies) maxTrophies = std::max(maxTrophies, s.high);
    const std::vector<double> coinTicks = AxisTicks(maxCoins, 6, 1);
    const std::vector<double> trophyTicks = AxisTicks(maxTrophies, 6, 1);
    const int firstBattle = plot.battles.empty() ? 0 : plot.battles.front();
    // At least one battle of width, so X never divides by zero when there is a single battle.
    const int lastBattle = plot.battles.empty() ? 1 : std::max(plot.battles.back(), firstBattle + 1);
    const std::vector<double> battleTicks = AxisTicks(lastBattle, 10, 1);

    // With battles 0 to 20, battle 5 lands at 100 + 1000 * 5 / 20 = 350.
    auto X = [&](double battle) {
        return left + (right - left) * (battle - firstBattle) / double(lastBattle - firstBattle);
    };
    // Pixel rows grow downwards, so values are subtracted from the bottom: 0 lies at 640, the last
    // tick at 110 and half of it at 375.
    auto Y = [&](double v, const std::vector<double>& ticks) {
        return bottom - (bottom - top) * v / ticks.back();
    };

    // Grid: one line per coin tick (the left scale) and per battle tick.
    for (double t : coinTicks) canvas.Line(left, Y(t, coinTicks), right, Y(t, coinTicks), grid, 1);
    for (double t : battleTicks)
        if (t >= firstBattle && t <= lastBattle) canvas.Line(X(t), top, X(t), bottom, grid, 1);

    // Both bands first, filled column by column between the points, then both median lines over them.
    auto band = [&](const std::vector<Spread>& s, const std::vector<double>& ticks, Rgb colour) {
        for (std::size_t i = 0; i + 1 < s.size(); ++i) {
            const double xa = X(plot.battles[i]), xb = X(plot.battles[i + 1]);
            // The end column is left to the next segment. Drawing it twice would blend the
            // translucent colour twice and show as a stripe at each battle.
            for (int x = static_cast<int>(std::lround(xa)); x < static_cast<int>(std::lround(xb)); ++x) {
                const double t = (x - xa) / (xb - xa);
                const double lo = s[i].low + (s[i + 1].low - s[i].low) * t;
                const double hi = s[i].high + (s[i + 1].high - s[i].high) * t;
                // The high value gives the upper edge. The added 1 keeps the rectangle from being
                // empty where low and high are equal.
                canvas.FillRect(x, static_cast<int>(std::lround(Y(hi, ticks))), x + 1,
                                static_cast<int>(std::lround(Y(lo, ticks))) + 1, colour, 0.18f);
            }
        }
    };
    auto median = [&](const std::vector<Spread>& s, const std::vector<double>& ticks, Rgb colour) {
        for (std::size_t i = 0; i + 1 < s.size(); ++i)
            canvas.Line(X(plot.battles[i]), Y(s[i].median, ticks), X(plot.battles[i + 1]),
                        Y(s[i + 1].median, ticks), colour, 3);
        // One point makes no line, so a small square marks it.
        if (s.size() == 1)
            canvas.FillRect(int(X(plot.battles[0])) - 3, int(Y(s[0].median, ticks)) - 3,
                            int(X(plot.battles[0])) + 4, int(Y(s[0].median, ticks)) + 4, colour);
    };
    band(plot.coins, coinTicks, gold);
    band(plot.trophies, trophyTicks, blue);
    median(plot.coins, coinTicks, gold);
    median(plot.trophies, trophyTicks, blue);

    // Axes with their ticks and numbers: battles below, coins left, trophies right.
    canvas.Line(left, bottom, right, bottom, axis, 2);
    canvas.Line(left, top, left, bottom, gold, 2);
    canvas.Line(right, top, right, bottom, blue, 2);
    for (double t : battleTicks) {
        // AxisTicks starts at 0 and may run past the last battle, so ticks outside the plotted
        // range are dropped here, as in the grid.
        if (t < firstBattle || t > lastBattle) continue;
        canvas.Line(X(t), bottom, X(t), bottom + 7, axis, 2);
        canvas.Text(static_cast<int>(X(t)), bottom + 12, TickLabel(t), 18, text, Anchor::Centre);
    }
    for (double t : coinTicks) {
        canvas.Line(left - 7, Y(t, coinTicks), left, Y(t, coinTicks), gold, 2);
        canvas.Text(left - 12, static_cast<int>(Y(t, coinTicks)) - 11, TickLabel(t), 18, gold, Anchor::Right);
    }
    for (double t : trophyTicks) {
        canvas.Line(right, Y(t, trophyTicks), right + 7, Y(t, trophyTicks), blue, 2);
        canvas.Text(right + 12, static_cast<int>(Y(t, trophyTicks)) - 11, TickLabel(t), 18, blue);
    }
    canvas.Text((left + right) / 2, bottom + 42, "battle", 20, text, Anchor::Centre, true);
    canvas.Text(left, top - 34, "coins", 20, gold, Anchor::Centre, true);
    canvas.Text(right, top - 34, "trophies", 20, blue, Anchor::Centre, true);

    // Title, and the legend under it.
    canvas.Text(canvas.width() / 2, 14,
                "Careers from a first start: coins and trophies after each battle (" +
                    std::to_string(plot.careers) + (plot.careers == 1 ? " career)" : " careers)"),
                24, text, Anchor::Centre, true);
    int x = canvas.width() / 2 - 250;
    const int legendY = 56;
    canvas.Line(x, legendY + 10, x + 18, legendY + 10, gold, 3);
    canvas.Line(x + 22, legendY + 10, x + 40, legendY + 10, blue, 3);
    // Moves on by the value Text returns for "median", so the second legend entry follows the
    // drawn text instead of a fixed position.
    x += 48 + canvas.Text(x + 48, legendY, "median", 18, text) + 36;
    canvas.FillRect(x, legendY + 2, x + 18, legendY + 18, gold, 0.3f);
    canvas.FillRect(x + 22, legendY + 2, x + 40, legendY + 18, blue, 0.3f);
    canvas.Text(x + 48, legendY, "10th\u201390th percentile of the careers", 18, text);

    note = canvas.hasFont() ? "" : "no font found: drawn without text";
    return canvas.WritePng(path);
}
