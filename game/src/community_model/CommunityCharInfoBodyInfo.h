#pragma once

#include "community_base/HunterID.h"
#include "field_avatar/ShapeInfo.h"
#include "item/status/BasicStatus.h"

#include <cstdint>
#include <string>

namespace json11 {
class Json;
}

namespace jqv {

// The described character itself: name, level, job, appearance, party, ranks, player code, profile
// and status, from the "detail" object of a character detail answer.
class CommunityCharInfoBodyInfo {
public:
    class Party {
    public:
        virtual ~Party() = default;

        // Throws std::invalid_argument for a text key of another type; "size" falls back to 0.
        void updateInfo(const json11::Json& party);

        std::string m_skill;
        std::uint64_t m_leaderCUID = 0;
        std::uint64_t m_uid = 0;
        int m_size = 0;
    };

    virtual ~CommunityCharInfoBodyInfo() = default;

    // Throws std::invalid_argument when a text or number key is missing or mistyped; the fields
    // read before keep their new values.
    void updateInfo(const json11::Json& detail);
    // "overall" and the fourteen status keys; a missing or mistyped key gives 0.
    void updateStatus(const json11::Json& status);
    // The own character's status: copied, and the overall power computed from it.
    void updateStatus(const common::gmcl::BasicStatus& status);

    bool getIsPartyLeader() const { return m_cuid == m_party.m_leaderCUID; }

    std::uint64_t m_cuid = 0;
    std::uint32_t m_level = 0;
    int m_jobID = 0;
    std::string m_name;
    ShapeInfo m_shapeInfo;
    Party m_party;
    int m_hunterRank = 0;
    HunterID m_hunterID;
    int m_rank = 0;
    std::string m_profile;
    common::gmcl::BasicStatus m_status;
    int m_overallPower = 0;
};

} // namespace jqv
