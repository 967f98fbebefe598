/*
 * Reads the clan name, the friend state and a capped quest list from the extra part of a character
 * detail answer.
 */
#include "community_model/CommunityCharInfoBodyExtra.h"

#include "base/json11/Json.h"
#include "base/utility/JsonUtility.h"
#include "community_model/CommunityLimits.h"
#include "community_model/CommunityNumbers.h"

namespace jqv {

void CommunityCharInfoBodyExtra::updateInfo(const json11::Json& extra)
{
    m_clanName = json::tryGetJson11Value<std::string>(extra["clan_name"]);
    const json11::Json& friendship = extra["friend"];
    const json11::Json& favorite = friendship["favorite"];
    // Any number under "favorite" marks a friend: 0 is a friend who is no favourite, 1 is both,
    // and a missing key is neither.
    m_isFriend = !friendship.is_null() && favorite.is_number();
    m_isFavorite = m_isFriend && favorite.number_value() != 0.0;
    // Cleared only after the clan name was read: a throw there keeps the old quests, while one at
    // the third quest leaves the first two new ones.
    m_questList.clear();
    const json11::Json::array& quests = extra["quest"].array_items();
    const std::size_t count = community::capped(quests.size(), community::kMaxQuestEntries, "quest");
    m_questList.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        QuestInfo quest;
        quest.m_issuedUID = community::toU64(json::tryGetJson11Value<std::string>(quests[i]["issueduid"]));
        quest.m_questID = json::tryGetJson11Value<std::int32_t>(quests[i]["id"]);
        m_questList.push_back(quest);
    }
}

} // namespace jqv
