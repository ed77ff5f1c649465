/*
 * Checks the functions that measure and place windows in several coordinate systems, and those for
 * filling, fonts and text measures. The placement fixture makes a framed pop-up of known size with
 * one child, and the expected values come from plain Windows calls or from the numbers used at
 * creation. A rectangle is often set in one mode and read in another, so that both directions of a
 * conversion are checked against each other. Frame and work area sizes differ between systems and
 * are asked for, not written down.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>

#include "ui/fonts_win32.h"
#include "ui/placement_win32.h"
#include "ui/platform/handles_win32.h"

namespace kalko {
namespace {

// Hidden windows: their rectangles are what the tests read, and hidden ones
// cost Wine nothing to make.
class WindowPlacement : public ::testing::Test {
protected:
    WindowHandle framed;  // a captioned pop-up with a menu-less sizing frame
    WindowHandle child;   // a child of `framed`

    // The child's position counts from the client area of its parent, so its client rectangle is
    // 10, 20, 60, 60 whatever the frame measures.
    void SetUp() override {
        framed.reset(CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_CAPTION | WS_THICKFRAME, 100, 120, 400, 300,
                                     nullptr, nullptr, GetModuleHandleA(nullptr), nullptr));
        ASSERT_TRUE(framed);
        child.reset(CreateWindowExA(0, "STATIC", "", WS_CHILD, 10, 20, 50, 40, framed.get(), nullptr,
                                    GetModuleHandleA(nullptr), nullptr));
        ASSERT_TRUE(child);
    }
    // Asks Windows directly, so that the functions under test are not checked against themselves.
    static Rect screenRect(HWND window) {
        RECT r;
        GetWindowRect(window, &r);
        return toRect(r);
    }
};

TEST_F(WindowPlacement, RectanglesInEachMode) {
    const Rect outer = screenRect(framed.get());
    EXPECT_EQ(outer, (Rect{100, 120, 500, 420}));
    const Point offset = clientOffset(framed.get());
    const Size frame = frameSize(framed.get());
    EXPECT_GT(offset.y, offset.x);  // the caption is above the client area
    RECT client;
    GetClientRect(framed.get(), &client);
    // A client rectangle starts at 0, 0, so its right and bottom are its size, and what is left of
    // 400 x 300 is the frame.
    EXPECT_EQ(frame, (Size{400 - client.right, 300 - client.bottom}));

    EXPECT_EQ(windowRect(child.get(), ScreenMode), screenRect(child.get()));
    EXPECT_EQ(windowRect(child.get(), ClientMode, framed.get()), (Rect{10, 20, 60, 60}));
    // Outer coordinates count from the corner of the frame, so they exceed the client ones by the
    // client offset.
    EXPECT_EQ(windowRect(child.get(), OuterMode, framed.get()), (Rect{10 + offset.x, 20 + offset.y, 60 + offset.x,
                                                                      60 + offset.y}));
    // A task bar at the left or top moves the origin of the work area away from 0, 0.
    const Point work = desktopWorkArea().origin();
    EXPECT_EQ(windowOrigin(framed.get(), WorkAreaMode), (Point{100 - work.x, 120 - work.y}));
    // No window, or a relative mode without the window it refers to, gives no rectangle rather
    // than an empty one.
    EXPECT_EQ(windowRect(nullptr, ScreenMode), std::nullopt);
    EXPECT_EQ(windowRect(child.get(), ClientMode, nullptr), std::nullopt);
}

TEST_F(WindowPlacement, SettingRectanglesConvertsFromTheMode) {
    const Point offset = clientOffset(framed.get());
    ASSERT_TRUE(setWindowRect(child.get(), {30, 40, 90, 70}, ClientMode, framed.get()));
    EXPECT_EQ(windowRect(child.get(), ClientMode, framed.get()), (Rect{30, 40, 90, 70}));
    ASSERT_TRUE(setWindowRect(child.get(), {30, 40, 90, 70}, OuterMode, framed.get()));
    // Set by outer coordinates but read by client ones, the same numbers come back smaller by the
    // offset.
    EXPECT_EQ(windowRect(child.get(), ClientMode, framed.get()),
              (Rect{30 - offset.x, 40 - offset.y, 90 - offset.x, 70 - offset.y}));
    ASSERT_TRUE(moveWindowTo(framed.get(), 5, 6, WorkAreaMode));
    const Point work = desktopWorkArea().origin();
    // The move keeps the size: 400 x 300 from 5, 6 ends at 405, 306, all of it shifted by the work
    // area's origin.
    EXPECT_EQ(screenRect(framed.get()), (Rect{5 + work.x, 6 + work.y, 405 + work.x, 306 + work.y}));
    EXPECT_FALSE(setWindowRect(child.get(), {0, 0, 1, 1}, ClientMode, nullptr));
}

TEST_F(WindowPlacement, ClientSizeAddsTheFrameAndKeepsTheCorner) {
    ASSERT_TRUE(setWindowSize(framed.get(), 200, 100, ClientSize));
    EXPECT_EQ(windowSize(framed.get(), ClientSize), (Size{200, 100}));
    EXPECT_EQ(screenRect(framed.get()).origin(), (Point{100, 120}));
    ASSERT_TRUE(setWindowSize(framed.get(), 300, 250, OuterSize));
    EXPECT_EQ(windowSize(framed.get(), OuterSize), (Size{300, 250}));
    // Without a window, the screen mode gives the size of the screen.
    EXPECT_EQ(windowSize(nullptr, ScreenSize), (Size{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}));
}

TEST_F(WindowPlacement, PlaceByCodeAndKeepInWorkArea) {
    const Rect work = desktopWorkArea();
    // Code 15 centres in both directions, and code 9 below goes to the left and bottom edges.
    // Halves are rounded down, as in the expected values.
    ASSERT_TRUE(placeByCode(framed.get(), 15, WorkAreaMode));
    EXPECT_EQ(screenRect(framed.get()).origin(),
              (Point{work.left + (work.width() - 400) / 2, work.top + (work.height() - 300) / 2}));
    ASSERT_TRUE(placeByCode(framed.get(), 9, WorkAreaMode));
    EXPECT_EQ(screenRect(framed.get()).left, work.left);
    EXPECT_EQ(screenRect(framed.get()).bottom, work.bottom);
    // Centred on the client area of another window.
    RECT client;
    GetClientRect(framed.get(), &client);
    ASSERT_TRUE(placeByCode(child.get(), 15, ClientMode, framed.get()));
    EXPECT_EQ(windowRect(child.get(), ClientMode, framed.get())->origin(),
              (Point{(client.right - 50) / 2, (client.bottom - 40) / 2}));
    // Checks only that code 0 is accepted, not where the window ends up.
    EXPECT_TRUE(placeByCode(framed.get(), 0, ScreenMode));

    // 50 pixels beyond the right edge and 10 above the top.
    MoveWindow(framed.get(), work.right - 350, work.top - 10, 400, 300, FALSE);
    keepInWorkArea(framed.get(), false);
    // The window is pushed back by 50 to the left and 10 down, and its size stays 400 x 300.
    EXPECT_EQ(screenRect(framed.get()), (Rect{work.right - 400, work.top, work.right, work.top + 300}));
    // Wider than the work area: the left edge wins.
    MoveWindow(framed.get(), work.left + 40, work.top, work.width() + 100, 300, FALSE);
    // The window cannot fit, so aligning its right edge would put its left one, with the start of
    // the caption, outside the work area.
    keepInWorkArea(framed.get(), false);
    EXPECT_EQ(screenRect(framed.get()).left, work.left);
}

TEST_F(WindowPlacement, FillRectAndTextMetrics) {
    MemoryDC dc(CreateCompatibleDC(nullptr));
    GdiObject<HBITMAP> bitmap(CreateBitmap(8, 8, 1, 32, nullptr));
    // Declared after the bitmap and the DC and so destroyed before them: a bitmap must not be
    // deleted while it is selected.
    SelectedObject keep(dc.get(), bitmap.get());
    // An unusual background colour set beforehand shows whether fillRect leaves its own behind.
    SetBkColor(dc.get(), 0x123456);
    fillRect(dc.get(), {2, 2, 6, 6}, 0x00FF00);
    EXPECT_EQ(GetPixel(dc.get(), 3, 3), 0x00FF00u);
    // The rectangle ends before 6, so 7, 7 lies outside it.
    EXPECT_NE(GetPixel(dc.get(), 7, 7), 0x00FF00u);
    EXPECT_EQ(GetBkColor(dc.get()), 0x123456u) << "the background colour is given back";
}

TEST(Fonts, ButtonAndLabelFontsAndMeasures) {
    WindowHandle window(CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr,
                                        GetModuleHandleA(nullptr), nullptr));
    SendMessageA(window.get(), WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    const TextMetrics metrics = textMetrics(window.get());
    EXPECT_GT(metrics.height, 0);
    EXPECT_GE(metrics.maximumWidth, metrics.averageWidth);
    // An empty text has no height either, while any other has the height of the font.
    EXPECT_EQ(textExtent(window.get(), ""), (Size{0, 0}));
    EXPECT_EQ(textExtent(window.get(), "Sum").height, metrics.height);

    WindowDC dc(window.get());
    // The 15 is the height of the whole character cell, which tmHeight reports.
    GdiObject<HFONT> bold = buttonFont(15);
    {
        SelectedObject keep(dc.get(), bold.get());
        TEXTMETRICA tm = {};
        GetTextMetricsA(dc.get(), &tm);
        EXPECT_EQ(tm.tmHeight, 15);
        EXPECT_EQ(tm.tmWeight, FW_BOLD);
        EXPECT_EQ(fontHeight(dc.get()), 15);
        EXPECT_EQ(charWidth(dc.get(), true), tm.tmMaxCharWidth);
        EXPECT_EQ(charWidth(dc.get(), false), tm.tmAveCharWidth);
    }
    // The base font has to be in the DC before labelFont is called, since the height asked for is
    // checked against that font's height.
    SelectedObject base(dc.get(), GetStockObject(DEFAULT_GUI_FONT));
    // With 0x00 no font is made and the caller keeps the one it has.
    EXPECT_FALSE(labelFont(dc.get(), 0x00));
    GdiObject<HFONT> big = labelFont(dc.get(), 0x30);
    ASSERT_TRUE(big);
    // As asked for: the installed faces may have no weight as heavy.
    LOGFONTA asked = {};
    GetObjectA(big.get(), sizeof asked, &asked);
    // 0x30 asks for three times the base height: 39 for a font 13 high.
    EXPECT_EQ(asked.lfHeight, 3 * metrics.height);
    EXPECT_EQ(asked.lfWeight, 900);
    EXPECT_EQ(asked.lfQuality, PROOF_QUALITY);
    // The two low bits hold the pitch and the rest the font family.
    EXPECT_EQ(asked.lfPitchAndFamily & 3, VARIABLE_PITCH);
}

}  // namespace
}  // namespace kalko
