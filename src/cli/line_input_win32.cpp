#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include <cerrno>
#include <cstdio>

#include "cli/line_input.h"

namespace kalko {

void prepareStandardStreams() {
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

bool standardInputIsTerminal() { return _isatty(_fileno(stdin)) != 0; }

long readStandardInput(char* buffer, unsigned size) { return _read(_fileno(stdin), buffer, size); }

// The console itself edits the line and keeps its history.
bool readInputLine(const char* prompt, std::string& line) {
    std::fputs(prompt, stdout);
    std::fflush(stdout);
    line.clear();
    int c;
    while ((c = std::getchar()) != EOF && c != '\n') line.push_back(static_cast<char>(c));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return c != EOF || !line.empty();
}

void rememberLine(const std::string&) {}

// The C library maps a write to a pipe that its reader closed to EINVAL;
// the system's own error, which it keeps, tells.
int writeErrorNumber() {
    const unsigned long error = _doserrno;
    const bool closedPipe = error == ERROR_BROKEN_PIPE || error == ERROR_NO_DATA || error == ERROR_PIPE_NOT_CONNECTED;
    return errno == EINVAL && closedPipe ? EPIPE : errno;
}

}  // namespace kalko
