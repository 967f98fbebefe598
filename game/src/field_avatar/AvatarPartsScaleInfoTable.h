#pragma once

#include <string>
#include <unordered_map>

namespace jqv {

struct AvatarPartsScaleInfo {
    float scale = 1.0f;
};

// The part scales of enemies by body name ("enm_" and the triple text), read from "avatar/scale.json"
// at start-up and again each time a game begins.
class AvatarPartsScaleInfoTable {
public:
    static constexpr const char* kDefaultPath = "avatar/scale.json";

    AvatarPartsScaleInfoTable() = delete;

    static bool initialize(const std::string& path);
    static void terminate();
    static bool get(const std::string& key, AvatarPartsScaleInfo& out);
    static std::size_t size() { return s_infoTable.size(); }

private:
    static std::unordered_map<std::string, AvatarPartsScaleInfo> s_infoTable;
};

} // namespace jqv
