/*
 * Hands out a whole file as a caller-owned byte array, copied from a resource that is loaded while
 * the caller waits.
 */
#include "resource/SvClCommonUtil.h"

#include "resource/ResourceManager.h"
#include "resource/resources/BinaryResource.h"

#include <algorithm>
#include <memory>
#include <string>

namespace jqv {

unsigned char* SvClCommonUtil::getFileData(const char* path, const char*, unsigned long* pSize)
{
    // Set first, so both early null returns leave a size of 0.
    if (pSize != nullptr) {
        *pSize = 0;
    }
    const std::string file(path);
    if (!ResourceManager::isExist<BinaryResource>(file)) {
        return nullptr;
    }
    // Unloaded first, so the load below asks for the file anew.
    ResourceManager::unload(file);
    const auto pResource = ResourceManager::loadBlockWait<BinaryResource>(file);
    if (!pResource) {
        return nullptr;
    }
    const std::vector<unsigned char>& bytes = pResource->getFileData();
    // An empty file gives a non-null array of length 0, unlike a missing one.
    auto pBuffer = std::make_unique<unsigned char[]>(bytes.size());
    std::copy(bytes.begin(), bytes.end(), pBuffer.get());
    if (pSize != nullptr) {
        *pSize = bytes.size();
    }
    return pBuffer.release();
}

} // namespace jqv
