// The real Kalko2.exe of this build tree, started as a user starts it, for the
// tests of the whole program; still running when the test is done, it is ended.
#pragma once

#include <windows.h>

#include <string>
#include <utility>

namespace kalko {

// A program of this build tree, which lies in its top folder, above tests/.
inline std::string buildTreeProgram(const char* name) {
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string program(path);
    program.erase(program.find_last_of('\\'));
    program.erase(program.find_last_of('\\') + 1);
    return program + name;
}

class Program {
public:
    // Made suspended, the program waits for resume() before its first step;
    // a folder, when given, is its current folder.
    explicit Program(bool suspended = false, const char* folder = nullptr) {
        const std::string program = buildTreeProgram("Kalko2.exe");
        STARTUPINFOA startup = {};
        startup.cb = sizeof startup;
        std::string command = "\"" + program + "\"";
        started_ = CreateProcessA(program.c_str(), command.data(), nullptr, nullptr, FALSE,
                                  suspended ? CREATE_SUSPENDED : 0, nullptr, folder, &startup, &process_) != 0;
        if (started_ && !suspended) closeThread();
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() {
        closeThread();
        if (!started_) return;
        if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(process_.hProcess, 99);
        CloseHandle(process_.hProcess);
    }

    void resume() {
        ResumeThread(process_.hThread);
        closeThread();
    }
    bool started() const { return started_; }
    HANDLE process() const { return process_.hProcess; }

    // The exit code, or -1 when the program does not end in time.
    int exitCode() const {
        if (WaitForSingleObject(process_.hProcess, 20000) != WAIT_OBJECT_0) return -1;
        DWORD code = 0;
        GetExitCodeProcess(process_.hProcess, &code);
        return static_cast<int>(code);
    }

private:
    void closeThread() {
        if (process_.hThread) CloseHandle(std::exchange(process_.hThread, nullptr));
    }

    bool started_ = false;
    PROCESS_INFORMATION process_ = {};
};

}  // namespace kalko
