#include "cli/line_input.h"

#include <editline/readline.h>
#include <signal.h>
#include <unistd.h>

#include <langinfo.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace kalko {

void prepareStandardStreams() {}

bool standardInputIsTerminal() { return isatty(STDIN_FILENO) != 0; }

long readStandardInput(char* buffer, unsigned size) {
    for (;;) {
        const ssize_t n = read(STDIN_FILENO, buffer, size);
        if (n >= 0 || errno != EINTR) return static_cast<long>(n);
    }
}

namespace {

// The line editor drops every byte that the character type locale cannot
// decode, and the default locale decodes none above 127: take the user's
// locale, and where that is plain ASCII, UTF-8, so that a typed character
// reaches the line as it does in an argument or a sheet.
void chooseEditingLocale() {
    if (!std::setlocale(LC_CTYPE, "") || std::strcmp(nl_langinfo(CODESET), "ANSI_X3.4-1968") == 0)
        std::setlocale(LC_CTYPE, "C.UTF-8");
}

volatile std::sig_atomic_t interrupted = 0;

void noteInterrupt(int) { interrupted = 1; }

}  // namespace

bool readInputLine(const char* prompt, std::string& line) {
    static const bool localeChosen = (chooseEditingLocale(), true);
    (void)localeChosen;
    // Ctrl-C gives up the line being typed, as in a shell, and a new prompt
    // follows: the interrupted read ends the editor's line, and the flag
    // tells that end from the end of the input. Without SA_RESTART the read
    // is interrupted rather than resumed.
    struct sigaction action = {};
    action.sa_handler = noteInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    for (;;) {
        interrupted = 0;
        char* input = readline(prompt);
        if (input) {
            line = input;
            std::free(input);
            return true;
        }
        if (!interrupted) return false;
        std::fputs("\n", stdout);
        std::fflush(stdout);
    }
}

void rememberLine(const std::string& line) { add_history(line.c_str()); }

int writeErrorNumber() { return errno; }

}  // namespace kalko
