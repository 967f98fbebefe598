#pragma once

#include "resource/dds/DdsLoaderException.h"

namespace jqv::dds {

// An empty file name stands for data read from memory.
class DdsFileMalformedException : public DdsLoaderException {
public:
    DdsFileMalformedException(const std::string& fileName, const std::string& detail);
};

} // namespace jqv::dds
