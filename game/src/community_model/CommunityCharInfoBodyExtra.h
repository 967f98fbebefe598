#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace json11 {
class Json;
}

namespace jqv {

// What a character detail answer adds about the asker's relation: the clan, the quests and whether
// the character is a friend and a favourite.
class CommunityCharInfoBodyExtra {
public:
    struct QuestInfo {
        std::uint64_t m_issuedUID = 0;
        int m_questID = 0;
    };

    virtual ~CommunityCharInfoBodyExtra() = default;

    // Throws std::invalid_argument when "clan_name" or a quest's key is missing or mistyped.
    void updateInfo(const json11::Json& extra);

    std::string m_clanName;
    std::vector<QuestInfo> m_questList;
    bool m_isFavorite = false;
    bool m_isFriend = false;
};

} // namespace jqv
