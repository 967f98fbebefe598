/*
 * Reads one ranked character from JSON and works out the score to show. Score and rank come from
 * the element itself, the character's data from its nested "char"."base" object, and the 64-bit
 * ids from decimal strings.
 */
#include "community/character/detail/CharacterRankingInfoOne.h"

#include "base/json11/Json.h"

#include <algorithm>
#include <limits>

namespace jqv {

namespace {

// The leading decimal digits; 0 without any (a sign counts as a non-digit), the largest value when
// they do not fit.
std::uint64_t leadingDigits(const std::string& text)
{
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            break;
        }
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Tests for overflow before multiplying. With value 1844674407370955161 the digit 5 still
        // fits and gives exactly kMax, while 6 lowers the limit to 1844674407370955160 and returns
        // kMax.
        if (value > (kMax - digit) / 10) {
            return kMax;
        }
        value = value * 10 + digit;
    }
    return value;
}

} // namespace

CharacterRankingInfoOne::CharacterRankingInfoOne(const json11::Json& json)
{
    setInfo(json);
}

void CharacterRankingInfoOne::setInfo(const json11::Json& json)
{
    m_score = json["score"].int_value();
    m_rank = json["rank"].int_value();
    m_summaryType = json["summary_type"].string_value();
    m_scoreKind = json["score_kind"].string_value();
    const json11::Json& character = json["char"];
    // Score, rank and kinds are already stored at this point, so an element without character data
    // still counts as a record; its character fields keep the values they had.
    if (!character.is_object() || !character["base"].is_object()) {
        return;
    }
    const json11::Json& base = character["base"];
    m_appearance.setShapeInfo(base["appearinfo"]);
    // int_value() cannot hold a 64-bit id, so ids are parsed from text: "12ab" gives 12 and an
    // empty string gives 0.
    m_partyUID = leadingDigits(base["partyuid"].string_value());
    m_name = base["name"].string_value();
    m_cuid = leadingDigits(base["cuid"].string_value());
    m_jobLevel = base["joblevel"].int_value();
    m_overallPower = base["overallpower"].int_value();
    m_logoutTime = base["logouttime"].int_value();
    m_loginTime = base["logintime"].int_value();
    m_jobID = base["jobid"].int_value();
}

int CharacterRankingInfoOne::getShownScore() const
{
    // A hit rate of 1250 is shown as 250 and one of 900 as 0; a score of another kind passes
    // unchanged.
    if (m_scoreKind != kScoreKindHitRate) {
        return m_score;
    }
    // In 64 bits: the lowest score less the base does not fit an int.
    return static_cast<int>(std::max<std::int64_t>(static_cast<std::int64_t>(m_score) - kHitRateBase, 0));
}

} // namespace jqv
