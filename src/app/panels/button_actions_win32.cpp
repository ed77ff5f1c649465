/*
 * Turns a click on a panel button into an edit of the work area. The panel's text leads to its
 * category; a button outside the keypads then goes to insertEntry, while a keypad button is looked
 * up by its text for the action that pressKey carries out. Typing, erasing and Enter reach the
 * window as keyboard messages, the other actions call work area functions.
 */
#include "app/panels/button_actions_win32.h"

#include <optional>

#include "app/panels/entry_templates.h"
#include "app/panels/keypads.h"
#include "app/settings/settings_store.h"
#include "app/work_area/work_area_files_win32.h"
#include "app/work_area/work_area_insertion.h"
#include "app/work_area/work_area_insertion_win32.h"
#include "expr/category_lookup.h"

namespace kalko {

namespace {

bool controlHeld() { return (GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0; }

void sendKey(HWND window, WPARAM key) { SendMessageA(window, WM_KEYDOWN, key, 1); }

void removeBaseDirective(WorkArea& workArea) {
    const int length = baseDirectiveLength(currentLine(workArea).text);
    if (length != 0) removeFromLine(workArea, 0, length);
}

void pressKey(WorkArea& workArea, KeyAction action, std::string_view caption) {
    HWND window = workArea.window;
    switch (action) {
    case KeyAction::Type:
        // The cast keeps a byte above 127 from being sign-extended: where char is signed, 0xE9
        // would otherwise arrive as a huge WPARAM instead of 233.
        for (const char c : caption) SendMessageA(window, WM_CHAR, static_cast<unsigned char>(c), 1);
        break;
    case KeyAction::ErasePrevious: sendKey(window, VK_BACK); break;
    case KeyAction::EraseNext: sendKey(window, VK_DELETE); break;
    case KeyAction::Clear: clearWorkArea(window); break;
    case KeyAction::Undo: undoEdit(workArea); break;
    case KeyAction::Redo: redoEdit(workArea); break;
    case KeyAction::Enter: sendKey(window, VK_RETURN); break;
    case KeyAction::BasePrefix: insertInLine(workArea, caption, true); break;
    case KeyAction::BaseMark: insertInLine(workArea, caption, false); break;
    case KeyAction::OutputBase:
        // The line becomes the directive and its expression.
        removeBaseDirective(workArea);
        // The old directive has to go first: pressing '16 on a line that starts with '2 would
        // otherwise leave both.
        insertIntoLine(workArea, caption, "", true);
        break;
    case KeyAction::DefaultBase: removeBaseDirective(workArea); break;
    }
}

}  // namespace

void handlePanelButton(WorkArea& workArea, const SettingsStore& settings, std::string_view panelText,
                       const Button& button) {
    const Category* category = findCategory(panelText);
    // keypadKey compares the whole text with its tooltip, whereas insertEntry works from the
    // caption alone. A keypad text without a key does nothing.
    if (!isWithin(category, &categories::keypads)) {
        insertEntry(workArea, settings, category, button.caption());
    } else if (const std::optional<KeySpec> key = keypadKey(category, button.text())) {
        pressKey(workArea, key->action, button.caption());
    }
}

void insertEntry(WorkArea& workArea, const SettingsStore& settings, const Category* category, std::string_view name) {
    const AngleUnit unit = angleUnitOf(settings.readFlag(setting::AddDeg), settings.readFlag(setting::AddGrad),
                                       settings.readFlag(setting::AddRad));
    const EntryTemplate entry = entryTemplate(category, name, unit);
    insertIntoLine(workArea, entry.before, entry.after, controlHeld());
}

}  // namespace kalko
