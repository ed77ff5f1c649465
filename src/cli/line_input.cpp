#include "cli/line_input.h"

#include <editline/readline.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace kalko {

void prepareStandardStreams() {}

bool standardInputIsTerminal() { return isatty(STDIN_FILENO) != 0; }

long readStandardInput(char* buffer, unsigned size) {
    for (;;) {
        const ssize_t n = read(STDIN_FILENO, buffer, size);
        if (n >= 0 || errno != EINTR) return static_cast<long>(n);
    }
}

bool readInputLine(const char* prompt, std::string& line) {
    char* input = readline(prompt);
    if (!input) return false;
    line = input;
    std::free(input);
    return true;
}

void rememberLine(const std::string& line) { add_history(line.c_str()); }

int writeErrorNumber() { return errno; }

}  // namespace kalko
