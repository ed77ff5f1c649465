// The work area's font: the default one, and the real font dialog's choice
// as the text shows it and as rich text stores it.
#include <windows.h>
#include <commdlg.h>
#include <dlgs.h>
#include <richedit.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>

#include "app/settings/settings_store.h"
#include "app/work_area/work_area_files_win32.h"
#include "app/work_area/work_area_format_win32.h"
#include "app/work_area/work_area_win32.h"
#include "ui/platform/system_library_win32.h"

namespace kalko {
namespace {

// Acts on the font dialog once it shows, from a timer of the dialog's own loop.
class FontDialogAnswer {
public:
    using Act = std::function<void(HWND dialog)>;
    // The answer has to exist before the dialog opens, because chooseFont only returns once the
    // dialog has closed. A timer without a window belongs to the thread, so the dialog's modal
    // loop dispatches it too; SetTimer picks the id, which KillTimer needs later.
    explicit FontDialogAnswer(Act act) : act_(std::move(act)) {
        current_ = this;
        timer_ = SetTimer(nullptr, 0, 50, tick);
    }
    ~FontDialogAnswer() {
        KillTimer(nullptr, timer_);
        current_ = nullptr;
    }
    FontDialogAnswer(const FontDialogAnswer&) = delete;
    FontDialogAnswer& operator=(const FontDialogAnswer&) = delete;

    int answered = 0;

private:
    // "#32770" is the system's window class for dialogs. Returning FALSE ends the enumeration, so
    // the first visible dialog of the thread is taken; with none, the caller's handle stays null.
    static BOOL CALLBACK findDialog(HWND window, LPARAM found) {
        char className[16] = {};
        GetClassNameA(window, className, sizeof className);
        if (std::strcmp(className, "#32770") != 0 || !IsWindowVisible(window)) return TRUE;
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    // Ticks that come before the dialog is visible return without counting, and the timer tries
    // again 50 ms later. After one answer the later ticks do nothing.
    static void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD) {
        FontDialogAnswer* self = current_;
        if (!self || self->answered) return;
        HWND dialog = nullptr;
        EnumThreadWindows(GetCurrentThreadId(), findDialog, reinterpret_cast<LPARAM>(&dialog));
        if (!dialog) return;
        // Counted before acting, so that a tick arriving while act_ handles messages does not act
        // a second time.
        ++self->answered;
        self->act_(dialog);
    }

