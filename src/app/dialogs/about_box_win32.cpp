#include "app/dialogs/about_box_win32.h"

#include <memory>

#include "app/window/main_window_win32.h"
#include "app/work_area/work_area_win32.h"
#include "kalko_version.h"
#include "resource.h"
#include "ui/bitmap_image_win32.h"
#include "ui/toolkit_win32.h"
#include "ui/placement_win32.h"

namespace kalko {

namespace {

constexpr const char* aboutClassName = "Kalko 2 About";
constexpr DWORD aboutStyle = 0x80400002;  // pop-up, thin dialog frame
constexpr Colour titleColour = 0x99533C;
constexpr int aboutSpacing = 10;

class AboutBox {
public:
    explicit AboutBox(MainWindow& mainWindow) : mainWindow_(mainWindow) {}
    AboutBox(const AboutBox&) = delete;
    AboutBox& operator=(const AboutBox&) = delete;

    bool create();
    HWND window() const { return window_; }
    void attach(HWND window) { window_ = window; }
    void close();
    // From inside a control's handler: the control must outlive its handler.
    void closeLater() { PostMessageA(window_, WM_CLOSE, 0, 0); }
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    void build();

    MainWindow& mainWindow_;
    HWND window_ = nullptr;          // destroys itself; the open box's end deletes this object
    std::unique_ptr<Panel> outer_;   // owned: the content, destroyed before the window
    Button* close_ = nullptr;        // owned by the inner panel
};

// The one open box; its window's end deletes it.
AboutBox* openBox = nullptr;

LRESULT CALLBACK aboutProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* box = static_cast<AboutBox*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(box));
        box->attach(window);
    }
    auto* box = reinterpret_cast<AboutBox*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (box == nullptr) return DefWindowProcA(window, message, wParam, lParam);
    // No exception may unwind through the system's frames.
    try {
        return box->handleMessage(message, wParam, lParam);
    } catch (...) {
        reportEscapedException(window);
        return 0;
    }
}

bool registerAboutClass() {
    WNDCLASSA existing;
    if (GetClassInfoA(toolkitInstance(), aboutClassName, &existing)) return true;
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = aboutProcedure;
    windowClass.hInstance = toolkitInstance();
    windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = aboutClassName;
    return RegisterClassA(&windowClass) != 0;
}

bool AboutBox::create() {
    if (!registerAboutClass() || mainWindow_.workArea() == nullptr) return false;
    const HWND workArea = mainWindow_.workArea()->window;
    if (CreateWindowExA(0, aboutClassName, "About Kalko 2", aboutStyle, 0, 0, 0, 0, workArea, nullptr,
                        toolkitInstance(), this) == nullptr) {
        return false;
    }
    try {
        build();
    } catch (...) {
        DestroyWindow(window_);
        return false;
    }
    placeByCode(window_, 15, ClientMode, workArea);
    keepInWorkArea(window_, false);
    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
    return true;
}

// The bitmap beside a column of the title, the version and "Close", laid
// out with a spacing unit of 10, the toolkit's own restored afterwards.
void AboutBox::build() {
    const int spacing = spacingUnit();
    setSpacingUnit(aboutSpacing);
    outer_ = std::make_unique<Panel>(0, nullptr, 0x8000, window_);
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
    setWindowSize(window_, width, height, ClientSize);
    outer_->place(0, 0, width, height);
    setSpacingUnit(spacing);
}

void AboutBox::close() {
    close_ = nullptr;
    outer_.reset();
    const HWND window = window_;
    if (mainWindow_.auxWindow() == window) {
        mainWindow_.closeAuxWindow();  // destroys the box and gives the work area the focus
    } else {
        DestroyWindow(window);
        if (mainWindow_.workArea()) SetFocus(mainWindow_.workArea()->window);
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
    case WM_NCHITTEST: return dragByClientArea(window_, wParam, lParam);
    case WM_DESTROY:
        // The panels go first, while their windows still stand.
        close_ = nullptr;
        outer_.reset();
        return 0;
    case WM_NCDESTROY: {
        const HWND window = window_;
        SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        window_ = nullptr;
        // The open box belongs to its window; one that failed to open, to its maker.
        if (openBox == this) {
            openBox = nullptr;
            delete this;
        }
        return DefWindowProcA(window, message, wParam, lParam);
    }
    }
    return DefWindowProcA(window_, message, wParam, lParam);
}

}  // namespace

HWND openAboutBox(MainWindow& mainWindow) {
    if (openBox != nullptr) {
        BringWindowToTop(openBox->window());
        SetForegroundWindow(openBox->window());
        return openBox->window();
    }
    auto box = std::make_unique<AboutBox>(mainWindow);
    if (!box->create()) return nullptr;
    openBox = box.release();
    return openBox->window();
}

HWND aboutBoxWindow() { return openBox ? openBox->window() : nullptr; }

}  // namespace kalko
