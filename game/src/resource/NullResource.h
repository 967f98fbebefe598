#pragma once

#include "resource/Resource.h"

namespace jqv {

// Stands in for a resource whose bytes could not be read; its callbacks are answered with null.
class NullResource final : public Resource {
public:
    using Resource::Resource;

    void initialize() override {}
    int getType() const override { return 0; }
    void onLoadComplete(std::vector<unsigned char>& data) override;
    void onLoadingAsync(std::vector<unsigned char>& data) override;
};

} // namespace jqv
