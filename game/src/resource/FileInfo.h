#pragma once

#include <cstdint>
#include <string>

namespace jqv::resource::internal {

// One line of a file list: digest, size, path (without its "./") and modification time.
struct FileInfo {
    std::string hash;
    std::uint32_t size = 0;
    std::string path;
    std::int32_t lastUpdateTime = 0;

    // Exactly one file-list line, "\n" included.
    std::string serialize() const;
    std::string toString() const;
};

} // namespace jqv::resource::internal
