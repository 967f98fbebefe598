/*
 * Picks the root by storage type and concatenates, so the separator must come from the root or the
 * path.
 */
#include "resource/resources/SoundFilePath.h"

#include "resource/FileSystem.h"
#include "resource/ResourceManager.h"

namespace jqv {

std::string soundFullPath(StorageType storageType, const std::string& path)
{
    if (storageType == StorageType::Patch) {
        return ResourceManager::getPatchRootPath() + path;
    }
    return FileSystem::GetPackageRootPath() + path;
}

} // namespace jqv
