#include "cli/line_input.h"

#include <dlfcn.h>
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
        // A read interrupted by a signal is retried, not reported as an error.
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

// Where the editor's library is missing: the prompt, then the bytes up to
// the line's end, with readline's contract.
char* readPlainLine(const char* prompt) {
    std::fputs(prompt, stdout);
    std::fflush(stdout);
    std::string line;
    int c;
    while ((c = std::getchar()) != EOF && c != '\n') line.push_back(static_cast<char>(c));
    if (c == EOF && (line.empty() || std::ferror(stdin))) {
        std::clearerr(stdin);  // an interrupted read, or the end: the caller tells which
        return nullptr;
    }
    return strdup(line.c_str());
}

int rememberNothing(const char*) { return 0; }

// The line editor is loaded at the first prompt, not at every start: a sheet
// run would otherwise load it and the libraries it needs for nothing.
struct LineEditor {
    decltype(&readline) read = readPlainLine;
    decltype(&add_history) remember = rememberNothing;
};

const LineEditor& lineEditor() {
    static const LineEditor editor = [] {
        LineEditor loaded;
        void* library = dlopen("libedit.so.2", RTLD_NOW);
        void* read = library ? dlsym(library, "readline") : nullptr;
        void* remember = library ? dlsym(library, "add_history") : nullptr;
        if (read && remember) {
            chooseEditingLocale();
            loaded.read = reinterpret_cast<decltype(&readline)>(read);
            loaded.remember = reinterpret_cast<decltype(&add_history)>(remember);
        } else {
            const char* reason = dlerror();
            std::fprintf(stderr, "kalko: no line editing: %s\n", reason ? reason : "libedit.so.2");
        }
        return loaded;
    }();
    return editor;
}

}  // namespace

bool readInputLine(const char* prompt, std::string& line) {
    const LineEditor& editor = lineEditor();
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
        char* input = editor.read(prompt);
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

void rememberLine(const std::string& line) { lineEditor().remember(line.c_str()); }

int writeErrorNumber() { return errno; }

}  // namespace kalko
