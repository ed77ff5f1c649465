#include "cli/session.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/errors.h"
#include "cli/line_input.h"
#include "expr/line_rules.h"

namespace kalko {

namespace {

bool writeText(std::FILE* out, const std::string& text) {
    return std::fwrite(text.data(), 1, text.size(), out) == text.size();
}

void reportWriteError() {
    std::fprintf(stderr, "kalko: cannot write the output: %s\n", std::strerror(errno));
}

// Reads one line of any bytes (NUL included) without its line break.
// Answers false at the end of the input or on a read error.
bool readLine(std::FILE* in, std::string& line) {
    line.clear();
    int c;
    while ((c = std::getc(in)) != EOF) {
        if (c == '\n') return true;
        line.push_back(static_cast<char>(c));
    }
    return !line.empty() && !std::ferror(in);
}

}  // namespace

int evaluateArguments(const Options& options) {
    int status = 0;
    for (const std::string& argument : options.expressions) {
        const LineAnswer answer = answerLine(argument, options.format);
        std::string out;
        switch (answer.action) {
        case LineAction::NewLine:
        case LineAction::Empty: out = "\n"; break;
        case LineAction::Bare:
        case LineAction::Result: out = answer.result + "\n"; break;
        case LineAction::Error:
            std::fprintf(stderr, "%s: error at %d: %s\n", answer.expression.c_str(),
                         static_cast<int>(answer.caret), errorMessage(answer.code));
            status = 1;
            continue;
        }
        if (!writeText(stdout, out) || std::fflush(stdout) != 0) {
            reportWriteError();
            return 1;
        }
    }
    return status;
}

int filterSheet(const Options& options) {
    std::string line;
    errno = 0;
    while (readLine(stdin, line)) {
        const std::string out = sheetLine(answerLine(line, options.format)) + "\n";
        if (!writeText(stdout, out) || std::fflush(stdout) != 0) {
            reportWriteError();
            return 1;
        }
    }
    if (std::ferror(stdin)) {
        std::fprintf(stderr, "kalko: cannot read the input: %s\n", std::strerror(errno));
        return 1;
    }
    return 0;
}

int interactive(const Options& options) {
    const char* prompt = "> ";
    const int promptLength = 2;
    std::string line;
    for (;;) {
        if (!readInputLine(prompt, line)) {
            std::fputs("\n", stdout);  // Ctrl-D: leave the shell's prompt on a line of its own
            break;
        }
        if (line == "exit") break;
        if (line.find_first_not_of(" \t") != std::string::npos) rememberLine(line);
        const LineAnswer answer = answerLine(line, options.format);
        switch (answer.action) {
        case LineAction::NewLine:
        case LineAction::Empty: break;
        case LineAction::Bare:
        case LineAction::Result: std::printf("= %s\n", answer.result.c_str()); break;
        case LineAction::Error: {
            // The caret goes under the error, in the line as it was typed.
            const std::size_t lead = line.find(answer.expression);
            const int column = promptLength + static_cast<int>(lead == std::string::npos ? 0 : lead) +
                               static_cast<int>(answer.caret);
            std::printf("%*s^ %s\n", column, "", errorMessage(answer.code));
            break;
        }
        }
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace kalko
