// The real font dialog, and a precision of 53 bits loaded while it shows, the
// way a DLL that it loads may set it: the next line is still evaluated in full
// extended precision.
#include <windows.h>
#include <commdlg.h>
#include <float.h>

#include <gtest/gtest.h>

#include <string>

#include "expr/line_rules.h"
#include "numbers/fpu.h"

namespace kalko {
namespace {

int dialogsShown = 0;

UINT_PTR CALLBACK fontDialogHook(HWND dialog, UINT message, WPARAM, LPARAM) {
    if (message == WM_INITDIALOG) {
        ++dialogsShown;
        _control87(_PC_53, _MCW_PC);
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    }
    return 0;
}

TEST(ControlWord, ALineAfterTheFontDialogIsEvaluatedInExtendedPrecision) {
    LOGFONTA font = {};
    CHOOSEFONTA choose = {};
    choose.lStructSize = sizeof choose;
    choose.lpLogFont = &font;
    choose.Flags = CF_SCREENFONTS | CF_ENABLEHOOK;
    choose.lpfnHook = fontDialogHook;
    EXPECT_FALSE(ChooseFontA(&choose));
    ASSERT_EQ(dialogsShown, 1);
    ASSERT_EQ(_control87(0, 0) & _MCW_PC, static_cast<unsigned>(_PC_53));

    // 2^63 + 1 needs 64 bits: at 53 it is 2^63, and the difference 0.
    EXPECT_EQ(answerLine("(2^63+1)-2^63", NumberFormat{0x10050000}).result, "1");
    EXPECT_EQ(answerLine("1/3", NumberFormat{0x10050000}).result.rfind("3.333333333333333333", 0), 0u);
    EXPECT_EQ(floatingPointControlWord(), extendedControlWord);
    initFloatingPoint();
}

}  // namespace
}  // namespace kalko
