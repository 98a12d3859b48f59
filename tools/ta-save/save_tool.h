#pragma once
// ta-save DATA_DIR dump | get KEY | set KEY VALUE: the saved values of a data folder, read and written
// through the game's own store and key. It never creates, moves aside or repairs a store, and it refuses
// a folder that a running game holds.
#include <string>
#include <vector>

/// Runs the tool on its arguments (without the program name); returns the exit code: 0 done (--help: the
/// usage on `out`), 1 the store could not be used (missing, damaged, in use, a damaged value), 2 a usage
/// error.
int RunSaveTool(const std::vector<std::string>& args, std::string& out, std::string& err);
