/*
 * Finds the picture file for an IconPath and remembers the answer, even when there is none.
 * resolve() first drops the kept answers if the file list version has changed, then searches
 * storage only for a path it has not kept.
 */
#include "item/equipment/icon/IconPictureCache.h"

#include "item/equipment/icon/IconPath.h"
#include "resource/ResourceManager.h"
#include "resource/resources/TextureResource.h"

#include <unordered_map>
#include <utility>

namespace jqv {

namespace {

struct CacheState {
    // Picture path to the file found for it, empty for none.
    std::unordered_map<std::string, std::string> files;
    unsigned fileListVersion = 0;
    IconPictureCache::Lookup lookup;
};

CacheState& cacheState()
{
    static CacheState s_state;
    return s_state;
}

bool exists(const std::string& file)
{
    const IconPictureCache::Lookup& lookup = cacheState().lookup;
    return lookup ? lookup(file) : ResourceManager::isExist<TextureResource>(file);
}

std::string findFile(const IconPath& path, const std::string& first)
{
    if (exists(first)) {
        return first;
    }
    // For a path whose generator already is regenerateOldIconPath, this asks for the same name
    // again before giving up.
    std::string old = regenerateOldIconPath(path);
    return exists(old) ? old : std::string();
}

} // namespace

std::string IconPictureCache::resolve(const IconPath& path)
{
    CacheState& state = cacheState();
    const unsigned version = ResourceManager::getFileListVersion();
    // This has to precede the search, or a file added by a new list would stay hidden behind a
    // kept empty answer.
    if (state.fileListVersion != version) {
        state.files.clear();
        state.fileListVersion = version;
    }
    std::string first = path.generate();
    const auto found = state.files.find(first);
    if (found != state.files.end()) {
        return found->second;
    }
    // The search runs before first is moved into the map, since it still reads it.
    std::string file = findFile(path, first);
    state.files.emplace(std::move(first), file);
    return file;
}

IconPictureCache::Lookup IconPictureCache::replaceLookup(Lookup lookup)
{
    return std::exchange(cacheState().lookup, std::move(lookup));
}

} // namespace jqv
