#include "app/dialogs/about_box_win32.h"

#include <memory>

#include "app/window/main_window_win32.h"
#include "app/work_area/work_area_win32.h"
#include "kalko_version.h"
#include "resource.h"
#include "ui/bitmap_image_win32.h"
#include "ui/placement_win32.h"
#include "ui/platform/top_level_window_win32.h"
#include "ui/toolkit_win32.h"

namespace kalko {

namespace {

constexpr const char* aboutClassName = "Kalko 2 About";
constexpr DWORD aboutStyle = 0x80400002;  // pop-up, thin dialog frame
constexpr Colour titleColour = 0x99533C;
constexpr int aboutSpacing = 10;

class AboutBox : public SingleWindow<AboutBox> {
public:
    explicit AboutBox(MainWindow& mainWindow) : mainWindow_(mainWindow) {}

    static HWND open(MainWindow& mainWindow);

private:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void build() override;
    void close();
    // From inside a control's handler: the control must outlive its handler.
    void closeLater() { PostMessageA(window(), WM_CLOSE, 0, 0); }

    MainWindow& mainWindow_;
    std::unique_ptr<Panel> outer_;   // owned: the content, destroyed before the window
    Button* close_ = nullptr;        // owned by the inner panel
};

HWND AboutBox::open(MainWindow& mainWindow) {
    if (const HWND raised = raiseOpen()) return raised;
    if (mainWindow.workArea() == nullptr) return nullptr;
    const HWND window = openNew(std::make_unique<AboutBox>(mainWindow), toolkitInstance(), {aboutClassName, COLOR_BTNFACE},
                                {"About Kalko 2", aboutStyle, 0, mainWindow.workArea()->window});
    if (!window) return nullptr;
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
    return window;
}

// The bitmap beside a column of the title, the version and "Close", laid
// out with a spacing unit of 10, the toolkit's own restored afterwards.
void AboutBox::build() {
    const int spacing = spacingUnit();
    setSpacingUnit(aboutSpacing);
    outer_ = std::make_unique<Panel>(0, nullptr, 0x8000, window());
    // The box is only as high as the column; the bitmap keeps its own size
    // and shows its top, where the program's mark is.
    // Tab passes the bitmap and the labels by: they cannot show the focus.
    outer_->add(std::make_unique<BitMapImage>(IDB_KALKO2_ABOUT, nullptr, AlignTop | NeverKeepsFocus, outer_->window()));
    Panel* inner = outer_->add(std::make_unique<Panel>(0, nullptr, 0x7F0000, outer_->window()));
    inner->add(std::make_unique<Label>(0, "About Kalko 2", 0x7E0020 | NeverKeepsFocus, inner->window(), titleColour));
    inner->add(std::make_unique<Label>(0, "Version " KALKO_SHOWN_VERSION, 0x400000 | NeverKeepsFocus, inner->window()));
    close_ = inner->add(std::make_unique<Button>(0, "Close", 3, inner->window(),
                                                 [this](Component&, int) { closeLater(); }, nullptr, 4));
    const int width = outer_->naturalSize().width;
    const int height = inner->naturalSize().height;
    setWindowSize(window(), width, height, ClientSize);
    outer_->place(0, 0, width, height);
    setSpacingUnit(spacing);
    const HWND workArea = mainWindow_.workArea()->window;
    placeByCode(window(), 15, ClientMode, workArea);
    keepInWorkArea(window(), false);
}

void AboutBox::close() {
    close_ = nullptr;
    outer_.reset();
    // The box is deleted with its window: what comes after needs none of it.
    MainWindow& mainWindow = mainWindow_;
    const HWND window = this->window();
    if (mainWindow.auxWindow() == window) {
        mainWindow.closeAuxWindow();  // destroys the box and gives the work area the focus
    } else {
        DestroyWindow(window);
        if (mainWindow.workArea()) SetFocus(mainWindow.workArea()->window);
    }
}

LRESULT AboutBox::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SETFOCUS:
        if (close_ != nullptr && outer_) SetFocus(close_->window());
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_RETURN || wParam == VK_ESCAPE) {
            closeLater();
            return 0;
        }
        break;
    case WM_CLOSE:
        close();
        return 0;
    case WM_NCHITTEST: return dragByClientArea(window(), wParam, lParam);
    case WM_DESTROY:
        // The panels go first, while their windows still stand.
        close_ = nullptr;
        outer_.reset();
        return 0;
    }
    return TopLevelWindow::handleMessage(message, wParam, lParam);
}

}  // namespace

HWND openAboutBox(MainWindow& mainWindow) { return AboutBox::open(mainWindow); }

HWND aboutBoxWindow() { return AboutBox::openWindow(); }

}  // namespace kalko
