#include "resource/patch/PatchEnvironment.h"

#include <filesystem>

namespace jqv::patcher {

std::int64_t PatchEnvironment::fileSystemFreeBytes(const std::string& path)
{
    std::error_code error;
    const std::filesystem::space_info space = std::filesystem::space(path, error);
    if (error) {
        return -1;
    }
    return static_cast<std::int64_t>(space.free);
}

} // namespace jqv::patcher
