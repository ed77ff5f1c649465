/*
 * Checks how a help topic becomes two targets, one for the help viewer and one HTML page on disk,
 * and how a registered browser command is split to open that page. The viewer topic is the program
 * folder joined with the topic as given. The page is the topic's inner path under the "Kalko2
 * Help" folder, with backslashes and without a window suffix such as ">popup".
 */
#include "app/help/help_topic.h"

#include <gtest/gtest.h>

namespace kalko {
namespace {

TEST(HelpTopic, TheHelpFileByItsFullPathAndThePageBesideIt) {
    const HelpTarget file = locateHelpTopic("C:\\Programs\\Kalko", helpFileTopic);
    EXPECT_EQ(file.viewerTopic, "C:\\Programs\\Kalko\\Kalko2.chm");
    EXPECT_EQ(file.page, "C:\\Programs\\Kalko\\Kalko2 Help\\guide\\index.html");

    const HelpTarget online = locateHelpTopic("C:\\Programs\\Kalko", onlineHelpTopic);
    EXPECT_EQ(online.viewerTopic, "C:\\Programs\\Kalko\\Kalko2.chm::/appendices/online.html>popup");
    EXPECT_EQ(online.page, "C:\\Programs\\Kalko\\Kalko2 Help\\appendices\\online.html");

    EXPECT_EQ(locateHelpTopic("D:\\k", "Kalko2.chm::/functions/sqrt.html").page,
              "D:\\k\\Kalko2 Help\\functions\\sqrt.html");
}

TEST(HelpTopic, ATopicThatLeavesTheHelpGivesNothing) {
    // Both targets stay empty unless the topic names this help file exactly and, after "::/", a
    // path whose parts are neither empty nor "..". A drive or a blank in the path is refused as
    // well.
    for (const char* topic : {"", "Other.chm", "Kalko2.chm::", "Kalko2.chm::/", "Kalko2.chm::/../x.html",
                              "Kalko2.chm::/guide/../../x.html", "Kalko2.chm::/a//b.html",
                              "Kalko2.chm::/C:\\x.html", "Kalko2.chmx", "Kalko2.chm::/a b.html"}) {
        SCOPED_TRACE(topic);
        const HelpTarget target = locateHelpTopic("C:\\Kalko", topic);
        EXPECT_EQ(target.viewerTopic, "");
        EXPECT_EQ(target.page, "");
    }
    EXPECT_EQ(locateHelpTopic("", helpFileTopic).viewerTopic, "");
}

TEST(HelpTopic, TheRegisteredBrowserCommandTakesThePage) {
    struct Case {
        const char* registered;
        const char* program;
        const char* parameters;
    };
    const Case cases[] = {
        {"\"C:\\windows\\system32\\winebrowser.exe\" \"%1\"", "C:\\windows\\system32\\winebrowser.exe",
         "\"C:\\K\\a b.html\""},
        {"\"C:\\Program Files\\Browser\\browser.exe\" -osint -url \"%1\"",
         "C:\\Program Files\\Browser\\browser.exe", "-osint -url \"C:\\K\\a b.html\""},
        {"C:\\browser.exe %L", "C:\\browser.exe", "C:\\K\\a b.html"},
        {"C:\\browser.exe", "C:\\browser.exe", "\"C:\\K\\a b.html\""},
        {"  \"C:\\b.exe\"", "C:\\b.exe", "\"C:\\K\\a b.html\""},
        {"", "", ""},
        {"\"C:\\unclosed.exe %1", "", ""},
    };
    // The page replaces %1 or %L just where it stands, so quotes come from the registered text.
    // Without a placeholder the page is appended in quotes of its own. An empty command or an
    // unclosed quote gives no program.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.registered);
        const BrowserCommand command = browserCommand(c.registered, "C:\\K\\a b.html");
        EXPECT_EQ(command.program, c.program);
        EXPECT_EQ(command.parameters, c.parameters);
    }
}

}  // namespace
}  // namespace kalko
