/*
 * Gives each test reset statics and a folder of its own, and removes both traces afterwards.
 */
#pragma once
// Writes config files into a fresh temporary folder per test.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/scratch.h"
#include "tests/support/test_reset.h"

class ConfigFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetEveryStatic();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id, suite and test name together keep parallel runs apart.
        dir = ScratchRoot() / (std::string("ta_config_") + std::to_string(::getpid()) + "_" +
                               info->test_suite_name() + "_" + info->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        ResetEveryStatic();
    }

    std::string Write(const std::string& name, const std::string& text) const {
        const std::string path = (dir / name).string();
        // The unnamed stream closes at the end of this statement, so the text is written before
        // the path is returned.
        std::ofstream(path) << text;
        return path;
    }

    std::filesystem::path dir;
};
