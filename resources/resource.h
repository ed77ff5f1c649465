// Resource ids of the program file, shared by kalko2.rc and the code; plain
// defines, since the resource compiler reads this file too.
#pragma once

#define IDI_KALKO2 101        // the application icon
#define IDI_KALKO2_TRAY 102   // the notification-area icon
#define IDC_KALKO2_HAND 201   // the cursor of buttons, check boxes and radio buttons
#define IDB_KALKO2_ABOUT 301  // 80 x 160 in 24 bits: About box, hot key and format dialogs
