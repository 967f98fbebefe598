/*
 * Turns one ranking answer into a list of records ordered by rank and a ready-made text for the
 * time of the ranking. The constructor and later refills both go through setInfo(), which builds
 * the text last because it is derived from m_updated.
 */
#include "community/character/detail/CharacterRankingInfo.h"

#include "community/character/detail/CharacterRankingTexts.h"
#include "community_model/CommunityNumbers.h"

#include "base/json11/Json.h"

#include <algorithm>

namespace jqv {

CharacterRankingInfo::CharacterRankingInfo(const json11::Json& json)
{
    setInfo(json);
}

void CharacterRankingInfo::setInfo(const json11::Json& json)
{
    // A missing key reads as a JSON null, which gives 0 or an empty string, so values of an
    // earlier answer are overwritten.
    m_page = json["page"].int_value();
    m_duration = json["duration"].string_value();
    m_updated = static_cast<std::time_t>(json["updated"].int_value());
    // Cleared before the type check, so an answer without a ranking array leaves an empty list.
    m_records.clear();
    const json11::Json& ranking = json["ranking"];
    if (ranking.is_array()) {
        const json11::Json::array& items = ranking.array_items();
        const std::size_t count = community::capped(items.size(), kMaxRankingRecords, "ranking");
        m_records.reserve(count);
        for (std::size_t index = 0; index < count; ++index) {
            m_records.emplace_back(items[index]);
        }
    }
    // Ascending, so records with a rank below 1, the unranked ones, come before rank 1.
    std::sort(m_records.begin(), m_records.end(),
              [](const CharacterRankingInfoOne& a, const CharacterRankingInfoOne& b) {
                  return a.m_rank < b.m_rank;
              });
    setupUpdateTimeText();
}

void CharacterRankingInfo::clear()
{
    m_duration.clear();
    m_updateTimeText.clear();
    m_updated = 0;
    m_page = 0;
    m_records.clear();
}

void CharacterRankingInfo::setupUpdateTimeText()
{
    std::tm local{};
    if (!localtime_r(&m_updated, &local)) {
        m_updateTimeText.clear();
        return;
    }
    // tm_mon counts from 0, so December is 11 and is passed as 12. The text receives month, day,
    // hour and minute in this order.
    m_updateTimeText = ranking_texts::formatIntegers(
        ranking_texts::get(kUpdateTimeKey), {local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min},
        kUpdateTimeKey);
}

} // namespace jqv
