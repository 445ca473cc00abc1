// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of --help and --version.
#include "tools/common/help_text.h"
#include "tools/i18n/tool_language.h"
#include "tools/sweep/sweep_cli.h"
#include "tools/sweep/sweep_columns.h"
#include "tools/sweep/sweep_options.h"

namespace duva {

std::string SweepCliVersion() {
    return ToolVersionLine(kSweepProgram);
}

// Every line fits a terminal of 80 columns, the Japanese characters
// counting two.
namespace {

// The usage line and the options.
std::string OptionsHelp() {
    std::string h = Tr("Usage: duvadovudiva-sweep [OPTION...] [-o FILE]\n"
                       "\n"
                       "Sweeps the temperature, finds the Fermi level at each temperature from\n"
                       "charge neutrality, and writes what the window's Save writes (the text\n"
                       "format) or a table for spreadsheets and scripts (csv, tsv).\n"
                       "Each option's default is the window's initial value.\n"
                       "\n");
    h += HelpEntry("--material si|ge|gaas",
                   Tr("sets the material's values (Eg(0), alpha, beta, me/m0,\n"
                      "mh/m0, Mc and the material number) at once;\n"
                      "the single options take precedence over it\n"
                      "wherever they are given"));
    for (const auto& o : FieldOptions())
        h += HelpEntry(std::string(o.name) + " " + Tr("NUM"), Tr(o.help));
    h += HelpEntry(Tr("--statistics NAME"), Tr("carrier statistics: boltzmann or fermi-dirac\n"
                                               "(default: boltzmann); with fermi-dirac, line 15\n"
                                               "of the text format names the statistics"));
    h += HelpEntry(Tr("--degeneracy FACTORS"),
                   Tr("degeneracy factors g_D, g_A of the impurity\n"
                      "levels: original (0.5, 4; the default), textbook\n"
                      "(2, 4) or two numbers GD,GA; other than original,\n"
                      "the text format names them after the inputs"));
    h += HelpEntry(Tr("--columns LIST"), Tr("adds columns to csv and tsv: aids (band edges,\n"
                                            "levels, ni, Nd+, Na-), transport (mobilities,\n"
                                            "conductivity, resistivity, Hall coefficient)\n"
                                            "and check (the charge balance); several may be\n"
                                            "given, separated by commas"));
    h += HelpEntry(Tr("--finish HOW"), Tr("where the walk has not balanced the charges to\n"
                                          "one part in a million: walk (the default) keeps\n"
                                          "the level it reached, exact takes the exact\n"
                                          "solve of that temperature"));
    h += HelpEntry("--format text|csv|tsv", Tr("the format written (default: text)"));
    h += HelpEntry(Tr("--precision DIGITS"), Tr("digits of the numbers in csv and tsv: 15 (the\n"
                                                "default) gives 15 significant digits as the\n"
                                                "table of results does, round-trip the shortest\n"
                                                "text that reads back as the same value"));
    h += HelpEntry("--comment", Tr("writes the sweep's settings at the top of csv\n"
                                   "and tsv, in lines starting with #"));
    h += HelpEntry(Tr("-o FILE"), Tr("where the result is written; the default and -\n"
                                     "are standard output"));
    h += HelpEntry("--language ja|en", Tr("the language of this text and the messages:\n"
                                          "Japanese (ja) or English (en); by default the\n"
                                          "locale's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)"));
    h += HelpEntry("--", Tr("the end of the options"));
    h += HelpEntry("--version", Tr("shows the version"));
    h += HelpEntry("-h, --help", Tr("shows this text"));
    h += Tr("\nThe values of --columns transport (by default those of the material of\n"
            "--material, or of Si when no material is given):\n");
    // Their names are longer than the option column: each has its
    // description on the line below.
    for (const auto& o : TransportOptions())
        h += std::string("    ") + o.name + " " + Tr("NUM") + "\n        " + Tr(o.help) + "\n";
    h += std::string("    --mobility ") + Tr("MODEL") + "\n" +
         Tr("        the impurity-limited mobility: conwell-weisskopf (the default),\n"
            "        masetti (Masetti's fit for Si, P for electrons and B for holes,\n"
            "        muL(T) in place of its mu_max) or masetti-arsenic (As for electrons);\n"
            "        Si only\n");
    h += Tr("\n"
            "An option may be given several values, separated by commas (for example\n"
            "--donor-density 1e14,1e15,1e16): one sweep is made for each value. Only one\n"
            "option may have several values, and only with csv and tsv (the text format\n"
            "refuses it).\n"
            "\n");
    return h;
}

// What is written, the charge balance, the output file and the exit status.
std::string OutputHelp() {
    std::string h = Tr("What is written\n"
                       "text: lines 1 to 14 are the input values (donor level, donor density,\n"
                       "  acceptor level, acceptor density, me/m0, mh/m0, Mc, Eg(0), alpha, beta,\n"
                       "  material number, start temperature, end temperature, step), then from\n"
                       "  line 15 one line \"temperature   Fermi level (eV)\" per temperature.\n"
                       "  Lines end in CR LF.\n"
                       "csv, tsv: line 1 is the header T(K),1000/T(1/K),n(cm^-3),p(cm^-3),EF(eV),\n"
                       "  Eg(eV),degenerate, each further line the values at one temperature.\n"
                       "  degenerate is 1 where the Fermi level is within 3kT of a band edge (the\n"
                       "  degenerate region, where the Boltzmann approximation fails), else 0.\n"
                       "  csv separates with commas, tsv with tabs; UTF-8 (no BOM), lines end in\n"
                       "  LF, numbers have 15 significant digits as in the table of results (the\n"
                       "  shortest text with --precision round-trip).\n"
                       "  With several values, a first column named after the option varied (for\n"
                       "  example donor-density) holds each row's value. There are no lines of\n"
                       "  input values. The sweep's settings are written before the header, in\n"
                       "  lines starting with #, only with --comment.\n"
                       "  After degenerate, --columns aids adds Ec(eV),Ed(eV),Ea(eV),Ei(eV),\n"
                       "  ni(cm^-3),Nd+(cm^-3),Na-(cm^-3) and --columns transport adds\n"
                       "  mu_n(cm^2/Vs),mu_p(cm^2/Vs),sigma(S/cm),rho(Ohm cm),R_H(cm^3/C).\n"
                       "  The mobilities combine lattice scattering muL300 (T/300)^-a and\n"
                       "  Conwell-Weisskopf ionised-impurity scattering (NI = Nd+ + Na-) by\n"
                       "  Matthiessen's rule; R_H is the two-carrier coefficient\n"
                       "  rH (p mup^2 - n mun^2) / (q (n mun + p mup)^2).\n"
                       "\n");
    h += Tr("The charge balance\n"
            "  At each temperature the Fermi level is found by a walk that stops when\n"
            "  Nd+ + p and n + Na- agree to one part in a million, or after its 3333rd\n"
            "  step. At low temperature the last steps are a sizeable part of kT, and a\n"
            "  walk that runs to its last step can stop a few per cent from neutrality.\n"
            "  The column balance that --columns check adds is ((Nd+ + p) - (n + Na-))\n"
            "  / max(Nd+ + p, n + Na-) at the point's Fermi level: over 1e-6 in size\n"
            "  where the walk stopped short. With --finish exact those points are\n"
            "  solved again to machine precision; the other points stay as they are.\n"
            "\n");
    h += Tr("Lines are written as they are computed. A regular file named by -o is\n"
            "written to a temporary file that replaces it when the sweep has ended\n"
            "(nothing is written when it fails or is stopped by SIGINT, SIGTERM or\n"
            "SIGHUP). A symbolic link writes to the file it points to; named pipes,\n"
            "devices and /dev/stdout are written directly. A new file's permissions\n"
            "follow the umask, an existing file keeps its own. On standard output every\n"
            "format is written as it is computed, so a long sweep takes no more memory;\n"
            "the lines written stay when the sweep stops on the way.\n"
            "\n");
    h += Tr("Exit status: 0 success / 1 wrong options / 2 wrong input values (the\n"
            "             window's messages) / 3 arithmetic error while computing /\n"
            "             4 cannot write\n");
    return h;
}

} // namespace

std::string SweepCliHelp() {
    return OptionsHelp() + OutputHelp();
}

} // namespace duva
