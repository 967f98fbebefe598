#pragma once

#include <functional>
#include <string>

namespace jqv {

struct IconPath;

// The picture file of every item picture path looked up in this process: the path itself, its
// older-layout fallback, or none. A row scrolling back into view asks no storage again; the answers
// hold until the resource manager's file lists change.
class IconPictureCache {
public:
    // true when a storage holds the texture file, false when none does.
    using Lookup = std::function<bool(const std::string&)>;

    IconPictureCache() = delete;

    // The file to show for the path, empty when neither layout exists.
    static std::string resolve(const IconPath& path);
    // Puts another way of asking the storages in place and returns the one it replaces; an empty
    // lookup asks the resource manager.
    static Lookup replaceLookup(Lookup lookup);
};

} // namespace jqv
