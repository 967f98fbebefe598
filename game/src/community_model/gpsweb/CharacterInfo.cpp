/*
 * Rebuilds the list of nearby characters from a web answer and hands out their ids. The body's
 * type is checked before the old entries are cleared, so a malformed answer costs nothing, while a
 * valid empty array does empty the list.
 */
#include "community_model/gpsweb/CharacterInfo.h"

#include "base/json11/Json.h"
#include "base/logging/Log.h"
#include "community_model/CommunityLimits.h"
#include "community_model/CommunityNumbers.h"

namespace jqv::gpsweb {

void CharacterInfo::updateInfo(const json11::Json& answer)
{
    const json11::Json& body = answer["body"];
    if (!body.is_array()) {
        log::push(log::Quest, log::Error,
                  "[CharacterInfo][updateInfo] Failed to get json info. \nbody is not array.");
        return;
    }
    m_entries.clear();
    const json11::Json::array& elements = body.array_items();
    // Only the first count elements become entries.
    const std::size_t count =
        community::capped(elements.size(), community::kMaxCommunityListRows, "char_list");
    m_entries.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        m_entries.emplace_back(elements[i]);
    }
}

// Keeps entry order and duplicates, so index i here matches entry i.
std::vector<std::uint64_t> CharacterInfo::getCharacterUIDs() const
{
    std::vector<std::uint64_t> ids;
    ids.reserve(m_entries.size());
    for (const CharacterInfoOne& entry : m_entries) {
        ids.push_back(entry.getCUID());
    }
    return ids;
}

} // namespace jqv::gpsweb
