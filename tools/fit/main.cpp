// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/fit/fit_cli.h"
#include "tools/sweep/output_file.h"

#include <iostream>

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    duva::RemoveTemporaryFileOnSignals();
    return duva::RunFitCli(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