    Act act_;
    UINT_PTR timer_ = 0;
    static inline FontDialogAnswer* current_ = nullptr;
};

std::string itemText(HWND dialog, int id) {
    char text[LF_FACESIZE + 16] = {};
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

// Picks a size from the dialog's list of sizes, as a click on it does.
void chooseSize(HWND dialog, const char* size) {
    HWND sizes = GetDlgItem(dialog, cmb3);
    const LRESULT index = SendMessageA(sizes, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                       reinterpret_cast<LPARAM>(size));
    // A failed ASSERT leaves only this function. The caller goes on to post IDOK, so the dialog
    // still closes and the test does not hang.
    ASSERT_NE(index, CB_ERR) << size;
    SendMessageA(sizes, CB_SETCURSEL, index, 0);
    // CB_SETCURSEL sends no notification by itself. Without this message the dialog would not
    // learn of the new size.
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(cmb3, CBN_SELCHANGE), reinterpret_cast<LPARAM>(sizes));
}

// The control calls this repeatedly, a chunk at a time, with the address of the caller's string as
// the cookie. Returning 0 lets the stream go on.
DWORD CALLBACK collectText(DWORD_PTR cookie, LPBYTE bytes, LONG count, LONG* done) {
    reinterpret_cast<std::string*>(cookie)->append(reinterpret_cast<const char*>(bytes), count);
    *done = count;
    return 0;
}

// The low two bits of lfPitchAndFamily are the pitch. Returning 1 continues the enumeration, and
// the flag is only ever set, so one matching entry among several is enough.
int CALLBACK noteFace(const LOGFONTA* font, const TEXTMETRICA*, DWORD type, LPARAM found) {
    if ((type & TRUETYPE_FONTTYPE) && (font->lfPitchAndFamily & 0x3) == FIXED_PITCH) *reinterpret_cast<bool*>(found) = true;
    return 1;
}

// Whether the system has the face, scalable and of fixed pitch.
bool isScalableFixedFace(const char* face) {
    bool found = false;
    LOGFONTA wanted = {};
    wanted.lfCharSet = DEFAULT_CHARSET;
    // Copies at most LF_FACESIZE - 1 characters into a zeroed structure, so the name stays
    // terminated even when it is cut.
    std::strncpy(wanted.lfFaceName, face, LF_FACESIZE - 1);
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExA(screen, &wanted, noteFace, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

class WorkAreaFont : public ::testing::Test {
protected:
    SettingsStore settings;
    HWND edit = nullptr;
    int dpi = 96;

    void SetUp() override {
        // Loading the rich edit library registers its window classes, so it must come before the
        // window is created.
        ASSERT_NE(loadSystemLibrary("riched20.dll"), nullptr);
        edit = CreateWindowExA(0, workAreaBaseClass, "", WS_POPUP | ES_MULTILINE, 0, 0, 300, 200, nullptr,
                               nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(edit, nullptr);
        // The text is there before any font is applied, so the tests see whether applyFont changes
        // existing text.
        SendMessageA(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>("12345 = 12,345"));
        HDC context = GetDC(edit);
        dpi = GetDeviceCaps(context, LOGPIXELSY);
        ReleaseDC(edit, context);
    }
    void TearDown() override { DestroyWindow(edit); }

    // Leaves the whole text selected, although the method is const: an EM_REPLACESEL after it
    // replaces everything.
    CHARFORMATA allText() const {
        SendMessageA(edit, EM_SETSEL, 0, -1);
        CHARFORMATA format = {};
        format.cbSize = sizeof format;
        SendMessageA(edit, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
        return format;
    }
    std::string richText() const {
        std::string text;
        EDITSTREAM stream = {reinterpret_cast<DWORD_PTR>(&text), 0, collectText};
        SendMessageA(edit, EM_STREAMOUT, SF_RTF, reinterpret_cast<LPARAM>(&stream));
        return text;
    }
    // The height in pixels of a digit's cell in the text's font.
    int cellHeight(const CHARFORMATA& format) const {
        HDC context = GetDC(edit);
        // yHeight is in twips, 1440 to the inch: 195 at 96 DPI gives 13 pixels. The minus sign
        // asks for that character height, without the internal leading, whereas tmHeight below
        // includes it.
        HFONT font = CreateFontA(-MulDiv(format.yHeight, dpi, 1440), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                 DEFAULT_CHARSET, 0, 0, 0, 0, format.szFaceName);
        HGDIOBJ old = SelectObject(context, font);
        TEXTMETRICA metrics = {};
        GetTextMetricsA(context, &metrics);
        // The old font goes back first, because a font must not be deleted while a device context
        // has it selected.
        SelectObject(context, old);
        DeleteObject(font);
        ReleaseDC(edit, context);
        return metrics.tmHeight;
    }
};

TEST_F(WorkAreaFont, WithoutAChosenFontTheTextIsTenPointsInAFixedPitchFace) {
    const LOGFONTA none = storedFont(settings);
    // A height of 0 is how storedFont reports that the settings hold no font.
    ASSERT_EQ(none.lfHeight, 0);
    applyFont(edit, &none);
    const CHARFORMATA format = allText();
    EXPECT_TRUE(isScalableFixedFace(format.szFaceName)) << format.szFaceName;
    if (isScalableFixedFace("Courier New")) {
        EXPECT_STREQ(format.szFaceName, "Courier New");
    }
    EXPECT_EQ(format.bPitchAndFamily & 0x3, FIXED_PITCH);
    // Ten points are 13.33 pixels at 96 DPI, rounded to 13, and 13 pixels are 195 twips rather
    // than the exact 200.
    EXPECT_EQ(format.yHeight, MulDiv(1440, MulDiv(10, 96, 72), 96));
    EXPECT_GE(cellHeight(format), MulDiv(12, dpi, 96));
    // So does text written later, and a missing record is no font chosen either.
    SendMessageA(edit, EM_SETSEL, 0, -1);
    SendMessageA(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>("7"));
    applyFont(edit, nullptr);
    EXPECT_STREQ(allText().szFaceName, format.szFaceName);
}

TEST_F(WorkAreaFont, TheFontDialogFirstOpensOnTheFontTheTextShows) {
    applyFont(edit, nullptr);
    const CHARFORMATA shown = allText();
    std::string face, size;
    {
        FontDialogAnswer answer([&](HWND dialog) {
            face = itemText(dialog, cmb1);
            size = itemText(dialog, cmb3);
            // Posted, not sent, so the dialog closes from its own loop after this callback has
            // returned.
            PostMessageA(dialog, WM_COMMAND, IDOK, 0);
        });
        EXPECT_TRUE(chooseFont(edit, settings));
        EXPECT_EQ(answer.answered, 1);
    }
    EXPECT_EQ(face, shown.szFaceName);
    // The text's 195 twips are 9.75 points, which the dialog must show as the whole size 10.
    EXPECT_EQ(size, "10");
    // Confirmed at once, the dialog gives back what the text shows.
    const LOGFONTA stored = storedFont(settings);
    EXPECT_EQ(stored.lfFaceName, face);
    // That is -13, negative as LOGFONT marks a character height.
    EXPECT_EQ(stored.lfHeight, -MulDiv(10, 96, 72)) << "stored at 96 DPI";
    EXPECT_STREQ(allText().szFaceName, shown.szFaceName);
    EXPECT_EQ(allText().yHeight, shown.yHeight);
}

TEST_F(WorkAreaFont, AChosenSizeShowsAndIsStoredAsChosen) {
    FontDialogAnswer answer([](HWND dialog) {
        chooseSize(dialog, "12");
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    });
    EXPECT_TRUE(chooseFont(edit, settings));
    EXPECT_EQ(answer.answered, 1);
    EXPECT_EQ(allText().yHeight, 240) << "12 points";
    const std::string rtf = richText();
    // Rich text counts sizes in half points, so 12 points are \fs24. A negative height that
    // slipped through would appear as \fs-.
    EXPECT_NE(rtf.find("\\fs24"), std::string::npos) << rtf;
    EXPECT_EQ(rtf.find("\\fs-"), std::string::npos) << rtf;
}

}  // namespace
}  // namespace kalko
