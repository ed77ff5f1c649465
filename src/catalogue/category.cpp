/*
 * Climbs the parent links of the category tree to build dotted names and to test ancestry,
 * treating the root as absent so that callers see a top category as having no parent.
 */
#include "catalogue/category.h"

namespace kalko {

std::string categoryPath(const Category& node) {
    std::string path = node.caption ? node.caption : "";
    if (node.parent && node.parent != &rootCategory) path = categoryPath(*node.parent) + "." + path;
    return path;
}

bool isWithin(const Category* node, const Category* ancestor) {
    for (; node && node != &rootCategory; node = node->parent) {
        if (node == ancestor) return true;
    }
    return false;
}

const Category* firstTopCategory() { return rootCategory.firstChild; }

const Category* categoryParent(const Category& node) {
    return node.parent == &rootCategory ? nullptr : node.parent;
}

}  // namespace kalko
