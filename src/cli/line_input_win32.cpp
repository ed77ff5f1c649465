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
    // An int, so that EOF stays distinct from every byte.
    int c;
    while ((c = std::getchar()) != EOF && c != '\n') line.push_back(static_cast<char>(c));
    // Binary mode leaves the carriage return of a CRLF in place.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A last line without a break still counts as read.
    return c != EOF || !line.empty();
}

void rememberLine(const std::string&) {}

// The C library maps a write to a pipe that its reader closed to EINVAL,
// and keeps the system's own error only now and then (under Wine): on a
// pipe, whose writes take no other argument that could be invalid, EINVAL
// is the closed pipe.
int writeErrorNumber() {
    const bool pipe = GetFileType(GetStdHandle(STD_OUTPUT_HANDLE)) == FILE_TYPE_PIPE;
    return errno == EINVAL && pipe ? EPIPE : errno;
}

}  // namespace kalko
