#include "app/work_area/work_area_format_win32.h"

#include <richedit.h>
#include <richole.h>
#include <tom.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/settings/settings_store.h"
#include "ui/dpi_win32.h"
#include "ui/metrics.h"
#include "ui/platform/com_ptr_win32.h"
#include "ui/platform/handles_win32.h"

namespace kalko {

static_assert(sizeof(CHARFORMATA) == 60);
static_assert(sizeof(LOGFONTA) == fontRecordSize);

namespace {

// The format that the attributes make of the work area's default format.
CHARFORMATA formatFor(HWND workArea, TextAttributes attributes) {
    using namespace textAttribute;
    CHARFORMATA format = {};
    format.cbSize = sizeof format;
    SendMessageA(workArea, EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));

    format.dwMask |= CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_PROTECTED | CFM_OFFSET |
                     CFM_SIZE;
    format.dwEffects &= ~(CFE_BOLD | CFE_ITALIC | CFE_UNDERLINE | CFE_STRIKEOUT | CFE_PROTECTED);
    if (attributes & Bold) format.dwEffects |= CFE_BOLD;
    if (attributes & Italic) format.dwEffects |= CFE_ITALIC;
    if (attributes & Underline) format.dwEffects |= CFE_UNDERLINE;
    if (attributes & StrikeOut) format.dwEffects |= CFE_STRIKEOUT;
    if (attributes & Protected) format.dwEffects |= CFE_PROTECTED;

    const LONG height = format.yHeight;
    format.yOffset = 0;
    if (attributes & Subscript) {
        format.yOffset -= height / 3;
        format.yHeight /= 2;
    }
    if (attributes & Superscript) {
        format.yOffset += height / 3;
        format.yHeight /= 2;
    }

    if (attributes & SetColour) {
        format.dwMask |= CFM_COLOR;
        format.dwEffects &= ~CFE_AUTOCOLOR;
        format.crTextColor = RGB(attributes & Red ? 255 : 0, attributes & Green ? 255 : 0,
                                 attributes & Blue ? 255 : 0);
    } else {
        format.dwMask &= ~CFM_COLOR;  // the text keeps the colour it has
    }
    return format;
}

// The control's text object model, through which its undo recording can be
// held off where the control allows that.
class TextDocument {
public:
    explicit TextDocument(HWND workArea) {
        ComPtr<IRichEditOle> ole;
        SendMessageA(workArea, EM_GETOLEINTERFACE, 0, reinterpret_cast<LPARAM>(ole.out()));
        document_ = ole.query<ITextDocument>(textDocumentId);
    }

    // False (and recording goes on) where the control cannot do it.
    bool suspendUndo() { return document_ && SUCCEEDED(document_->Undo(tomSuspend, nullptr)); }
    void resumeUndo() { document_->Undo(tomResume, nullptr); }

