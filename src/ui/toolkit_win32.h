// Everything of the toolkit in one include, for the application's windows.
#pragma once

#include "ui/bitmap_image_win32.h"
#include "ui/button_win32.h"
#include "ui/check_box_win32.h"
#include "ui/component_win32.h"
#include "ui/dpi_win32.h"
#include "ui/fonts_win32.h"
#include "ui/hot_key_field_win32.h"
#include "ui/label_win32.h"
#include "ui/metrics.h"
#include "ui/panel_win32.h"
#include "ui/placement_win32.h"
#include "ui/radio_button_win32.h"
#include "ui/selector_win32.h"
#include "ui/shape_win32.h"
#include "ui/text_area_win32.h"
