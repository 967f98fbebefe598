#pragma once

#include <memory>
#include <string>
#include <vector>

namespace json11 {
class Json;
}

namespace jqv::chat {

// The server's labels of the group recruiting-state numbers, in the order of its answer; duplicate ids stay.
class GroupRecruitingStateTable {
public:
    struct StateInfo {
        unsigned id = 0;
        std::string label;
    };

    // Empty when the value is not an array.
    static std::shared_ptr<GroupRecruitingStateTable> create(const json11::Json& json);

    virtual ~GroupRecruitingStateTable() = default;

    // False, keeping the entries, when the value is not an array.
    bool init(const json11::Json& json);
    const std::vector<StateInfo>& stateInfos() const { return m_infos; }
    // The first entry with the id, or id 0 with an empty label.
    StateInfo getInfo(unsigned id) const;

private:
    std::vector<StateInfo> m_infos;
};

} // namespace jqv::chat
