/*
 * Stores a music file's full path at construction and gives track names their Ogg extension.
 */
#include "resource/resources/BackgroundMusicResource.h"

#include "resource/FileSystem.h"
#include "resource/resources/SoundFilePath.h"

namespace jqv {

// Both arguments are moved into the base, so the path is built from its getters.
BackgroundMusicResource::BackgroundMusicResource(StorageType storageType, std::string name, std::string path)
    : Resource(storageType, std::move(name), std::move(path)),
      m_fullPath(soundFullPath(getStorageType(), getPath()))
{
}

// "theme.wav" becomes "theme.ogg".
std::string BackgroundMusicResource::createFilePath(const std::string& name)
{
    return FileSystem::RemoveFileExtention(name) + ".ogg";
}

} // namespace jqv
