// The career simulator from the real executable: careers from a first start, each in a folder of its own,
// reported per battle number as CSV, JSON and a PNG plot.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/app_runner.h"
#include "tests/support/scratch.h"

namespace fs = std::filesystem;

TEST(CareerAppTest, CareersFromAFirstStartAreReportedPerBattle) {
    const fs::path dir = ScratchRoot() / ("ta-career-" + std::to_string(getpid()));
    fs::remove_all(dir);
    // Settings reach every career (here a number locale no machine has, which each career's log names).
    const fs::path settings = dir.string() + "-settings.json";
    std::ofstream(settings) << R"({"locale": "xx-XX"})";
    const AppRun run = RunGame("--headless --autoplay --career 3 --careers 3 --jobs 2 --seed 40 --settings " +
                               settings.string() + " --data-dir " + dir.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    const fs::path out = fs::directory_iterator(dir)->path();
    for (int c = 0; c < 3; ++c) {
        const fs::path log = out / ("career-000" + std::to_string(c)) / "run.log";
        std::ifstream in(log);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(text.find("scenes=Load,Intro,Upgrade,Game"), std::string::npos) << "a first start: " << log;
        EXPECT_NE(text.find("locale \"xx-XX\""), std::string::npos) << "the settings: " << log;
    }
    std::ifstream in(out / "careers.json");
    const nlohmann::json report = nlohmann::json::parse(in);
    EXPECT_EQ(report["careers"], 3);
    EXPECT_EQ(report["policy"], "base");
    EXPECT_EQ(report["skill"], "expert");
    // A visit's shopping is a few gestures (a hold is one), counted at every hangar visit.
    EXPECT_EQ(report["gesturesPerVisit"]["visits"], 9);
    EXPECT_GE(report["gesturesPerVisit"]["median"].get<double>(), 1);
    EXPECT_EQ(report["failedCareers"], 0);
    // The first hangar, then one row per battle, each counting every career.
    ASSERT_EQ(report["perBattle"].size(), 4u);
    for (const nlohmann::json& row : report["perBattle"]) {
        EXPECT_EQ(row["careers"], 3);
        EXPECT_LE(row["coins"]["p10"], row["coins"]["median"]);
        EXPECT_LE(row["coins"]["median"], row["coins"]["p90"]);
    }
    EXPECT_EQ(report["perBattle"][0]["coins"]["median"], 5000)
        << "every career starts with the starting balance";
    EXPECT_GE(report["perBattle"][1]["rank"]["median"].get<double>(), 1);
    int battles = 0;  // every battle of every career, on whichever stage it was played
    for (const auto& [stage, row] : report["winRateByStage"].items()) battles += row["battles"].get<int>();
    EXPECT_EQ(battles, 9);
    EXPECT_GE(report["winRateByStage"]["1"]["battles"].get<int>(), 3) << "every career starts on stage 1";
    // Careers shorter than the end window count every battle in it.
    EXPECT_EQ(report["winRateByStageLastBattles"]["fromBattle"], 1);
    EXPECT_EQ(report["winRateByStageLastBattles"]["byStage"], report["winRateByStage"]);
    EXPECT_NE(run.output.find("; in battles 1-3: "), std::string::npos) << run.output;
    EXPECT_GT(report["coinsEarned"]["results"].get<double>(), 0);
    // Every change of the balance is in the pilot's book (5,000 plus its lines is the saved balance).
    EXPECT_EQ(report["coinsUnaccounted"], 0);
    std::ifstream csv(out / "careers.csv");
    std::string header, line;
    std::getline(csv, header);
    EXPECT_EQ(header.rfind("battle,careers,coins_median", 0), 0u);
    int rows = 0;
    while (std::getline(csv, line)) ++rows;
    EXPECT_EQ(rows, 4);
    std::ifstream png(out / "careers.png", std::ios::binary);
    char signature[8] = {};
    png.read(signature, 8);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    EXPECT_NE(run.output.find("summary: mode=career careers=3 battles=3 failed=0 exit=0"), std::string::npos)
        << run.output;
    fs::remove_all(dir);
    fs::remove(settings);
}

TEST(CareerAppTest, ACareerCutShortByTheFrameLimitFails) {
    const fs::path dir = ScratchDir("career-short");
    const AppRun run = RunGame("--headless --autoplay --career 2 --frames 100 --data-dir " + dir.string());
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("career 0 (policy base) stopped after 0 of its 2 battles (frame limit 100)"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("summary: mode=career careers=1 battles=2 failed=1 exit=1"), std::string::npos)
        << run.output;
}

TEST(CareerAppTest, AllPoliciesPlayEachInAFolderOfItsOwnAndGetARowEach) {
    const fs::path dir = ScratchRoot() / ("ta-policies-" + std::to_string(getpid()));
    fs::remove_all(dir);
    const AppRun run = RunGame(
        "--headless --autoplay --career 1 --careers 2 --jobs 4 --seed 7 --policies all "
        "--skill novice --data-dir " +
        dir.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const fs::path out = fs::directory_iterator(dir)->path();
    std::ifstream in(out / "policies.json");
    const nlohmann::json table = nlohmann::json::parse(in);
    ASSERT_EQ(table.size(), 5u);
    const char* names[] = {"base", "ship", "gun", "even", "lazy"};
    for (size_t p = 0; p < 5; ++p) {
        SCOPED_TRACE(names[p]);
        EXPECT_EQ(table[p]["policy"], names[p]);
        EXPECT_EQ(table[p]["skill"], "novice");
        std::ifstream report(out / names[p] / "careers.json");
        EXPECT_EQ(nlohmann::json::parse(report)["careers"], 2);
        std::ifstream log(out / names[p] / "career-0001" / "run.log");
        const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
        EXPECT_NE(text.find("Career: battle=1 "), std::string::npos) << "its own careers";
        EXPECT_NE(run.output.find(std::string("\n") + names[p] + " "), std::string::npos) << "its row";
    }
    fs::remove_all(dir);
}
