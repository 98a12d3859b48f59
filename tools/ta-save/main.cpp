// ta-save: see save_tool.h.
#include <cstdio>
#include <string>
#include <vector>

#include "save_tool.h"

// Both strings are printed whatever the code, because a dump with a damaged value fills out and
// err together.
int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string out, err;
    const int code = RunSaveTool(args, out, err);
    std::fputs(out.c_str(), stdout);
    std::fputs(err.c_str(), stderr);
    return code;
}
