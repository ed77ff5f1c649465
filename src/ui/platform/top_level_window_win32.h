// One base for the program's top-level windows (the main window and its
// dialogs): the class registration, the one window procedure that ties a
// window to its object and guards every message, and the single open window
// of a dialog kind.
#pragma once

#include <windows.h>

#include <memory>
#include <utility>

namespace kalko {

// A private class of top-level windows: the arrow cursor, a system colour's
// brush, and an icon resource as the large and the small icon where given.
struct TopLevelClass {
    const char* name;
    int background;  // a system colour index (COLOR_...)
    WORD icon = 0;   // none when 0
};

// The window made of a class.
struct TopLevelFrame {
    const char* title;
    DWORD style;
    DWORD extendedStyle = 0;
    HWND parent = nullptr;  // a child window's top-level window becomes the owner
    RECT rect = {};         // in screen coordinates; empty for a window that sizes itself later
};

class TopLevelWindow {
public:
    TopLevelWindow(const TopLevelWindow&) = delete;
    TopLevelWindow& operator=(const TopLevelWindow&) = delete;

    HWND window() const { return window_; }

    // Registers the class unless this instance has it already; false when it
    // cannot.
    static bool registerClass(HINSTANCE instance, const TopLevelClass& windowClass);

protected:
    TopLevelWindow() = default;
    // A window that outlives its object no longer reaches it. The object of a
    // window that must see its own end destroys the window itself first.
    virtual ~TopLevelWindow();

    // Registers the class where needed and makes the window, whose messages
    // from WM_NCCREATE to WM_NCDESTROY reach handleMessage; none on failure.
    HWND createWindow(HINSTANCE instance, const TopLevelClass& windowClass, const TopLevelFrame& frame);

    // A message of the window, behind guardMessage; DefWindowProcA by default.
    virtual LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // The window is gone (after its WM_NCDESTROY), and the object no longer
    // bound to it; it may delete itself here.
    virtual void windowGone(HWND) {}

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND window_ = nullptr;  // not owned here: each kind of window says who destroys it
};

// The window brought to the front: raised and made the foreground window.
void bringToFront(HWND window);

// A top-level window of which one at a time is open (a dialog). The open one
// belongs to its window: made with new, and deleted once its window is gone.
template <class Derived>
class SingleWindow : public TopLevelWindow {
public:
    // The open one's window, or none.
    static HWND openWindow() { return open_ ? open_->window() : nullptr; }

    // Brings the open one to the front and answers its window; none when none
    // is open.
    static HWND raiseOpen() {
        const HWND window = openWindow();
        if (window) bringToFront(window);
        return window;
    }

protected:
    // Makes the window of `made` and builds its content, and `made` is the
    // open one. Answers the window, or none when it cannot be made; a build
    // that throws destroys the window, and the exception goes on.
    static HWND openNew(std::unique_ptr<Derived> made, HINSTANCE instance, const TopLevelClass& windowClass,
                        const TopLevelFrame& frame) {
        // Bound at WM_NCCREATE, the object is its window's, which deletes it
        // at its end; a window never made leaves it here to be freed.
        open_ = made.release();
        SingleWindow* dialog = open_;
        const HWND window = dialog->createWindow(instance, windowClass, frame);
        if (!window) {
            delete std::exchange(open_, nullptr);
            return nullptr;
        }
        try {
            dialog->build();
        } catch (...) {
            DestroyWindow(window);
            throw;
        }
        return window;
    }

    // The content, once the window stands: its controls, size and place.
    virtual void build() = 0;

    void windowGone(HWND) override {
        if (open_ == this) open_ = nullptr;
        delete this;
    }

private:
    static inline Derived* open_ = nullptr;
};

}  // namespace kalko
