#pragma once

#include "resource/dds/DdsLoaderException.h"

namespace jqv::dds {

// An empty file name stands for data read from memory.
class DdsFileUnsupportedException : public DdsLoaderException {
public:
    DdsFileUnsupportedException(const std::string& fileName, const std::string& detail);
};

} // namespace jqv::dds
