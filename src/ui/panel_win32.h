// A `Panel` stacks a chain of child components top to bottom (PanelVertical)
// or left to right, and owns them.
//
//   auto row = std::make_unique<Panel>(0, nullptr, PanelStretch | PanelGapHorizontal, parent);
//   Button* seven = row->add(std::make_unique<Button>(0, "7", ButtonRepeats, row->window()));
//   Size size = row->naturalSize();     // lays the children out and sizes the panel
//   row->place(l, t, r, b);             // spreads them over a slot (see panel_layout.h)
//
// Children must be made with the panel's window as their parent window.
// Layout moves windows without repainting them: redraw the top window after
// laying out (RedrawWindow with RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN). A
// panel with a caption draws it in a frame (unless PanelNoCaptionFrame);
// without a caption frame, DialogFrame and SunkenEdge give its window a frame.
// Its window hands mouse and key messages and WM_COMMAND on to its parent
// window, and asks a child that reports a selection change (code 1) to store
// its value first.
#pragma once

#include <memory>

#include "ui/component_win32.h"

namespace kalko {

class Panel : public Component {
public:
    Panel(std::uint16_t id, const char* text, std::uint32_t flags, HWND parent);
    // Deletes the children (last first), then the window.
    ~Panel() override;

    static void registerClass();

    int kind() const override { return PanelKind; }
    Component* find(const char* text, bool prefixOnly, bool ignoreCase) override;
    Size naturalSize() override;
    void place(int left, int top, int right, int bottom) override;

    // Appends a child to the chain; the panel owns it from now on.
    template <class C>
    C* add(std::unique_ptr<C> child) {
        C* raw = child.release();
        addComponent(raw);
        return raw;
    }
    Component* firstChild() const { return first_; }
    // The line height of the caption frame, or 0 without one.
    int captionInset() const;

    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void addComponent(Component* child);
    bool drawsCaptionFrame() const;
    void paint();

    Component* first_ = nullptr;  // owned: the chain of children
};

}  // namespace kalko
