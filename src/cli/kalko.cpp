// kalko: the calculator's engine for terminals and scripts.
//   kalko [options] EXPR...   evaluate each argument as one work-area line
//   kalko < sheet.txt         recalculate a sheet of lines
//   kalko                     calculate interactively (on a terminal)
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cli/line_input.h"
#include "cli/options.h"
#include "cli/session.h"
#include "expr/engine.h"

int main(int argc, char** argv) {
    kalko::initEngine();
    kalko::prepareStandardStreams();
#ifdef SIGPIPE
    std::signal(SIGPIPE, SIG_IGN);  // a closed pipe is reported as a write error
#endif

    kalko::Options options;
    std::string problem;
    if (!kalko::parseOptions(argc, argv, options, problem)) {
        std::fprintf(stderr, "kalko: %s\nTry 'kalko --help' for more information.\n",
                     problem.c_str());
        return 2;
    }
    if (options.help) return kalko::printText(kalko::usageText());
    if (options.version) return kalko::printText(kalko::versionText());
    kalko::applyOptions(options);

    if (!options.expressions.empty()) return kalko::evaluateArguments(options);
    if (!kalko::standardInputIsTerminal()) return kalko::filterSheet(options);
    return kalko::interactive(options);
}
