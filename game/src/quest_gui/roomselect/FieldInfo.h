#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace jqv {

class QuestFieldInfo;

// One room (channel) of a field as the server describes it.
struct RoomInfo {
    std::uint64_t fieldUID = 0;
    std::string fieldName;
    std::int32_t enterCount = 0;
    std::int32_t enterLimit = 0;
    std::int32_t chNumber = 0;
};

// A field with its rooms in the server's order, from the field information answer.
struct FieldInfo {
    FieldInfo() = default;
    explicit FieldInfo(const QuestFieldInfo& info);

    std::int32_t fieldID = 0;
    std::int32_t minLevel = 0;
    std::int32_t maxLevel = 0;
    std::uint32_t comfortCount = 0;
    std::string caption;
    std::vector<RoomInfo> rooms;
};

} // namespace jqv
