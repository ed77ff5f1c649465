/*
 * Enters the program: initFloatingPoint runs first, then run supplies the exit code.
 */
#include <windows.h>

#include "app/main_window_win32.h"
#include "numbers/fpu.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    kalko::initFloatingPoint();
    return kalko::run(instance, showCommand);
}
