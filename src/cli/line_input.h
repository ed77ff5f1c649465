// Reading lines at a terminal, with line editing where the platform has it.
#pragma once

#include <string>

namespace kalko {

// Sheets are read and written byte for byte on every platform: no text-mode
// translation of line ends, and no end of input at a Ctrl-Z byte.
void prepareStandardStreams();

bool standardInputIsTerminal();

// Reads what standard input holds, at most `size` bytes, waiting only when
// it holds nothing: the count, 0 at the end of the input, -1 on an error
// (errno says which).
long readStandardInput(char* buffer, unsigned size);

// Shows the prompt and reads one line; false at the end of the input.
bool readInputLine(const char* prompt, std::string& line);

void rememberLine(const std::string& line);

// The error number of a failed write to standard output, as errno has it or
// as the platform meant it: a pipe closed by its reader is EPIPE everywhere.
int writeErrorNumber();

}  // namespace kalko
