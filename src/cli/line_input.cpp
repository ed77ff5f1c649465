#include "cli/line_input.h"

#include <editline/readline.h>
#include <unistd.h>

#include <cstdlib>

namespace kalko {

void prepareStandardStreams() {}

bool standardInputIsTerminal() { return isatty(STDIN_FILENO) != 0; }

bool readInputLine(const char* prompt, std::string& line) {
    char* input = readline(prompt);
    if (!input) return false;
    line = input;
    std::free(input);
    return true;
}

void rememberLine(const std::string& line) { add_history(line.c_str()); }

}  // namespace kalko
