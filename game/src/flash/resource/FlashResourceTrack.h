#pragma once

#include "flash/resource/FlashResourceProperty.h"

#include <memory>

namespace jqv {

// A present track of the file as a new property; null when the file has none.
std::unique_ptr<FlashResource::Property> readTrack(bool present, const qxan::data::Property& property);

} // namespace jqv
