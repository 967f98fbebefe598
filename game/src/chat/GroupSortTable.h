#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace json11 {
class Json;
}

namespace jqv::chat {

// The orders a group search may ask for, as the server publishes them: each key with its label and
// the directions it allows.
class GroupSortTable {
public:
    struct SortInfo {
        static constexpr std::uint32_t kInvalidID = 0xFFFFFFFF;

        static bool isValid(std::uint32_t id) { return id != kInvalidID; }

        SortInfo() = default;
        SortInfo(std::uint32_t sortId, std::string sortLabel, bool canDescend, bool canAscend)
            : id(sortId), label(std::move(sortLabel)), descendable(canDescend), ascendable(canAscend)
        {
        }

        std::uint32_t id = kInvalidID;
        std::string label;
        bool descendable = false;
        bool ascendable = false;
    };

    // Empty when the value is not an array.
    static std::shared_ptr<GroupSortTable> create(const json11::Json& json);

    GroupSortTable() = default;
    virtual ~GroupSortTable() = default;

    // False, keeping the entries, when the value is not an array. An element is kept only with a
    // usable "id", a string "label", two boolean directions and at least one of them allowed.
    bool init(const json11::Json& json);

    const std::vector<SortInfo>& sortInfos() const { return m_sortInfos; }

private:
    std::vector<SortInfo> m_sortInfos;
};

} // namespace jqv::chat
