#pragma once

#include "resource/Resource.h"

namespace jqv {

// A preloaded micro-bin pack; the pack itself lives in the micro-bin cache.
class MicroBinResource final : public Resource {
public:
    using Resource::Resource;

    void initialize() override {}
    int getType() const override { return 19; }
    void onLoadComplete(std::vector<unsigned char>&) override {}
    void onLoadingAsync(std::vector<unsigned char>&) override {}
};

} // namespace jqv
