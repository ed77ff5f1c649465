// Everything of the toolkit in one include, for the application's windows.
#pragma once

#include "ui/button_win32.h"
#include "ui/component_win32.h"
#include "ui/fonts_win32.h"
#include "ui/label_win32.h"
#include "ui/metrics.h"
#include "ui/panel_win32.h"
#include "ui/placement_win32.h"
#include "ui/shape_win32.h"
