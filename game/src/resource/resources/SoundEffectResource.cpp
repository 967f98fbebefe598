/*
 * Fixes the effect's full path once, at construction, from the storage and path.
 */
#include "resource/resources/SoundEffectResource.h"

#include "resource/FileSystem.h"
#include "resource/resources/SoundFilePath.h"

namespace jqv {

// The getters are read because path has already been moved into the base.
SoundEffectResource::SoundEffectResource(StorageType storageType, std::string name, std::string path)
    : Resource(storageType, std::move(name), std::move(path)),
      m_fullPath(soundFullPath(getStorageType(), getPath()))
{
}

std::string SoundEffectResource::createFilePath(const std::string& name)
{
    return FileSystem::RemoveFileExtention(name) + ".wav";
}

} // namespace jqv
