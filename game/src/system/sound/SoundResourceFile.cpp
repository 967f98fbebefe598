#include "system/sound/SoundResourceFile.h"

#include "resource/resources/BinaryResource.h"
#include "resource/FileSystem.h"
#include "resource/ResourceManager.h"
#include "system/logging/Log.h"

namespace jqv {
namespace {

// Sounds stream from their file, so only the file's presence is asked of the resource manager;
// the path is the package path, as for every sound the package holds.
std::string findSoundFile(const std::string& prefix, const MultiID& id, const std::string& extension)
{
    const std::string path = prefix + id.toString() + extension;
    if (!ResourceManager::isExist<BinaryResource>(path)) {
        log::push(log::Sound, log::Error, "SoundManager : not found resource [%s]", path.c_str());
        return std::string();
    }
    return FileSystem::GetPackageRootPath() + FileSystem::NormalizePath(path);
}

} // namespace

std::string findBackgroundMusicFile(const MultiID& id)
{
    return findSoundFile("sound/bgm/", id, ".mp3");
}

std::string findSoundEffectFile(const MultiID& id)
{
    return findSoundFile("sound/se/", id, ".wav");
}

} // namespace jqv
