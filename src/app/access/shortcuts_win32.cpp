#include "app/access/shortcuts_win32.h"

#include <objbase.h>
#include <shlobj.h>

#include <set>
#include <string_view>

#include "app/settings/settings_store.h"
#include "ui/platform/com_ptr_win32.h"

namespace kalko {

namespace {

std::wstring widen(std::string_view text) {
    if (text.empty()) return {};
    const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}

// The program's own file; none when its path does not fit.
std::optional<std::string> programPath() {
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return std::nullopt;
    return std::string(path, length);
}

std::optional<std::wstring> programPathW() {
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return std::nullopt;
    return std::wstring(path, length);
}

// Paths longer than this are not used.
bool fits(const std::wstring& path) { return path.size() < MAX_PATH; }

// A search of a folder, closed on every path out.
class FileSearch {
public:
    explicit FileSearch(const std::wstring& pattern) : handle_(FindFirstFileW(pattern.c_str(), &entry_)) {}
    FileSearch(const FileSearch&) = delete;
    FileSearch& operator=(const FileSearch&) = delete;
    ~FileSearch() {
        if (handle_ != INVALID_HANDLE_VALUE) FindClose(handle_);
    }
    bool found() const { return handle_ != INVALID_HANDLE_VALUE; }
    const WIN32_FIND_DATAW& entry() const { return entry_; }
    bool next() { return FindNextFileW(handle_, &entry_) != 0; }

private:
    WIN32_FIND_DATAW entry_ = {};
    HANDLE handle_;  // owned
};

ComPtr<IShellLinkA> newShellLink() {
    ComPtr<IShellLinkA> link;
    CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA, link.outVoid());
    return link;
}

// The target that a shortcut file names, or none when it cannot be read.
std::optional<std::wstring> shortcutTarget(const std::wstring& linkPath) {
    ComPtr<IShellLinkA> link = newShellLink();
    ComPtr<IPersistFile> file = link.query<IPersistFile>(IID_IPersistFile);
    if (!file || FAILED(file->Load(linkPath.c_str(), STGM_READ))) return std::nullopt;
    char target[MAX_PATH] = {};
    if (FAILED(link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH))) return std::nullopt;
    return widen(target);
}

std::optional<std::wstring> shortcutFolder(const ShortcutCommand& entry) {
    return entry.commandId == cmd::QuickLaunchIcon ? quickLaunchFolder() : specialFolderPath(entry.folder);
}

void setCheckMark(HMENU menu, int commandId, bool on) {
    if (menu) CheckMenuItem(menu, static_cast<UINT>(commandId), MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED));
}

}  // namespace

std::optional<std::wstring> specialFolderPath(int csidl) {
    ShellItemList list;
    if (FAILED(SHGetSpecialFolderLocation(nullptr, csidl, list.out())) || !list.get()) return std::nullopt;
    char path[MAX_PATH] = {};
    if (!SHGetPathFromIDListA(list.get(), path) || !path[0]) return std::nullopt;
    std::wstring wide = widen(path);
    if (!fits(wide)) return std::nullopt;
    return wide;
}

std::optional<std::wstring> quickLaunchFolder() {
    auto appData = specialFolderPath(folder::AppData);
    if (!appData) return std::nullopt;
    std::wstring path = *appData + widen(quickLaunchSubfolder);
    if (!fits(path)) return std::nullopt;
    FileSearch search(path);
    if (!search.found() || !(search.entry().dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) return std::nullopt;
    return path;
}

std::optional<std::wstring> shortcutPath(int commandId) {
    const ShortcutCommand* entry = findShortcutCommand(commandId);
    if (!entry) return std::nullopt;
    const auto folderPath = shortcutFolder(*entry);
    if (!folderPath) return std::nullopt;
    std::wstring path = *folderPath + widen(shortcutFileName);
    if (!fits(path)) return std::nullopt;
    return path;
}

bool createShortcut(const std::wstring& linkPath, WORD hotKey) {
    const auto program = programPath();
    if (!program) return false;
    const std::string folder(workingDirectoryOf(*program));
    ComPtr<IShellLinkA> link = newShellLink();
    if (!link) return false;
    if (FAILED(link->SetPath(program->c_str())) || FAILED(link->SetDescription(shortcutDescription)) ||
        (hotKey != 0 && FAILED(link->SetHotkey(hotKey))) || FAILED(link->SetWorkingDirectory(folder.c_str()))) {
        return false;
    }
    ComPtr<IPersistFile> file = link.query<IPersistFile>(IID_IPersistFile);
    return file && SUCCEEDED(file->Save(linkPath.c_str(), FALSE));
}

bool removeShortcuts(const std::wstring& folder) {
    const auto program = programPathW();
    if (!program) return false;
    // A match that cannot be deleted is passed over by the later searches,
    // which would otherwise find it first again and again.
    std::set<std::wstring> undeletable;
    bool deleted = false;
    for (bool again = true; again;) {
        again = false;
        FileSearch search(folder + L"\\*.lnk");
        for (bool more = search.found(); more; more = search.next()) {
            if (search.entry().dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
            const std::wstring path = folder + L"\\" + search.entry().cFileName;
            if (undeletable.count(path) || shortcutTarget(path) != *program) continue;
            if (!DeleteFileW(path.c_str())) {
                undeletable.insert(path);
                continue;
            }
            deleted = again = true;
            break;
        }
    }
    return deleted;
}

int makeShortcut(const ShortcutContext& context, int commandId, ShortcutMode mode) {
    const ShortcutCommand* entry = findShortcutCommand(commandId);
    if (!entry) return 1;
    const auto folderPath = shortcutFolder(*entry);
    if (!folderPath) return 1;
    const std::wstring path = *folderPath + widen(shortcutFileName);
    if (!fits(path)) return 1;
    const auto hotKey = static_cast<WORD>(context.settings.readInt(setting::Hotkey));
    if (commandId == cmd::QuickLaunchIcon) {
        createShortcut(path, hotKey);
        return 0;
    }
    if (!context.ntFamily) {
        if (createShortcut(path, hotKey)) {
            MessageBoxA(context.owner,
                        "The hotkey value was updated.\n\nRemember to re-create your shortcuts\n"
                        "for the new value to become effective.",
                        "Hotkey updated", MB_ICONINFORMATION);
        }
        return 0;
    }
    const bool wanted = shortcutWanted(mode, context.settings.readFlag(entry->flag));
    const bool succeeded = wanted ? createShortcut(path, hotKey) : removeShortcuts(*folderPath);
    if (const auto flag = shortcutFlagAfter(wanted, succeeded)) {
        context.settings.writeFlag(entry->flag, *flag);
        setCheckMark(context.commandMenu, commandId, *flag);
    }
    return 0;
}

void recreateShortcuts(const ShortcutContext& context) {
    for (const ShortcutCommand& entry : shortcutCommands) {
        if (context.settings.readFlag(entry.flag)) makeShortcut(context, entry.commandId, ShortcutMode::HotKeyChange);
    }
}

}  // namespace kalko
