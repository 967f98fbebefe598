#pragma once

#include "resource/Resource.h"

#include <string>

namespace jqv {

// A text file, without a leading UTF-8 byte-order mark.
class TextResource final : public Resource {
public:
    using Resource::Resource;

    void initialize() override {}
    int getType() const override { return 2; }
    void onLoadComplete(std::vector<unsigned char>&) override {}
    void onLoadingAsync(std::vector<unsigned char>& data) override;

    const std::string& getText() const { return m_text; }

private:
    std::string m_text;
};

} // namespace jqv