    std::wstring text(int start, int end) {
        std::wstring text;
        ComPtr<ITextRange> range;
        if (!document_ || FAILED(document_->Range(start, end, range.out())) || !range) return text;
        BSTR characters = nullptr;
        if (SUCCEEDED(range->GetText(&characters)) && characters) {
            text.assign(characters, SysStringLen(characters));
            SysFreeString(characters);
        }
        return text;
    }

private:
    // The document interface's id; not every import library has it.
    static constexpr GUID textDocumentId = {
        0x8CC497C0, 0xA1DF, 0x11CE, {0x80, 0x98, 0x00, 0xAA, 0x00, 0x47, 0xBE, 0x5D}};
    ComPtr<ITextDocument> document_;
};

CHARRANGE currentSelection(HWND workArea) {
    CHARRANGE range = {};
    SendMessageA(workArea, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
    return range;
}

// Without a chosen font the work area shows this size, in this face where
// the system has it, else in the first scalable fixed-pitch face it offers.
constexpr int defaultPoints = 10;
constexpr const char* preferredFace = "Courier New";

struct FixedFaces {
    std::string preferred;
    std::string other;
};

int CALLBACK collectFixedFace(const LOGFONTA* font, const TEXTMETRICA*, DWORD type, LPARAM found) {
    auto& faces = *reinterpret_cast<FixedFaces*>(found);
    // Vertical faces (named with "@") and bitmap faces are no use at any size.
    const bool fixed = (font->lfPitchAndFamily & 0x3) == FIXED_PITCH;
    if (!fixed || !(type & TRUETYPE_FONTTYPE) || font->lfFaceName[0] == '@') return 1;
    if (std::strcmp(font->lfFaceName, preferredFace) == 0) {
        faces.preferred = font->lfFaceName;
        return 0;
    }
    if (faces.other.empty()) faces.other = font->lfFaceName;
    return 1;
}

void setSelectionFormat(HWND workArea, TextAttributes attributes) {
    CHARFORMATA format = formatFor(workArea, attributes);
    SendMessageA(workArea, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
}

}  // namespace

DWORD CALLBACK readFromBytes(DWORD_PTR cookie, LPBYTE buffer, LONG size, LONG* done) {
    auto* source = reinterpret_cast<MemoryBytes*>(cookie);
    const std::size_t n = std::min(static_cast<std::size_t>(std::max(size, 0L)), source->bytes.size() - source->at);
    std::memcpy(buffer, source->bytes.data() + source->at, n);
    source->at += n;
    *done = static_cast<LONG>(n);
    return 0;
}

LOGFONTA storedFont(const SettingsStore& settings) {
    LOGFONTA font = {};
    const std::span<const std::uint8_t> block = settings.readBinary(setting::Font);
    if (block.size() == sizeof font) std::memcpy(&font, block.data(), sizeof font);
    return font;
}

LOGFONTA forFontDialog(LOGFONTA record) {
    record.lfHeight = MulDiv(record.lfHeight, screenDpi(), Scale::baseDpi);
    record.lfWidth = MulDiv(record.lfWidth, screenDpi(), Scale::baseDpi);
    return record;
}

LOGFONTA fromFontDialog(LOGFONTA chosen) {
    chosen.lfHeight = MulDiv(chosen.lfHeight, Scale::baseDpi, screenDpi());
    chosen.lfWidth = MulDiv(chosen.lfWidth, Scale::baseDpi, screenDpi());
    return chosen;
}

LOGFONTA defaultFont(HWND workArea) {
    LOGFONTA font = {};
    const WindowDC dc(workArea);
    const HDC context = dc.get();
    // Looked for once: the font is applied again after every paste.
    static const std::string face = [context] {
        FixedFaces faces;
        LOGFONTA all = {};
        all.lfCharSet = DEFAULT_CHARSET;
        EnumFontFamiliesExA(context, &all, collectFixedFace, reinterpret_cast<LPARAM>(&faces), 0);
        return faces.preferred.empty() ? faces.other : faces.preferred;
    }();
    if (!face.empty()) {
        std::strncpy(font.lfFaceName, face.c_str(), LF_FACESIZE - 1);
        font.lfHeight = -MulDiv(defaultPoints, Scale::baseDpi, 72);
        font.lfWeight = FW_NORMAL;
        // The system's own character set, as for the text the control holds.
        font.lfCharSet = DEFAULT_CHARSET;
        font.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
    }
    return font;
}

LOGFONTA currentFont(HWND workArea) {
    CHARFORMATA format = {};
    format.cbSize = sizeof format;
    SendMessageA(workArea, EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
    LOGFONTA font = {};
    // A negative height asks for the character height, which is the size the format holds.
    font.lfHeight = -MulDiv(static_cast<int>(format.yHeight), Scale::baseDpi, 1440);
    font.lfWeight = FW_NORMAL;
    font.lfItalic = (format.dwEffects & CFE_ITALIC) ? TRUE : FALSE;
    font.lfCharSet = format.bCharSet;
    font.lfPitchAndFamily = format.bPitchAndFamily;
    std::memcpy(font.lfFaceName, format.szFaceName, sizeof font.lfFaceName);
    font.lfFaceName[LF_FACESIZE - 1] = '\0';
    return font;
}

void applyFont(HWND workArea, const LOGFONTA* chosen) {
    const LOGFONTA fallback = chosen && chosen->lfHeight != 0 ? LOGFONTA{} : defaultFont(workArea);
    const LOGFONTA* font = chosen && chosen->lfHeight != 0 ? chosen : &fallback;
    if (font->lfHeight == 0) return;
    CHARFORMATA format = {};
    format.cbSize = sizeof format;
    // The weight is not applied: work area text is never bold.
    format.dwMask = CFM_FACE | CFM_SIZE | CFM_CHARSET | CFM_BOLD | CFM_ITALIC;
    format.dwEffects = font->lfItalic ? CFE_ITALIC : 0;
    // A record's height is negative when it gives the character height (as
    // the font dialog's do) and positive when it gives the cell height; the
    // control takes a positive size either way.
    format.yHeight = MulDiv(1440, std::abs(font->lfHeight), Scale::baseDpi);
    format.bCharSet = font->lfCharSet;
    format.bPitchAndFamily = font->lfPitchAndFamily;
    std::memcpy(format.szFaceName, font->lfFaceName, sizeof format.szFaceName);
    // Not an edit of the user's: undo must not take the font away again
    // (after a paste, the first Escape undoes the paste).
    TextDocument document(workArea);
    const bool suspended = document.suspendUndo();
    SendMessageA(workArea, EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&format));
    // Text written later starts from the default format: it takes the font too.
    SendMessageA(workArea, EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
    if (suspended) document.resumeUndo();
}

std::wstring wideTextRange(HWND workArea, int start, int end) {
    if (end <= start) return L"";
    TextDocument document(workArea);
    return document.text(start, end);
}

std::wstring wideText(std::string_view text) {
    std::wstring wide(text.size(), L'\0');
    if (text.empty()) return wide;
    const int n = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                                      static_cast<int>(wide.size()));
    wide.resize(static_cast<std::size_t>(std::max(n, 0)));
    return wide;
}

int firstForeignCharacter(std::wstring_view text) {
    if (text.empty()) return -1;
    BOOL lost = FALSE;
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.data(), static_cast<int>(text.size()), nullptr, 0,
                        nullptr, &lost);
    if (!lost) return -1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char converted[8];
        lost = FALSE;
        const int n = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, &text[i], 1, converted, sizeof converted,
                                          nullptr, &lost);
        if (lost || n != 1) return static_cast<int>(i);
    }
    return -1;
}

