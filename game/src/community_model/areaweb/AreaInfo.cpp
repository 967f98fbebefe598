/*
 * Collects area characters from web answers: each answer's records are appended to one list until
 * clear() empties it, and lookups walk that list from the front.
 */
#include "community_model/areaweb/AreaInfo.h"

#include "base/json11/Json.h"
#include "community_model/CommunityLimits.h"
#include "community_model/CommunityNumbers.h"

namespace jqv::Areaweb {

void AreaInfo::updateInfo(const json11::Json& answer)
{
    const json11::Json& body = answer["body"];
    if (!body.is_array()) {
        return;
    }
    const json11::Json::array& items = body.array_items();
    const std::size_t count =
        community::capped(items.size(), community::kMaxCommunityListRows, "area character");
    for (std::size_t i = 0; i < count; ++i) {
        auto pRecord = std::make_shared<CommunityListInfoOne>();
        // An element without "base" reads as a JSON null and still adds a record.
        pRecord->updateInfo(items[i]["base"]);
        m_body.push_back(pRecord);
    }
}

std::shared_ptr<CommunityListInfoOne> AreaInfo::getBodyInfoOne(const std::uint64_t& cuid) const
{
    for (const auto& pRecord : m_body) {
        // After repeated answers a character can be listed twice; the older record is the one
        // returned.
        if (pRecord && pRecord->getCUIDto64() == cuid) {
            return pRecord;
        }
    }
    return nullptr;
}

} // namespace jqv::Areaweb
