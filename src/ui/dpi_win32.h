// The DPI a window is shown at, and the system metrics at that DPI.
//
//   setScale(Scale(windowDpi(mainWindow)));
//   const int frame = systemMetric(SM_CXFRAME, scale().dpi());
//
// Systems before per-monitor DPI have neither call: there the screen's DPI
// and the plain metrics serve.
#pragma once

#include <windows.h>

namespace kalko {

// The window's DPI where the system has it, else the screen's LOGPIXELSY.
int windowDpi(HWND window);
// The screen's LOGPIXELSY: the DPI that stock fonts and the system's own
// dialogs are made for.
int screenDpi();
// GetSystemMetricsForDpi where the system has it, else GetSystemMetrics.
int systemMetric(int index, int dpi);

}  // namespace kalko