std::string singleByteText(std::wstring_view characters, int firstForeign) {
    std::string text(characters.size(), '?');
    if (firstForeign < 0) {
        WideCharToMultiByte(CP_ACP, 0, characters.data(), static_cast<int>(characters.size()), text.data(),
                            static_cast<int>(text.size()), nullptr, nullptr);
        return text;
    }
    for (std::size_t i = 0; i < characters.size(); ++i) {
        char converted[8];
        BOOL lost = FALSE;
        if (WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, &characters[i], 1, converted, sizeof converted,
                                nullptr, &lost) == 1 && !lost) {
            text[i] = converted[0];
        }
    }
    return text;
}

int replaceRange(HWND workArea, std::string_view text, TextAttributes attributes, int start, int end) {
    return replaceRange(workArea, wideText(text), attributes, start, end);
}

int replaceRange(HWND workArea, std::wstring_view text, TextAttributes attributes, int start, int end) {
    const WPARAM undoable = (attributes & textAttribute::Undoable) ? TRUE : FALSE;
    if (text.empty()) {
        if (end != 0) {
            SendMessageW(workArea, EM_SETSEL, start, end);
            SendMessageW(workArea, EM_REPLACESEL, undoable, reinterpret_cast<LPARAM>(L""));
        }
        return 0;
    }
    const std::wstring written(text);
    SendMessageW(workArea, EM_HIDESELECTION, TRUE, 0);
    // The control records a format change on a range as an undo step of its
    // own. A range is therefore replaced first and its new text formatted with
    // the recording held off: one step, after which undo brings back the old
    // text in its old format. At an insertion point the format only sets how
    // the next text is written, which records nothing.
    if (end != 0 && end != start) {
        TextDocument document(workArea);
        if (document.suspendUndo()) {
            document.resumeUndo();
            SendMessageW(workArea, EM_SETSEL, start, end);
            SendMessageW(workArea, EM_REPLACESEL, undoable, reinterpret_cast<LPARAM>(written.c_str()));
            const int after = start + static_cast<int>(written.size());
            SendMessageW(workArea, EM_SETSEL, start, after);
            document.suspendUndo();
            setSelectionFormat(workArea, attributes);
            document.resumeUndo();
            // Collapses the selection onto its end, the caret's place, without
            // the walk from the top that an offset costs the control.
            SendMessageW(workArea, EM_SETSEL, static_cast<WPARAM>(-1), 0);
            SendMessageW(workArea, EM_HIDESELECTION, FALSE, 0);
            return static_cast<int>(written.size());
        }
    }
    if (end != 0) {
        SendMessageW(workArea, EM_SETSEL, start, end);
    } else {
        placeCaret(workArea, start);
    }
    setSelectionFormat(workArea, attributes);
    SendMessageW(workArea, EM_HIDESELECTION, FALSE, 0);
    SendMessageW(workArea, EM_REPLACESEL, undoable, reinterpret_cast<LPARAM>(written.c_str()));
    return static_cast<int>(written.size());
}

