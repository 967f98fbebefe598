/*
 * Builds a storage path from a prefix, the id's text and an extension, and asks the resource
 * manager for it to learn the real file path. The music and effect versions differ only in
 * resource type, folder and extension.
 */
#include "system/sound/SoundResourceFile.h"

#include "base/logging/Log.h"
#include "resource/ResourceManager.h"
#include "resource/resources/BackgroundMusicResource.h"
#include "resource/resources/SoundEffectResource.h"

namespace jqv {
namespace {

// Sounds stream from their file, so the resource only tells where the storage keeps it.
template <class SoundResource>
std::string findSoundFile(const std::string& prefix, const MultiID& id, const std::string& extension)
{
    const std::string path = prefix + id.toString() + extension;
    const std::shared_ptr<SoundResource> pResource = ResourceManager::loadBlockWait<SoundResource>(path);
    if (!pResource) {
        log::push(log::Sound, log::Error, "SoundManager : not found resource [%s]", path.c_str());
        return std::string();
    }
    // The resource's own path is returned, not the asked one, since the two may differ in
    // extension.
    return pResource->getFullPath();
}

} // namespace

std::string findBackgroundMusicFile(const MultiID& id)
{
    return findSoundFile<BackgroundMusicResource>("sound/bgm/", id, ".mp3");
}

std::string findSoundEffectFile(const MultiID& id)
{
    return findSoundFile<SoundEffectResource>("sound/se/", id, ".wav");
}

} // namespace jqv
