// The command menu as text, one item a line, to compare with the menu as it
// reads in the program: the native tree and, under Wine, the real menu.
#pragma once

#include <string>

namespace kalko::test {

// Two blanks of indent per level; "-" a separator; "caption >" a pop-up;
// "caption = id" a command; a tab in a caption is written "\t". Pop-ups of
// the generated "&Buttons" items are listed without their items.
inline constexpr const char* commandMenuListingNt = R"(&File\tAlt+F >
  &Clear = 288
  Recalculate All\tF9 = 289
  Co&py Result\tCtrl+Shift+C = 290
  -
  Select &Default Work Area File = 324
  &Read Default File = 320
  &Save Default File = 321
  -
  Read Default at S&tartup = 322
  Save Default at E&xit = 323
  -
  Read &From File = 352
  Save &As File = 353
&Buttons\tAlt+B >
  &Hide buttons = 32784
  -
  Constants >
  Keypads >
  Functions >
  Units >
&Output format\tAlt+O >
  &Automatic = 785
  &Scientific = 786
  &Fixed point = 787
  &Currency = 788
  &Integer = 789
  &Rational = 790
  Frac&tional = 791
  -
  &Modify output formats >
    &Automatic = 913
    &Scientific = 914
    &Fixed point = 915
    &Currency = 916
    &Integer = 917
    &Rational = 918
    Frac&tional = 919
    -
    Reset all formats to default values = 833
&Preferences\tAlt+P >
  &Font = 1297
  -
  &Access Methods >
    &Tray icon (status area) = 1379
    &Desktop icon = 1377
    &Start menu icon = 1380
    &Windows startup icon = 1393
    -
    &Hot key selection = 1394
    -
    &On/off startup mode = 1410
  &Button Size >
    &Regular = 1288
    &Small = 1287
    S&maller = 1286
    Sm&allest = 1285
    &Big = 1289
    B&igger = 1290
    Bi&ggest = 1291
  &Window >
    Always &Visible (top level) = 1313
    Default &Position >
      &Return to default position now = 1345
      -
      &Last closing position = 1328
      &Bottom Left = 1337
      B&ottom Center = 1339
      Bottom Ri&ght = 1338
      &Middle Left = 1341
      M&iddle Center = 1343
      Mi&ddle Right = 1342
      &Top Left = 1333
      To&p Center = 1335
      Top Rig&ht = 1334
  -
  &NumLock on at start = 1409
  &Comma decimal mark = 1411
&Help\tAlt+H >
  &Help\tF1 = 2592
  &Tivra Online = 2608
  &About Kalko 2 = 2656
-
E&xit\tAlt+X = 32753
)";

}  // namespace kalko::test