void appendText(RichTextPiece& piece, std::string_view text, TextAttributes colour) {
    static_assert(sizeof(wchar_t) == sizeof(char16_t));
    const std::wstring characters = wideText(text);
    piece.append(std::u16string_view(reinterpret_cast<const char16_t*>(characters.data()), characters.size()),
                 colour);
}

bool replaceRange(HWND workArea, const RichTextPiece& piece, int start, int end) {
    SendMessageW(workArea, EM_HIDESELECTION, TRUE, 0);
    if (end == start) {
        placeCaret(workArea, start);
        // Sets how the piece is written where nothing is replaced; records nothing.
        setSelectionFormat(workArea, textAttribute::SetColour);
    } else {
        SendMessageW(workArea, EM_SETSEL, start, end);
    }
    const std::string rtf = piece.text();
    MemoryBytes source = {rtf};
    EDITSTREAM stream = {reinterpret_cast<DWORD_PTR>(&source), 0, readFromBytes};
    SendMessageW(workArea, EM_STREAMIN, SF_RTF | SFF_SELECTION, reinterpret_cast<LPARAM>(&stream));
    SendMessageW(workArea, EM_HIDESELECTION, FALSE, 0);
    return stream.dwError == 0;
}

void setCaret(HWND workArea, int start, int end) {
    SendMessageA(workArea, EM_SETSEL, start, end != 0 ? end : start);
}

void placeCaret(HWND workArea, int at) {
    CHARRANGE current = currentSelection(workArea);
    if (current.cpMin == at && current.cpMax == at) return;
    if (current.cpMax == at) {
        // Collapses onto the moving end, which is the far one after a
        // selection set from left to right.
        SendMessageA(workArea, EM_SETSEL, static_cast<WPARAM>(-1), 0);
        current = currentSelection(workArea);
        if (current.cpMin == at && current.cpMax == at) return;
    }
    SendMessageA(workArea, EM_SETSEL, at, at);
}

bool selectionHasFormat(HWND workArea, TextAttributes attributes) {
    const CHARFORMATA wanted = formatFor(workArea, attributes);
    CHARFORMATA found = {};
    found.cbSize = sizeof found;
    SendMessageA(workArea, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&found));
    // Each attribute the format sets must be one and the same over the selection.
    if ((found.dwMask & wanted.dwMask) != wanted.dwMask) return false;
    if ((found.dwEffects ^ wanted.dwEffects) & wanted.dwMask & CFM_EFFECTS) return false;
    const DWORD mask = wanted.dwMask;
    if ((mask & CFM_COLOR) && !(wanted.dwEffects & CFE_AUTOCOLOR) && found.crTextColor != wanted.crTextColor)
        return false;
    if ((mask & CFM_SIZE) && found.yHeight != wanted.yHeight) return false;
    if ((mask & CFM_OFFSET) && found.yOffset != wanted.yOffset) return false;
    if ((mask & CFM_CHARSET) && found.bCharSet != wanted.bCharSet) return false;
    if ((mask & CFM_FACE) && std::strncmp(found.szFaceName, wanted.szFaceName, LF_FACESIZE) != 0) return false;
    return true;
}

void formatRange(HWND workArea, TextAttributes attributes, int start, int end) {
    SendMessageA(workArea, EM_HIDESELECTION, TRUE, 0);
    const CHARRANGE current = currentSelection(workArea);
    if (current.cpMin != start || current.cpMax != end) SendMessageA(workArea, EM_SETSEL, start, end);
    setSelectionFormat(workArea, attributes);
    placeCaret(workArea, end);
    SendMessageA(workArea, EM_HIDESELECTION, FALSE, 0);
}

}  // namespace kalko
