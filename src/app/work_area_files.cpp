/*
 * Judges work area paths by their characters alone, without touching the disk.
 */
#include "app/work_area_files.h"

namespace kalko {

bool isRichTextName(std::string_view path) {
    constexpr std::string_view extension = ".rtf";
    if (path.size() < extension.size()) return false;
    const std::string_view end = path.substr(path.size() - extension.size());
    for (std::size_t i = 0; i < extension.size(); ++i) {
        char c = end[i];
        // Folds only A to Z, so the result does not depend on the locale: "A.RTF" matches.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != extension[i]) return false;
    }
    return true;
}

std::string folderOf(std::string_view path) {
    // The colon counts as a separator, so "C:a.rtf" gives "C:".
    const std::size_t last = path.find_last_of("\\/:");
    if (last == std::string_view::npos) return ".";
    return std::string(path.substr(0, last + 1));
}

}  // namespace kalko
