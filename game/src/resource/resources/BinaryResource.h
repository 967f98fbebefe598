#pragma once

#include "resource/Resource.h"

namespace jqv {

// A file's raw bytes, kept as the resource's file data.
class BinaryResource final : public Resource {
public:
    using Resource::Resource;

    void initialize() override {}
    int getType() const override { return 1; }
    void onLoadComplete(std::vector<unsigned char>&) override {}
    void onLoadingAsync(std::vector<unsigned char>&) override {}

    const std::vector<unsigned char>& getFileData() const { return fileData(); }
};

} // namespace jqv
