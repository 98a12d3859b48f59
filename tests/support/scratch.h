#pragma once
// Where tests keep the files they make: one root folder per test process, under the build folder
// (`test-scratch/<binary>-<pid>`), removed with everything in it when the process ends. A root left by a
// process that died before its end is removed by the next test process that starts one.
#include <filesystem>
#include <string>

/// This process's scratch root, made on first use.
const std::filesystem::path& ScratchRoot();

/// A fresh, empty folder `name` under the root (whatever was there before is removed).
std::filesystem::path ScratchDir(const std::string& name);
