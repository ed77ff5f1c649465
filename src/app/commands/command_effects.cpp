#include "app/commands/command_effects.h"

#include "catalogue/descriptions.h"

namespace kalko {

namespace {

constexpr int positionFlags[] = {setting::PositionLeft, setting::PositionRight, setting::PositionTop,
                                 setting::PositionBottom};

constexpr FlagItem trigUnitItems[] = {
    {cmd::AddDeg,  setting::AddDeg},
    {cmd::AddGrad, setting::AddGrad},
    {cmd::AddRad,  setting::AddRad},
};

}  // namespace

std::optional<int> flagOfItem(CommandId id) {
    for (const FlagItem& item : flagItems)
        if (item.id == id) return item.flag;
    return std::nullopt;
}

int buttonSizeOfItem(CommandId id) {
    for (const ButtonSizeItem& item : buttonSizeItems)
        if (item.id == id) return item.size;
    return 0;
}

CommandId buttonSizeItemFor(int size) {
    for (const ButtonSizeItem& item : buttonSizeItems)
        if (item.size >= size) return item.id;
    return cmd::SizeBiggest;
}

int positionCode(const SettingsStore& settings) {
    int code = 0;
    for (int bit = 0; bit < 4; ++bit)
        if (settings.readFlag(positionFlags[bit])) code |= 1 << bit;
    return code;
}

void storePositionCode(SettingsStore& settings, int code) {
    for (int bit = 0; bit < 4; ++bit) settings.writeFlag(positionFlags[bit], (code >> bit & 1) != 0);
}

void selectFormatOfItem(SettingsStore& settings, CommandId id) {
    if (isFormatItem(id)) settings.writeInt(setting::SelectedFormat, id - cmd::FormatAutomatic);
}

void chooseTrigUnit(SettingsStore& settings, CommandId id, bool checkedNow) {
    for (const FlagItem& item : trigUnitItems) settings.writeFlag(item.flag, false);
    if (!checkedNow) return;
    for (const FlagItem& item : trigUnitItems)
        if (item.id == id) settings.writeFlag(item.flag, true);
}

std::vector<CheckMark> checkMarks(const SettingsStore& settings) {
    std::vector<CheckMark> marks;
    for (const FlagItem& item : flagItems) marks.push_back({item.id, settings.readFlag(item.flag), false});
    // The unit items are a radio group that may hold no check: each is set alone.
    for (const FlagItem& item : trigUnitItems) marks.push_back({item.id, settings.readFlag(item.flag), true});
    marks.push_back({static_cast<CommandId>(cmd::FormatAutomatic + settings.readInt(setting::SelectedFormat)), true,
                     true});
    marks.push_back({positionItemFor(positionCode(settings)), true, true});
    marks.push_back({buttonSizeItemFor(settings.readInt(setting::ButtonSize)), true, true});
    return marks;
}

bool isPanelCaption(std::string_view caption) {
    constexpr std::string_view front = "Show the \"";
    constexpr std::string_view back = "\" button panel";
    return caption.size() >= front.size() + back.size() && caption.starts_with(front) && caption.ends_with(back);
}

std::string_view entryNameOfCaption(std::string_view caption) {
    std::string_view name = caption.substr(0, namePartLength(caption));
    // An entry without a description shows its notes right after its name.
    const std::size_t notes = name.find("  [");
    return notes == std::string_view::npos ? name : name.substr(0, notes);
}

}  // namespace kalko
