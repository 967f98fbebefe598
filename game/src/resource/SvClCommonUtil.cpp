#include "resource/SvClCommonUtil.h"

#include "resource/ResourceManager.h"
#include "resource/resources/BinaryResource.h"

#include <algorithm>
#include <memory>
#include <string>

namespace jqv {

unsigned char* SvClCommonUtil::getFileData(const char* path, const char*, unsigned long* size)
{
    if (size != nullptr) {
        *size = 0;
    }
    const std::string file(path);
    if (!ResourceManager::isExist<BinaryResource>(file)) {
        return nullptr;
    }
    ResourceManager::unload(file);
    const auto resource = ResourceManager::loadBlockWait<BinaryResource>(file);
    if (!resource) {
        return nullptr;
    }
    const std::vector<unsigned char>& bytes = resource->getFileData();
    auto buffer = std::make_unique<unsigned char[]>(bytes.size());
    std::copy(bytes.begin(), bytes.end(), buffer.get());
    if (size != nullptr) {
        *size = bytes.size();
    }
    return buffer.release();
}

} // namespace jqv
