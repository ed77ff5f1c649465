// The base of every toolkit element: a `Component` owns one child window, a
// copy of its text, a word of flags and the link to its next sibling.
//
// The text is "Caption: tooltip": the part before the first ": " is shown,
// the part after it becomes the window's tooltip ("Sum" alone has none).
// The window's user data points back at the component. Components are made
// by the subclasses (Panel, Button, Label, ...), each as a child of a given
// parent window; a Panel owns the chain of its children:
//
//   auto panel = std::make_unique<Panel>(0, nullptr, PanelVertical, parentWindow);
//   panel->add(std::make_unique<Button>(0, "7", 0, panel->window()));
//   panel->naturalSize();                 // lays the children out, sizes the panel
//
// Flag bits shared by all components are below; each subclass gives the bits
// from 0x8000 up meanings of its own. A side label (flags & 0x7800, see
// side_label.h) draws the caption next to the control, in the parent's client
// area, measured in the parent's font.
//
// Notifications: a control with a callback calls it with (component, code);
// without one it sends WM_COMMAND to its parent, the code in the high word and
// the id in the low word of wParam, its window in lParam.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "ui/geometry.h"
#include "ui/panel_layout.h"
#include "ui/platform/handles_win32.h"
#include "ui/platform/window_class_win32.h"
#include "ui/side_label.h"

namespace kalko {

// Shared flag bits (the alignment bits AlignLeft ... AlignBottom are in panel_layout.h).
constexpr std::uint32_t DialogFrame = 0x0080;      // Panel, BitMapImage: WS_DLGFRAME
constexpr std::uint32_t SunkenEdge = 0x0100;       // Panel, BitMapImage: WS_EX_CLIENTEDGE
constexpr std::uint32_t KeyboardStop = 0x0200;     // derived: Tab can stop here
constexpr std::uint32_t NeverKeepsFocus = 0x0400;  // hands the focus on to the parent window

// Kind codes.
enum ComponentKind {
    ComponentKindBase = 1,
    PanelKind = 10,
    TextAreaKind = 101,
    SelectorKind = 102,
    RadioButtonKind = 103,
    LabelKind = 104,
    CheckBoxKind = 105,
    ButtonKind = 106,
    BitMapImageKind = 107,
    HotKeyFieldKind = 108,
};

// Tells a bound control to store its value into its binding.
constexpr UINT MSG_STORE_VALUE = WM_USER + 257;

class Component;
// (component, code): the notification code, a check state, a selected index.
using Callback = std::function<void(Component&, int)>;

class Component {
public:
    // Stores id, text (null stays empty) and flags; makes no window.
    Component(std::uint16_t id, const char* text, std::uint32_t flags);
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    // Destroys the window (its tooltip goes with it).
    virtual ~Component();

    virtual int kind() const { return ComponentKindBase; }
    // This component when its text matches (text_parts.h, textMatches); a
    // Panel also searches its children in chain order.
    virtual Component* find(const char* text, bool prefixOnly, bool ignoreCase);
    // The window's size grown by the side label; a Panel lays out its children.
    virtual Size naturalSize();
    // Puts the component into a slot of its parent's client area.
    virtual void place(int left, int top, int right, int bottom);
    virtual Rect shrinkByLabel(const Rect& labelled) const;
    virtual Rect growByLabel(const Rect& control) const;

    std::uint16_t id() const { return id_; }
    void setId(std::uint16_t id);
    const std::string& text() const { return text_; }
    std::string_view caption() const;
    std::string_view tooltipText() const;
    // Replaces the text, shows the new caption, rebuilds the tooltip.
    void setText(const char* text);
    std::uint32_t flags() const { return flags_; }
    void setKeyboardStop(bool on);

    HWND window() const { return window_.get(); }
    HWND tooltip() const { return tooltip_.get(); }
    // The component whose window is this one's parent window, or none.
    Component* parent() const;
    // The outermost window above this one.
    HWND topWindow() const;

    Component* next() const { return next_; }
    // Links `component` at the end of the chain that starts here (the chain's
    // owner owns it).
    void appendSibling(Component* component);
    // Deletes a chain from its end backwards.
    static void destroyChain(Component* first);
    // Forgets the window without destroying it.
    void detachWindow();

    bool paintLabel();
    bool paintLabel(HDC parentDC);
    // The control's top-left corner for a labelled rectangle starting at `point`.
    Point labelledOrigin(Point point) const;
    // The window's rectangle in its parent's client coordinates.
    Rect rectInParent() const;

    // Hands the keyboard focus to the next stop (Tab) or the previous one
    // (Shift+Tab) across the panels above.
    void moveFocus(bool backwards);

    // The window procedure's part for this component.
    virtual LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);

protected:
    // Creates the window of the class as a child of `parent`, with the caption
    // as its text and the component as its user data; a failed creation
    // leaves no window. Throws classRegistrationFailure.
    void createWindow(PrivateClass& privateClass, DWORD extendedStyle, DWORD style, HWND parent, Size size);
    LRESULT callBase(UINT message, WPARAM wParam, LPARAM lParam);
    // Calls the callback, or sends WM_COMMAND to the parent window. Call it
    // last in a handler: the receiver may destroy this component.
    void notify(const Callback& callback, int code);
    void rebuildTooltip();
    // Tab, Enter and Escape as every control handles them; true when handled.
    bool handleCommonKey(WPARAM key);
    void setFlag(std::uint32_t bits, bool on) { flags_ = on ? flags_ | bits : flags_ & ~bits; }
    // The side label drawn outside the window (flags & LabelMask); check
    // boxes and radio buttons draw their caption themselves and have none.
    virtual std::uint32_t sideLabelCode() const { return flags_ & LabelMask; }
    Size captionExtent() const;

private:
    std::uint16_t id_;
    std::string text_;
    std::uint32_t flags_;
    Component* next_ = nullptr;  // not owned here: the panel owns its chain
    WindowHandle window_;
    WindowHandle tooltip_;       // owned by the window too, which destroys it first
    const PrivateClass* class_ = nullptr;
};

// The font of toolkit windows: the window's own, else the default GUI font
// at the toolkit's scale (fonts_win32.h, guiFont).
HFONT componentFont(HWND window);

}  // namespace kalko
