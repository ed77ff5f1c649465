#include "app/panels/button_actions_win32.h"

#include <string>

#include "app/panels/entry_templates.h"
#include "app/settings/settings_store.h"
#include "app/work_area/work_area_files_win32.h"
#include "app/work_area/work_area_insertion.h"
#include "app/work_area/work_area_insertion_win32.h"
#include "base/scanner.h"
#include "expr/category_lookup.h"
#include "ui/shape.h"

namespace kalko {

namespace {

bool controlHeld() { return (GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0; }

void pressKey(HWND window, WPARAM key) { SendMessageA(window, WM_KEYDOWN, key, 1); }

// Keys of the Numeric Bases keypad, and the output-base keys of the
// Hexadecimal and Octal keypads, work on the line's base directive.
bool isBaseKey(const Category* keypad, std::string_view caption) {
    if (keypad == &categories::keypadsNumericBases) return true;
    return (keypad == &categories::keypadsHexadecimal || keypad == &categories::keypadsOctal) &&
           caption.starts_with(markChar(BaseMark));
}

void removeBaseDirective(WorkArea& workArea) {
    const int length = baseDirectiveLength(currentLine(workArea).text);
    if (length != 0) removeFromLine(workArea, 0, length);
}

void pressBaseKey(WorkArea& workArea, std::string_view caption) {
    const std::string mark = markText(BaseMark);
    if (caption == "10") {
        removeBaseDirective(workArea);
    } else if (caption == mark) {
        insertInLine(workArea, mark, false);
    } else if (caption.starts_with(mark)) {
        // An output base: the line becomes the directive and its expression.
        removeBaseDirective(workArea);
        insertIntoLine(workArea, caption, "", true);
    } else {
        insertInLine(workArea, caption, true);
    }
}

void pressGlyphKey(WorkArea& workArea, const Shape::Glyph* glyph) {
    HWND window = workArea.window;
    if (glyph == &Shape::leftArrow) {
        pressKey(window, VK_BACK);
    } else if (glyph == &Shape::rightArrow) {
        pressKey(window, VK_DELETE);
    } else if (glyph == &Shape::clearSign) {
        clearWorkArea(window);
    } else if (glyph == &Shape::undoArrow) {
        undoEdit(workArea);
    } else if (glyph == &Shape::redoArrow) {
        redoEdit(workArea);
    } else if (glyph == &Shape::enterArrow) {
        pressKey(window, VK_RETURN);
    }
}

}  // namespace

void handlePanelButton(WorkArea& workArea, const SettingsStore& settings, std::string_view panelText,
                       const Button& button) {
    const Category* category = findCategory(panelText);
    const std::string_view caption = button.caption();
    if (!isWithin(category, &categories::keypads)) {
        insertEntry(workArea, settings, category, caption);
    } else if (isBaseKey(category, caption)) {
        pressBaseKey(workArea, caption);
    } else if (!caption.empty()) {
        // Typed characters: they replace a selection as typing does.
        for (const char c : caption) SendMessageA(workArea.window, WM_CHAR, static_cast<unsigned char>(c), 1);
    } else {
        pressGlyphKey(workArea, button.glyph());
    }
}

void insertEntry(WorkArea& workArea, const SettingsStore& settings, const Category* category, std::string_view name) {
    const AngleUnit unit = angleUnitOf(settings.readFlag(setting::AddDeg), settings.readFlag(setting::AddGrad),
                                       settings.readFlag(setting::AddRad));
    const EntryTemplate entry = entryTemplate(category, name, unit);
    insertIntoLine(workArea, entry.before, entry.after, controlHeld());
}

}  // namespace kalko
