/*
 * Copies the result of the work area's current line to the clipboard, evaluating the line where
 * needed. The text goes out in two formats, each in its own global memory block, which a guard
 * frees unless the clipboard has taken it over.
 */
#include "app/work_area/copy_result_win32.h"

#include <cstring>

#include "app/settings/settings_store.h"
#include "app/work_area/plain_result.h"
#include "app/work_area/work_area_win32.h"
#include "expr/line_rules.h"
#include "ui/platform/handles_win32.h"

namespace kalko {

namespace {

struct GlobalTraits {
    static void free(HGLOBAL memory) { GlobalFree(memory); }
};
// Ours until the clipboard takes it.
using GlobalMemory = UniqueHandle<HGLOBAL, GlobalTraits>;

// SetClipboardData needs movable memory, hence the lock around the copy. When locking fails, the
// guard frees the block and the caller gets an empty handle.
GlobalMemory globalCopy(const void* data, std::size_t size) {
    GlobalMemory memory(GlobalAlloc(GMEM_MOVEABLE, size));
    if (!memory) return memory;
    void* place = GlobalLock(memory.get());
    if (!place) return GlobalMemory();
    std::memcpy(place, data, size);
    GlobalUnlock(memory.get());
    return memory;
}

// The single-byte text and its terminator, in the code page of CF_TEXT.
GlobalMemory narrowCopy(std::string_view text) {
    std::string terminated(text);
    return globalCopy(terminated.c_str(), terminated.size() + 1);
}

GlobalMemory wideCopy(std::string_view text) {
    const int size = static_cast<int>(text.size());
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    // A length of 0 makes MultiByteToWideChar fail, so empty text skips it. One wide character per
    // byte is room enough; "ab" ends as three, terminator included.
    const int n = size == 0 ? 0 : MultiByteToWideChar(CP_ACP, 0, text.data(), size, wide.data(), size);
    wide.resize(static_cast<std::size_t>(n));
    return globalCopy(wide.c_str(), (wide.size() + 1) * sizeof(wchar_t));
}

// Gives the memory to the clipboard; it stays ours when the clipboard refuses it.
bool handOver(UINT format, GlobalMemory& memory) {
    if (!SetClipboardData(format, memory.get())) return false;
    // The system owns the block from here on, so the guard must let go without freeing it.
    memory.release();
    return true;
}

}  // namespace

bool putOnClipboard(HWND owner, std::string_view text) {
    GlobalMemory wide = wideCopy(text);
    GlobalMemory narrow = narrowCopy(text);
    // Both copies exist before the clipboard is opened and emptied, so failing to allocate leaves
    // its old content in place.
    if (!wide || !narrow || !OpenClipboard(owner)) return false;
    const bool done = EmptyClipboard() && handOver(CF_UNICODETEXT, wide) && handOver(CF_TEXT, narrow);
    CloseClipboard();
    return done;
}

void copyResult(WorkArea& workArea) {
    const Line line = currentLine(workArea);
    // Characters the single-byte text cannot hold make Enter show an error.
    if (line.firstForeign >= 0 && line.firstForeign < static_cast<int>(expressionEnd(line.text))) {
        evaluateLine(workArea);
        return;
    }
    const SettingsStore& settings = *workArea.settings;
    const NumberFormat format = selectedWord(settings.formatTable(),
                                             static_cast<std::uint32_t>(settings.readInt(setting::SelectedFormat)));
    const ResultCopy copy = resultCopy(line.text, format);
    // The copy was worked out from the line as it stood before this evaluation; either step can
    // happen without the other.
    if (copy.enter) evaluateLine(workArea);
    if (copy.text) putOnClipboard(GetParent(workArea.window), *copy.text);
}

}  // namespace kalko
