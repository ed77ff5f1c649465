/*
 * Checks the keypads' contents: the keys in each row, their look, and the action each carries.
 * keypadRows builds the rows for a category and gives nothing for a category that is not a keypad;
 * keypadKey finds a key again from the text on its button. The decimal and group marks are global
 * state that is read when the rows are built, so tests that swap the marks reset them before they
 * end. Whole rows are reduced to short texts to make them easy to compare.
 */
#include "app/panels/keypads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expr/category_lookup.h"
#include "base/scanner.h"

namespace kalko {
namespace {

// The captions of a keypad, a row per text, keys joined by "|" (a glyph
// key's caption is empty).
std::vector<std::string> captionRows(const KeypadRows& rows) {
    std::vector<std::string> out;
    for (const auto& row : rows) {
        std::string line;
        for (const KeySpec& key : row) {
            // A glyph key adds nothing to the line, so an empty line does not mean that this is
            // the first key; the address test settles that. Six glyph keys therefore give "|||||",
            // and the Basic keypad's last row ends with a bar because of its Enter key.
            if (!line.empty() || &key != &row.front()) line += '|';
            // The caption is what stands before ": ". If there is none, find gives npos and the
            // whole text is taken, as for "7".
            line += key.text.substr(0, key.text.find(": "));
        }
        out.push_back(line);
    }
    return out;
}

// One text per keypad row, holding either captions joined by bars or action letters, depending on
// the test that uses it.
struct KeypadCase {
    const char* path;
    std::vector<std::string> rows;
};

TEST(Keypads, RowsOfTheSevenKeypads) {
    const KeypadCase cases[] = {
        {"Keypads.Basic", {"7|8|9|(|)|;", "4|5|6|+|-|,", "1|2|3|*|/|!", "0|.|e|^|%|"}},
        {"Keypads.Editing", {"|||||"}},
        {"Keypads.Hexadecimal", {"16'|'16|(|)|;", "C|D|E|F|+|-", "8|9|A|B|*|/", "4|5|6|7|.|,", "0|1|2|3|@|"}},
        {"Keypads.Numeric Bases", {"2'|8'|16'|'", "'2|'8|'16|10"}},
        {"Keypads.Octal", {"8'|'8|e|(|)|;", "5|6|7|+|-|,", "2|3|4|*|/|!", "0|1|.|^|%|"}},
        {"Keypads.Punctuation", {"+|-|*|/|^|**", "%|!|'|.|,|;", "(|)|e|@|->| "}},
        {"Keypads.Thirty-six digits", {"0|1|2|3|4|5", "6|7|8|9|A|B", "C|D|E|F|G|H", "I|J|K|L|M|N", "O|P|Q|R|S|T",
                                       "U|V|W|X|Y|Z"}},
    };
    for (const KeypadCase& c : cases) {
        SCOPED_TRACE(c.path);
        const auto rows = keypadRows(findCategory(c.path));
        ASSERT_TRUE(rows);
        EXPECT_EQ(captionRows(*rows), c.rows);
    }
}

TEST(Keypads, OnlyTheSevenKeypadsHaveKeys) {
    // The parent category "Keypads" has no keys itself, and a null category is accepted and gives
    // nothing too.
    for (const char* path : {"Keypads", "Units.L.Length", "Functions.Bit-level.Basic", ""}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(keypadRows(findCategory(path)));
    }
    EXPECT_FALSE(keypadRows(nullptr));
}

TEST(Keypads, KeyKinds) {
    const KeySpec digit = {"7", keyFlag::Repeating, 0, 0xFF7F00, noColour, nullptr};
    const KeySpec letter = {"Z", keyFlag::Repeating, 0, 0xFF7F00, noColour, nullptr};
    const KeySpec power = {"**: Alternate power operator", 0, 0, 0x007F00, noColour, nullptr};
    const KeySpec convert = {"->: Unit conversion operator", 0, 0, 0x007F00, noColour, nullptr};
    const KeySpec space = {" : Space", 0, 0, 0x007F00, noColour, nullptr};
    EXPECT_EQ(characterKey('7'), digit);
    EXPECT_EQ(characterKey('Z'), letter);
    // The argument is a code and not always the character typed: the two-character operators **
    // and -> are asked for as p and c. Capital letters are digits, so C is a digit key while c is
    // the conversion operator.
    EXPECT_EQ(characterKey('p'), power);
    EXPECT_EQ(characterKey('c'), convert);
    EXPECT_EQ(characterKey(' '), space);
    EXPECT_EQ(characterKey('@')->text, "@: Alternate exponential mark (for base > 14)");
    EXPECT_EQ(characterKey('e')->text, "e: Exponential mark");
    for (const char c : {'x', 'z', '=', '\0'}) EXPECT_FALSE(characterKey(c)) << c;
}

TEST(Keypads, NamedKeys) {
    const auto basic = keypadRows(&categories::keypadsBasic);
    // Named keys carry an empty caption, a shape and an explicit action. The Editing keypad ends
    // with the very same key, so both keypads are compared with this one value.
    const KeySpec enter = {": Enter (evaluate)", 0, 0, 0x00007F, noColour, &Shape::enterArrow, KeyAction::Enter};
    EXPECT_EQ(basic->at(3).back(), enter);

    const auto editing = keypadRows(&categories::keypadsEditing);
    const std::vector<KeySpec> editingKeys = {
        {": Erase previous character", keyFlag::Repeating, 0, 0x00007F, noColour, &Shape::leftArrow,
         KeyAction::ErasePrevious},
        {": Erase next character", keyFlag::Repeating, 0, 0x00007F, noColour, &Shape::rightArrow,
         KeyAction::EraseNext},
        {": Clear the work area", 0, 0, 0x00007F, noColour, &Shape::clearSign, KeyAction::Clear},
        {": Undo last edit", keyFlag::InvertedText, 0, 0x00007F, noColour, &Shape::undoArrow, KeyAction::Undo},
        {": Redo last undone", keyFlag::InvertedText, 0, 0x00007F, noColour, &Shape::redoArrow, KeyAction::Redo},
        enter,
    };
    EXPECT_EQ(editing->at(0), editingKeys);

    const auto hexadecimal = keypadRows(&categories::keypadsHexadecimal);
    // No action is given here, so the prefix key has the default one and types its caption. The
    // output key beside it sets the line's base instead. Both are one unit wider than in the Octal
    // keypad, where the same two kinds have width 0.
    EXPECT_EQ(hexadecimal->at(0)[0], (KeySpec{"16': Base 16 prefix", 0, 1, 0x007F7F, 0, nullptr}));
    EXPECT_EQ(hexadecimal->at(0)[1],
              (KeySpec{"'16: Output in base 16", 0, 1, 0x007F7F, noColour, nullptr, KeyAction::OutputBase}));

    const auto octal = keypadRows(&categories::keypadsOctal);
    EXPECT_EQ(octal->at(0)[0], (KeySpec{"8': Base 8 prefix", 0, 0, 0x007F7F, 0, nullptr}));
    EXPECT_EQ(octal->at(0)[1],
              (KeySpec{"'8: Output in base 8", 0, 0, 0x007F7F, noColour, nullptr, KeyAction::OutputBase}));

    const auto bases = keypadRows(&categories::keypadsNumericBases);
    for (const auto& row : *bases) {
        for (const KeySpec& key : row) {
            SCOPED_TRACE(key.text);
            EXPECT_EQ(key.face, 0x007F7Fu);
            EXPECT_EQ(key.widthUnits, 1);
            // The row is told apart by its address, which works because both loops go by
            // reference. Only the first row, with the prefixes and the base mark, has black text.
            EXPECT_EQ(key.textColour, &row == &bases->front() ? black : noColour);
        }
    }
    EXPECT_EQ(bases->at(0)[3].text, "': Numeric base mark");
    EXPECT_EQ(bases->at(1)[3].text, "10: Reset output to default base 10");
}

TEST(Keypads, MarkKeysShowTheCurrentMarks) {
    auto basic = keypadRows(&categories::keypadsBasic);
    EXPECT_EQ(basic->at(1).back().text, ",: Group mark");
    EXPECT_EQ(basic->at(3)[1].text, ".: Decimal mark");

    swapDecimalMarks(true, false);
    basic = keypadRows(&categories::keypadsBasic);
    const auto punctuation = keypadRows(&categories::keypadsPunctuation);
    // The rows keep the texts they were built with, so the marks can be reset before the
    // comparisons. A failed expectation then cannot leave swapped marks to later tests.
    resetMarks();
    EXPECT_EQ(basic->at(1).back().text, ".: Group mark");
    EXPECT_EQ(basic->at(3)[1].text, ",: Decimal mark");
    EXPECT_EQ(punctuation->at(1)[3].text, ",: Decimal mark");
    EXPECT_EQ(punctuation->at(1)[4].text, ".: Group mark");
}

// One letter per key: T types its caption, < and > erase the character
// before and after the caret, C clears, U and R undo and redo, E is Enter;
// P puts a base prefix and M the base mark in front of the selection, O sets
// the line's output base and D removes it.
std::vector<std::string> actionRows(const KeypadRows& rows) {
    std::vector<std::string> out;
    for (const auto& row : rows) {
        std::string& line = out.emplace_back();
        // The action's numeric value picks the letter, so this string must follow the order of
        // KeyAction: 0 is T for typing, 6 is E for Enter, 10 is D. An action inserted in the
        // middle needs its letter at the same place.
        for (const KeySpec& key : row) line += "T<>CUREPMOD"[static_cast<int>(key.action)];
    }
    return out;
}

// The actions as the keys' captions and glyphs gave them before each key
// carried its own: a prefix key types in the Hexadecimal and Octal keypads
// and goes in front of the selection in the Numeric Bases keypad.
TEST(Keypads, EveryKeyCarriesItsAction) {
    const std::vector<std::string> sixTyped(6, "TTTTTT");
    const KeypadCase cases[] = {
        {"Keypads.Basic", {"TTTTTT", "TTTTTT", "TTTTTT", "TTTTTE"}},
        {"Keypads.Editing", {"<>CURE"}},
        {"Keypads.Hexadecimal", {"TOTTT", "TTTTTT", "TTTTTT", "TTTTTT", "TTTTTE"}},
        {"Keypads.Numeric Bases", {"PPPM", "OOOD"}},
        {"Keypads.Octal", {"TOTTTT", "TTTTTT", "TTTTTT", "TTTTTE"}},
        {"Keypads.Punctuation", {"TTTTTT", "TTTTTT", "TTTTTT"}},
        {"Keypads.Thirty-six digits", sixTyped},
    };
    // Swapping the marks changes the text of the mark keys but must change no action, and the
    // lookup by text has to find those keys under their new text. Hence both settings are run over
    // the same expected letters.
    for (const bool comma : {false, true}) {
        swapDecimalMarks(comma, false);
        for (const KeypadCase& c : cases) {
            SCOPED_TRACE(std::string(c.path) + (comma ? " comma" : ""));
            const Category* keypad = findCategory(c.path);
            const auto rows = keypadRows(keypad);
            ASSERT_TRUE(rows);
            EXPECT_EQ(actionRows(*rows), c.rows);
            // A click finds its key by the button's text.
            for (const auto& row : *rows)
                for (const KeySpec& key : row) EXPECT_EQ(keypadKey(keypad, key.text), key) << key.text;
        }
    }
    resetMarks();
    // The lookup wants the exact text within the given keypad: the digit's text is just "7", and
    // the base prefix belongs to other keypads. A category without keys finds nothing.
    EXPECT_FALSE(keypadKey(&categories::keypadsBasic, "7: Seven"));
    EXPECT_FALSE(keypadKey(&categories::keypadsBasic, "16': Base 16 prefix"));
    EXPECT_FALSE(keypadKey(findCategory("Units.L.Length"), "m: Metre"));
}

}  // namespace
}  // namespace kalko
