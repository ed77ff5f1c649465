#include "ui/platform/window_class_win32.h"

#include <algorithm>
#include <vector>

#include "ui/component_win32.h"
#include "ui/platform/special_case_win32.h"

namespace kalko {

namespace {

constexpr WORD buttonCursor = 201;

std::vector<ATOM>& toolkitAtoms() {
    static std::vector<ATOM> atoms;
    return atoms;
}

}  // namespace

HINSTANCE toolkitInstance() { return GetModuleHandleA(nullptr); }

void ensureRegistered(PrivateClass& privateClass) {
    if (privateClass.atom) return;
    WNDCLASSEXA info = {};
    info.cbSize = sizeof info;
    if (!GetClassInfoExA(nullptr, privateClass.platformClass, &info)) throw classRegistrationFailure;
    privateClass.baseProcedure = info.lpfnWndProc;
    info.lpfnWndProc = privateClass.procedure;
    info.hInstance = toolkitInstance();
    info.lpszClassName = privateClass.name;
    info.style &= ~CS_GLOBALCLASS;
    if (privateClass.buttonLike) {
        info.style |= CS_CLASSDC;
        if (HCURSOR cursor = LoadCursorA(info.hInstance, MAKEINTRESOURCEA(buttonCursor))) info.hCursor = cursor;
    }
    privateClass.atom = RegisterClassExA(&info);
    if (!privateClass.atom) throw classRegistrationFailure;
    toolkitAtoms().push_back(privateClass.atom);
}

Component* componentOf(HWND window) {
    if (!window) return nullptr;
    const auto atom = static_cast<ATOM>(GetClassLongPtrA(window, GCW_ATOM));
    const std::vector<ATOM>& atoms = toolkitAtoms();
    if (std::find(atoms.begin(), atoms.end(), atom) == atoms.end()) return nullptr;
    return reinterpret_cast<Component*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

LRESULT dispatchToComponent(const PrivateClass& privateClass, HWND window, UINT message, WPARAM wParam,
                            LPARAM lParam) {
    auto* component = reinterpret_cast<Component*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    return guardMessage(window, [&] {
        if (!component) return CallWindowProcA(privateClass.baseProcedure, window, message, wParam, lParam);
        return component->handleMessage(message, wParam, lParam);
    });
}

}  // namespace kalko
