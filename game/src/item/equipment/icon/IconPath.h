#pragma once

#include "item/category/ID.h"

#include <functional>
#include <string>

namespace jqv {

// Where an item picture lies; the generator turns the parts into the file path.
struct IconPath {
    std::string shortName;
    std::string idText;
    std::string variant;
    std::function<std::string(const IconPath&)> generator;

    // The generator's path, empty without a generator.
    std::string generate() const { return generator ? generator(*this) : std::string(); }
};

// The picture of an item of that category and icon id for that sex (0 male, 1 female).
IconPath getIconPath(int sex, int iconId, item::category::ID category);
// "icon/item/<short>_<id>/<short>_<id>[_<variant>]_icon.png"
std::string generateIconPath(const IconPath& path);
// "icon/item/<short>_<id>[_<variant>]_icon.png", the older layout some pictures still use.
std::string regenerateOldIconPath(const IconPath& path);
// "fusion/mat", "wpn", "eqp", or empty for any other or an unknown category.
std::string getCategoryShortName(item::category::ID category);

} // namespace jqv
