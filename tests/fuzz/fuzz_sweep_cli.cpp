// SPDX-License-Identifier: GPL-3.0-or-later
// The batch tool's command line: the input is its arguments, separated by
// NUL bytes. Any arguments must end in one of the tool's exit codes with a
// message for every failure, never a crash.
//
// Every execution stays short and touches no file: the sweep range is fixed
// to three temperatures ahead of the fuzzed arguments, and arguments that
// would set it again or name an output file are left out.
#include "fuzz_check.h"
#include "tools/sweep/sweep_cli.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

bool LeftOut(std::string_view arg) {
    for (const std::string_view prefix : {"--start", "--end", "--step", "-o", "--o"})
        if (arg.substr(0, prefix.size()) == prefix)
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args{"--start=300", "--end=320", "--step=10"};
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    for (std::size_t begin = 0; begin <= input.size();) {
        std::size_t end = input.find('\0', begin);
        if (end == std::string_view::npos)
            end = input.size();
        const std::string_view arg = input.substr(begin, end - begin);
        if (!LeftOut(arg))
            args.emplace_back(arg);
        begin = end + 1;
    }

    std::ostringstream out;
    std::ostringstream err;
    const int code = duva::RunSweepCli(args, out, err);
    FUZZ_CHECK(code >= duva::kExitOk && code <= duva::kExitWrite);
    FUZZ_CHECK(code != duva::kExitWrite); // nothing is written but to memory
    if (code != duva::kExitOk)
        FUZZ_CHECK(!err.str().empty());
    return 0;
}
