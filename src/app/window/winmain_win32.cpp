/*
 * Enters the program: initEngine runs first, then run supplies the exit code.
 */
#include <windows.h>

#include "app/window/start_up_win32.h"
#include "expr/engine.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    kalko::initEngine();
    return kalko::run(instance, showCommand);
}
