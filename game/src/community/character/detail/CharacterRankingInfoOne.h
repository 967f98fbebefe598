#pragma once

#include "field_avatar/ShapeInfo.h"

#include <cstdint>
#include <string>

namespace json11 {
class Json;
}

namespace jqv {

// One ranked character of a ranking answer.
class CharacterRankingInfoOne {
public:
    // The score kind whose scores are shown less kHitRateBase.
    static constexpr const char* kScoreKindHitRate = "hitrate";
    static constexpr int kHitRateBase = 1000;

    CharacterRankingInfoOne() = default;
    explicit CharacterRankingInfoOne(const json11::Json& json);
    CharacterRankingInfoOne(const CharacterRankingInfoOne& other) = default;
    CharacterRankingInfoOne& operator=(const CharacterRankingInfoOne& other) = default;
    virtual ~CharacterRankingInfoOne() = default;

    // Fills the record from one element of an answer's "ranking"; the character's fields only when
    // "char"."base" is an object.
    void setInfo(const json11::Json& json);

    // The value the screens show: the score, or for a hit rate the score less 1000, not below 0.
    int getShownScore() const;

    ShapeInfo m_appearance;
    std::uint64_t m_partyUID = 0;
    std::string m_name;
    std::uint64_t m_cuid = 0;
    int m_jobLevel = 0;
    int m_overallPower = 0;
    int m_logoutTime = 0;
    int m_loginTime = 0;
    int m_jobID = 0;
    int m_score = 0;
    // 1 is first; below 1 the character is not ranked.
    int m_rank = 0;
    std::string m_summaryType;
    std::string m_scoreKind;
};

} // namespace jqv
