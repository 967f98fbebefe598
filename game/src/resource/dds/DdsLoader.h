#pragma once

#include "resource/dds/ImageSet.h"

#include <memory>
#include <vector>

namespace jqv::dds {

// Reads a DDS file held in memory into an image set; empty when the data is not a DDS file the
// reader can use. Its failures are not reported.
std::shared_ptr<ImageSet> LoadFromMemory(const std::vector<unsigned char>& data);

} // namespace jqv::dds
