#pragma once

#include "base/json11/Json.h"
#include "resource/Resource.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace jqv {

// What one avatar part hides of the others: skins and layers by key, and hair names.
class AvatarInfoResource final : public Resource {
public:
    using Resource::Resource;

    void initialize() override {}
    int getType() const override { return 8; }
    void onLoadComplete(std::vector<unsigned char>& data) override;
    void onLoadingAsync(std::vector<unsigned char>& data) override;

    void deserialize(const json11::Json& document);

    std::unordered_map<std::string, std::vector<std::string>> hideSkins;
    std::unordered_map<std::string, std::vector<std::string>> hideLayers;
    std::vector<std::string> hideHairs;
};

} // namespace jqv
