/*
 * Holds a file's content unparsed: load moves the bytes in and getFileData lends them out.
 */
#pragma once

#include "resource/Resource.h"

namespace jqv {

// A file's raw bytes.
class BinaryResource final : public Resource {
public:
    using Resource::Resource;

    bool load(std::vector<unsigned char>&& bytes) override;

    // The reference is valid only while this resource lives.
    const std::vector<unsigned char>& getFileData() const { return m_fileData; }

private:
    std::vector<unsigned char> m_fileData;
};

} // namespace jqv
