/*
 * Walks the category tree from the root, one caption per step, comparing only the children of the
 * node reached so far.
 */
#include "expr/category_lookup.h"

namespace kalko {

const Category* findCategory(std::string_view path) {
    if (path.empty()) return &noCategory;
    const Category* node = &rootCategory;
    for (;;) {
        const std::size_t dot = path.find('.');
        // With no dot left, substr takes the whole rest as the last segment.
        const std::string_view segment = path.substr(0, dot);
        const Category* child = node->firstChild;
        while (child != nullptr && child->caption != segment) child = child->next;
        if (child == nullptr) return &noCategory;
        if (dot == std::string_view::npos) return child;
        node = child;
        path.remove_prefix(dot + 1);
    }
}

}  // namespace kalko
