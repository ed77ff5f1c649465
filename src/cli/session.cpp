#include "cli/session.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "base/errors.h"
#include "cli/line_input.h"
#include "expr/line_rules.h"

namespace kalko {

namespace {

// The error of the first write that failed: later calls on the failed
// stream may leave another error number behind.
int firstWriteError = 0;

void noteWriteError() {
    if (firstWriteError == 0) firstWriteError = writeErrorNumber();
}

bool writeText(std::FILE* out, std::string_view text) {
    if (std::fwrite(text.data(), 1, text.size(), out) == text.size()) return true;
    noteWriteError();
    return false;
}

bool flushOutput() {
    if (std::fflush(stdout) == 0) return true;
    noteWriteError();
    return false;
}

// The columns a typed text takes at a terminal: one a character, so the
// continuation bytes of UTF-8 take none.
int terminalColumns(std::string_view text) {
    int columns = 0;
    for (const char c : text) columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return columns;
}

void reportWriteError() {
    noteWriteError();
    std::fprintf(stderr, "kalko: cannot write the output: %s\n", std::strerror(firstWriteError));
}

}  // namespace

int printText(const char* text) {
    if (std::fputs(text, stdout) >= 0 && flushOutput()) return 0;
    reportWriteError();
    return 1;
}

int evaluateArguments(const Options& options) {
    int status = 0;
    for (const std::string& argument : options.expressions) {
        const LineAnswer answer = answerLine(argument, options.format);
        std::string out;
        switch (answer.action) {
        case LineAction::NewLine:
        case LineAction::Empty: break;
        case LineAction::Bare:
        case LineAction::Result: out = answer.result; break;
        case LineAction::Error:
            std::fprintf(stderr, "%s: error at %d: %s\n", answer.expression.c_str(),
                         static_cast<int>(answer.caret), errorMessage(answer.code));
            status = 1;
            continue;
        }
        out += '\n';
        if (!writeText(stdout, out) || !flushOutput()) {
            reportWriteError();
            return 1;
        }
    }
    return status;
}

int filterSheet(const Options& options) {
    // Lines are answered as they arrive in blocks, and what was answered is
    // written and flushed before every read that may wait: a program that
    // talks to kalko line by line through pipes gets each answer at once, a
    // file or a full pipe costs one write per block. A line's answer is
    // written straight into the output, which keeps its storage.
    constexpr unsigned blockSize = 1 << 16;
    static char block[blockSize];
    std::setvbuf(stdout, nullptr, _IOFBF, blockSize);
    std::string partial;  // a line whose break has not arrived yet
    SheetText out;  // answered lines not written yet
    out.reserve(2 * blockSize);
    bool written = true;
    auto writeOut = [&] {
        if (written && out.size() != 0) written = writeText(stdout, out.view());
        out.clear();
    };
    // The whole lines at the start of `lines`, a block's worth of output at
    // a time: the count of characters taken.
    auto answer = [&](std::string_view lines) {
        std::size_t taken = 0;
        while (written) {
            taken += answerSheetLines(lines.substr(taken), options.recalculate, options.format, out, blockSize);
            if (out.size() < blockSize) break;
            writeOut();
        }
        return taken;
    };
    for (;;) {
        writeOut();
        if (!flushOutput()) written = false;
        if (!written) {
            reportWriteError();
            return 1;
        }
        errno = 0;
        const long n = readStandardInput(block, blockSize);
        if (n < 0) {
            std::fprintf(stderr, "kalko: cannot read the input: %s\n", std::strerror(errno));
            return 1;
        }
        if (n == 0) break;
        std::string_view lines(block, static_cast<std::size_t>(n));
        if (!partial.empty()) {
            const std::size_t lineEnd = lines.find('\n');
            const std::size_t head = lineEnd == std::string_view::npos ? lines.size() : lineEnd + 1;
            partial.append(lines.substr(0, head));
            lines.remove_prefix(head);
            if (lineEnd == std::string_view::npos) continue;
            answer(partial);
            partial.clear();
        }
        lines.remove_prefix(answer(lines));
        if (written) partial.append(lines);
    }
    if (!partial.empty()) answer(partial + '\n');  // the last line, without a break
    writeOut();
    if (!written || !flushOutput()) {
        reportWriteError();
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
            const std::size_t offset = (lead == std::string::npos ? 0 : lead) + answer.caret;
            const int column = promptLength + terminalColumns(std::string_view(line).substr(0, offset));
            std::printf("%*s^ %s\n", column, "", errorMessage(answer.code));
            break;
        }
        }
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace kalko
