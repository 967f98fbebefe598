#pragma once

#include "flash/resource/FlashResourceInstance.h"

namespace jqv {

// A placed bitmap; its index is that of the first image of the library name.
class FlashResource::ImageInstance final : public FlashResource::Instance {
public:
    ImageInstance() : Instance(kImageInstance) {}

    void read(const qxan::data::Instance& instance) override;
};

} // namespace jqv
