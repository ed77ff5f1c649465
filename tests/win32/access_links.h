// Shortcut files read back through the shell's link object, for the tests of
// the access methods.
#pragma once

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include <string>

#include "ui/platform/com_ptr_win32.h"

namespace kalko {

// The texts are ANSI because they come through IShellLinkA. Empty fields mean something only when
// read is true.
struct Link {
    bool read = false;
    std::string target, description, workingDirectory;
    WORD hotKey = 0;
};

// COM must be initialised on the calling thread. A file that cannot be loaded gives a default
// Link, not an error.
inline Link readLink(const std::wstring& path) {
    Link link;
    ComPtr<IShellLinkA> shellLink;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                shellLink.outVoid()))) {
        return link;
    }
    ComPtr<IPersistFile> file = shellLink.query<IPersistFile>(IID_IPersistFile);
    if (!file || FAILED(file->Load(path.c_str(), STGM_READ))) return link;
    // One buffer serves all three texts, so each is copied into its string before the next call
    // overwrites it.
    char text[MAX_PATH];
    shellLink->GetPath(text, MAX_PATH, nullptr, SLGP_RAWPATH);
    link.target = text;
    shellLink->GetDescription(text, MAX_PATH);
    link.description = text;
    shellLink->GetWorkingDirectory(text, MAX_PATH);
    link.workingDirectory = text;
    shellLink->GetHotkey(&link.hotKey);
    link.read = true;
    return link;
}

}  // namespace kalko
