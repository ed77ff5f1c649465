/*
 * Holds the keypads as constant tables and turns them into rows of KeySpec on request. keypadRows
 * finds the table of a category and expands its rows in order, with characterKey making the keys
 * that are given as single characters. keypadKey expands the same rows again and searches them by
 * text, so a button's text is enough to get its action back. Nothing is kept between calls, so the
 * mark keys follow the scanner's current marks.
 */
#include "app/panels/keypads.h"

#include <span>
#include <string_view>

#include "base/scanner.h"

namespace kalko {

namespace {

// Red is in the low byte, as in a COLORREF: 0xFF7F00 is a blue and 0x00007F a dark red.
constexpr Colour digitFace = 0xFF7F00;
constexpr Colour operatorFace = 0x007F00;
constexpr Colour editFace = 0x00007F;
constexpr Colour baseFace = 0x007F7F;
constexpr Colour derived = noColour;

// A key with a text of its own rather than one made from a character.
struct NamedKey {
    // Caption, ": " and tooltip in one; a text that begins with ": " has an empty caption and
    // leaves the face to its glyph.
    const char* text;
    std::uint32_t flags;
    int widthUnits;
    Colour face;
    Colour textColour;
    const Shape::Glyph* glyph;
    KeyAction action;
};

using keyFlag::Repeating;
using keyFlag::InvertedText;
using enum KeyAction;

constexpr NamedKey enterKey      = {": Enter (evaluate)", 0, 0, editFace, derived, &Shape::enterArrow, Enter};
constexpr NamedKey erasePrevious = {": Erase previous character", Repeating, 0, editFace, derived, &Shape::leftArrow,
                                    ErasePrevious};
constexpr NamedKey eraseNext     = {": Erase next character", Repeating, 0, editFace, derived, &Shape::rightArrow,
                                    EraseNext};
constexpr NamedKey clearAll      = {": Clear the work area", 0, 0, editFace, derived, &Shape::clearSign, Clear};
constexpr NamedKey undoLast      = {": Undo last edit", InvertedText, 0, editFace, derived, &Shape::undoArrow, Undo};
constexpr NamedKey redoLast      = {": Redo last undone", InvertedText, 0, editFace, derived, &Shape::redoArrow, Redo};

// The base keys of the Numeric Bases keypad work on the line's base directive.
constexpr NamedKey prefix2   = {"2': Base 2 prefix", 0, 1, baseFace, black, nullptr, BasePrefix};
constexpr NamedKey prefix8   = {"8': Base 8 prefix", 0, 1, baseFace, black, nullptr, BasePrefix};
constexpr NamedKey prefix16  = {"16': Base 16 prefix", 0, 1, baseFace, black, nullptr, BasePrefix};
// The Punctuation keypad has a key with this same text that types the mark instead. The two are
// never in one keypad, so the search by text still finds the right action.
constexpr NamedKey baseMark  = {"': Numeric base mark", 0, 1, baseFace, black, nullptr, BaseMark};
constexpr NamedKey output2   = {"'2: Output in base 2", 0, 1, baseFace, derived, nullptr, OutputBase};
constexpr NamedKey output8   = {"'8: Output in base 8", 0, 1, baseFace, derived, nullptr, OutputBase};
constexpr NamedKey output16  = {"'16: Output in base 16", 0, 1, baseFace, derived, nullptr, OutputBase};
constexpr NamedKey output10  = {"10: Reset output to default base 10", 0, 1, baseFace, derived, nullptr, DefaultBase};
// In the Hexadecimal and Octal keypads a prefix is typed like any other key;
// only the output base works on the directive.
constexpr NamedKey hexadecimalPrefix16 = {"16': Base 16 prefix", 0, 1, baseFace, black, nullptr, Type};
// Width 0, not the 1 used in Hexadecimal, because four character keys share the row: six keys of 2
// units make 12.
constexpr NamedKey octalPrefix8 = {"8': Base 8 prefix", 0, 0, baseFace, black, nullptr, Type};
constexpr NamedKey octalOutput8 = {"'8: Output in base 8", 0, 0, baseFace, derived, nullptr, OutputBase};

// One row: named keys, then one key per character, then a closing key.
struct Row {
    std::span<const NamedKey* const> lead;
    std::string_view keys;
    const NamedKey* last = nullptr;
};

constexpr const NamedKey* editingKeys[] = {&erasePrevious, &eraseNext, &clearAll, &undoLast, &redoLast, &enterKey};
constexpr const NamedKey* hexadecimalBase[] = {&hexadecimalPrefix16, &output16};
constexpr const NamedKey* basePrefixes[] = {&prefix2, &prefix8, &prefix16, &baseMark};
constexpr const NamedKey* outputBases[] = {&output2, &output8, &output16, &output10};
constexpr const NamedKey* octalBase[] = {&octalPrefix8, &octalOutput8};

// Keypads do not pass through padRows, so a row has to come to twelve units by itself, a key
// taking its width plus 2: six keys of width 0 here, and 2 * 3 + 3 * 2 in the first hexadecimal
// row.
constexpr Row basicRows[] = {
    {{}, "789();"},
    {{}, "456+-,"},
    {{}, "123*/!"},
    {{}, "0.e^%", &enterKey},
};
constexpr Row editingRows[] = {
    {editingKeys, ""},
};
constexpr Row hexadecimalRows[] = {
    {hexadecimalBase, "();"},
    {{}, "CDEF+-"},
    {{}, "89AB*/"},
    {{}, "4567.,"},
    {{}, "0123@", &enterKey},
};
constexpr Row numericBasesRows[] = {
    {basePrefixes, ""},
    {outputBases, ""},
};
constexpr Row octalRows[] = {
    {octalBase, "e();"},
    {{}, "567+-,"},
    {{}, "234*/!"},
    {{}, "01.^%", &enterKey},
};
// The characters select keys and are not always their captions: p makes the ** key, c the -> key,
// the blank at the end the space key, and the point and comma the current marks.
constexpr Row punctuationRows[] = {
    {{}, "+-*/^p"},
    {{}, "%!'.,;"},
    {{}, "()e@c "},
};
constexpr Row thirtySixDigitsRows[] = {
    {{}, "012345"},
    {{}, "6789AB"},
    {{}, "CDEFGH"},
    {{}, "IJKLMN"},
    {{}, "OPQRST"},
    {{}, "UVWXYZ"},
};

struct Keypad {
    const Category* category;
    std::span<const Row> rows;
};

const Keypad keypads[] = {
    {&categories::keypadsBasic, basicRows},
    {&categories::keypadsEditing, editingRows},
    {&categories::keypadsHexadecimal, hexadecimalRows},
    {&categories::keypadsNumericBases, numericBasesRows},
    {&categories::keypadsOctal, octalRows},
    {&categories::keypadsPunctuation, punctuationRows},
    {&categories::keypadsThirtySixDigits, thirtySixDigitsRows},
};

struct OperatorKey {
    char character;
    const char* text;
};

// The decimal and group marks are not here: their keys show the current marks.
constexpr OperatorKey operatorKeys[] = {
    {' ', " : Space"},
    {'!', "!: Factorial operator"},
    {'%', "%: Percent operator"},
    {'\'', "': Numeric base mark"},
    {'(', "(: Begin list"},
    {')', "): End list"},
    {'*', "*: Multiplication operator"},
    {'+', "+: Addition operator"},
    {'-', "-: Subtraction operator"},
    {'/', "/: Division operator"},
    {';', ";: List item separator"},
    {'@', "@: Alternate exponential mark (for base > 14)"},
    {'^', "^: Power operator"},
    {'e', "e: Exponential mark"},
    {'p', "**: Alternate power operator"},
};

// The values are matched by position, so their order must follow the fields of KeySpec.
KeySpec keyOf(const NamedKey& key) {
    return {key.text, key.flags, key.widthUnits, key.face, key.textColour, key.glyph, key.action};
}

// The action stays at its default, Type, so the key types its caption: the conversion key sends -
// and then >.
KeySpec operatorKey(std::string text) { return {std::move(text), 0, 0, operatorFace, derived, nullptr}; }

}  // namespace

// Case matters: E is a digit key, while e is the exponential mark.
std::optional<KeySpec> characterKey(char c) {
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'))
        return KeySpec{std::string(1, c), Repeating, 0, digitFace, derived, nullptr};
    if (c == 'c') return operatorKey("->: Unit conversion operator");
    // With a comma as the decimal mark this gives ",: Decimal mark".
    if (c == '.') return operatorKey(markText(DecimalMark) + ": Decimal mark");
    if (c == ',') return operatorKey(markText(GroupMark) + ": Group mark");
    for (const OperatorKey& key : operatorKeys)
        if (key.character == c) return operatorKey(key.text);
    return std::nullopt;
}

std::optional<KeypadRows> keypadRows(const Category* category) {
    for (const Keypad& keypad : keypads) {
        if (keypad.category != category) continue;
        KeypadRows rows;
        for (const Row& row : keypad.rows) {
            // The reference holds only until the next emplace_back, which may move the rows, so it
            // must not be kept beyond this turn of the loop.
            std::vector<KeySpec>& keys = rows.emplace_back();
            for (const NamedKey* key : row.lead) keys.push_back(keyOf(*key));
            // A character without a key adds nothing, so a wrong one in a table shortens its row
            // without any error.
            for (const char c : row.keys)
                if (auto key = characterKey(c)) keys.push_back(std::move(*key));
            if (row.last) keys.push_back(keyOf(*row.last));
        }
        return rows;
    }
    return std::nullopt;
}

// The key is returned as a copy, because the rows it comes from end with the call.
std::optional<KeySpec> keypadKey(const Category* category, std::string_view text) {
    if (const auto rows = keypadRows(category)) {
        for (const std::vector<KeySpec>& keys : *rows)
            for (const KeySpec& key : keys)
                if (key.text == text) return key;
    }
    return std::nullopt;
}

}  // namespace kalko
