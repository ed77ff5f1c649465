// Owners of platform handles: each guard frees its handle when it goes, and
// none can be copied (a copy would free the handle twice).
//
//   WindowHandle w(CreateWindowExA(...));     // DestroyWindow
//   GdiObject<HFONT> font(CreateFontA(...));   // DeleteObject
//   KernelHandle mutex(CreateMutexA(...));     // CloseHandle
//   WindowDC dc(window);                       // GetDC / ReleaseDC
//   PaintDC paint(window);                     // BeginPaint / EndPaint
//   SelectedObject keep(dc, font.get());       // SelectObject, restored
#pragma once

#include <windows.h>

#include <utility>

#include "ui/geometry.h"

namespace kalko {

template <class Handle, class Traits>
class UniqueHandle {
public:
    UniqueHandle() = default;
    explicit UniqueHandle(Handle handle) : handle_(handle) {}
    UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.release()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        if (this != &other) reset(other.release());
        return *this;
    }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    ~UniqueHandle() { reset(); }

    Handle get() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }
    // Gives the handle up without freeing it.
    Handle release() { return std::exchange(handle_, nullptr); }
    void reset(Handle handle = nullptr) {
        if (handle_) Traits::free(handle_);
        handle_ = handle;
    }

private:
    Handle handle_ = nullptr;
};

struct WindowTraits {
    static void free(HWND window) {
        if (IsWindow(window)) DestroyWindow(window);
    }
};
using WindowHandle = UniqueHandle<HWND, WindowTraits>;

struct KernelTraits {
    static void free(HANDLE object) { CloseHandle(object); }
};
using KernelHandle = UniqueHandle<HANDLE, KernelTraits>;

struct GdiTraits {
    static void free(HGDIOBJ object) { DeleteObject(object); }
};
template <class Object>
using GdiObject = UniqueHandle<Object, GdiTraits>;

struct MemoryDCTraits {
    static void free(HDC dc) { DeleteDC(dc); }
};
using MemoryDC = UniqueHandle<HDC, MemoryDCTraits>;

// A window's device context for drawing outside WM_PAINT.
class WindowDC {
public:
    explicit WindowDC(HWND window) : window_(window), dc_(GetDC(window)) {}
    ~WindowDC() {
        if (dc_) ReleaseDC(window_, dc_);
    }
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;
    HDC get() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

class PaintDC {
public:
    explicit PaintDC(HWND window) : window_(window) { dc_ = BeginPaint(window, &paint_); }
    ~PaintDC() { EndPaint(window_, &paint_); }
    PaintDC(const PaintDC&) = delete;
    PaintDC& operator=(const PaintDC&) = delete;
    HDC get() const { return dc_; }
    const PAINTSTRUCT& paint() const { return paint_; }

private:
    HWND window_;
    PAINTSTRUCT paint_ = {};
    HDC dc_ = nullptr;
};

// Selects an object into a device context for the guard's lifetime (a null
// object selects nothing).
class SelectedObject {
public:
    SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), previous_(object ? SelectObject(dc, object) : nullptr) {}
    ~SelectedObject() {
        if (previous_) SelectObject(dc_, previous_);
    }
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// Conversions between the portable geometry and the platform's.
inline Rect toRect(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }
inline RECT toRECT(const Rect& r) { return {r.left, r.top, r.right, r.bottom}; }

}  // namespace kalko
