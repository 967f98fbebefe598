#pragma once

#include "resource/dds/ImageSet.h"

#include <memory>
#include <vector>

namespace jqv::dds::detail {

// The reader behind LoadFromMemory: its failures raise InvalidFormatException, DdsFileMalformedException
// or DdsFileUnsupportedException; an extended header gives an empty result.
std::shared_ptr<ImageSet> readImageSet(const std::vector<unsigned char>& data);

} // namespace jqv::dds::detail
