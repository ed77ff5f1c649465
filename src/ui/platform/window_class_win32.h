// The toolkit's private window classes: each derived once per process from a
// platform class, with the toolkit's own window procedure in front of the
// platform's. Used by the component classes; the application only calls
// registerToolkitClasses() at start-up (classes also register on first use).
#pragma once

#include <windows.h>

namespace kalko {

class Component;

// Thrown when a private class cannot be registered (an integer exception).
constexpr int classRegistrationFailure = -1;

struct PrivateClass {
    const char* name;           // the toolkit's class name
    const char* platformClass;  // the class it derives from
    bool buttonLike;            // CS_CLASSDC and the cursor resource 201
    WNDPROC procedure;          // the toolkit's window procedure for the class
    WNDPROC baseProcedure = nullptr;  // the platform class's, for default handling
    ATOM atom = 0;
};

// Registers the class unless it is; throws classRegistrationFailure.
void ensureRegistered(PrivateClass& privateClass);

// Registers every class of the toolkit (Panel, Label, Button, ...); throws
// classRegistrationFailure.
void registerToolkitClasses();

// The component of a window of one of the toolkit's classes, else none
// (other windows' user data is not a component).
Component* componentOf(HWND window);

// The body of every toolkit window procedure: finds the component through the
// window's user data and lets it handle the message; an exception stops here,
// since it cannot unwind through the system's frames, and is reported by
// guardMessage.
LRESULT dispatchToComponent(const PrivateClass& privateClass, HWND window, UINT message, WPARAM wParam,
                            LPARAM lParam);

HINSTANCE toolkitInstance();

}  // namespace kalko
