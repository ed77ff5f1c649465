// kalko-help SOURCES OUTPUT: writes the help pages, the help compiler's
// project and the style sheet into OUTPUT, from the guide sources in
// SOURCES and the catalogue tables. Every example is evaluated by the
// engine; any that does not give the result printed beside it, a link that
// leads nowhere or a name without a page is reported, and the exit status
// is then 1.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "expr/engine.h"
#include "help_site.h"

int main(int argc, char** argv) {
    kalko::initEngine();
    if (argc != 3) {
        std::fputs("usage: kalko-help SOURCES OUTPUT\n", stderr);
        return 2;
    }
    const std::filesystem::path sources = argv[1];
    kalko::help::Site site(argv[2]);

    std::ifstream style(sources / "kalko2.css", std::ios::binary);
    std::stringstream css;
    css << style.rdbuf();
    if (!style) site.problem("no style sheet in " + sources.string());
    site.writeFile("kalko2.css", css.str());

    kalko::help::writeGuide(site, sources);
    kalko::help::writeErrorPage(site);
    kalko::help::writeFunctionPages(site);
    kalko::help::writeUnitPages(site);
    kalko::help::writeCategoryPages(site);
    kalko::help::writeIndexPage(site);
    kalko::help::writeProject(site);
    kalko::help::checkSite(site);

    for (const std::string& problem : site.problems()) std::fprintf(stderr, "kalko-help: %s\n", problem.c_str());
    std::printf("kalko-help: %zu files, %zu index entries, %zu problems\n", site.files().size(),
                site.keywords().size(), site.problems().size());
    return site.problems().empty() ? 0 : 1;
}
