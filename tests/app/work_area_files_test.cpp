/*
 * Pins two path helpers: isRichTextName judges a name by its ending alone, and folderOf cuts a
 * path behind its last separator or drive colon.
 */
#include "app/work_area_files.h"

#include <gtest/gtest.h>

namespace kalko {
namespace {

TEST(WorkAreaFiles, RichTextByTheLastFourCharactersInAnyCase) {
    for (const char* name : {".\\WorkArea.rtf", "notes.RTF", "a.Rtf", ".rtf"}) EXPECT_TRUE(isRichTextName(name)) << name;
    for (const char* name : {"notes.rtf.bak", "notes.txt", "rtf", "notes.rtfx", "notes_rtf", ""})
        EXPECT_FALSE(isRichTextName(name)) << name;
}

TEST(WorkAreaFiles, FolderOfAPath) {
    EXPECT_EQ(folderOf(".\\WorkArea.rtf"), ".\\");
    EXPECT_EQ(folderOf("C:\\sheets\\notes.rtf"), "C:\\sheets\\");
    EXPECT_EQ(folderOf("C:notes.rtf"), "C:");
    EXPECT_EQ(folderOf("sheets/notes.txt"), "sheets/");
    // With nothing to cut at, the answer is the current folder, not an empty text.
    EXPECT_EQ(folderOf("notes.rtf"), ".");
}

}  // namespace
}  // namespace kalko
