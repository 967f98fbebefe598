/*
 * Builds the clan member rows from an answer and finds or marks them by character id. The header
 * is made once and updated in place, while the rows are thrown away and rebuilt whenever an array
 * arrives. Row pointers handed out earlier are therefore only good until the next such answer,
 * unless the caller retains them.
 */
#include "community_model/clan/ClanMemberInfoList.h"

#include "base/logging/Log.h"
#include "community_model/CommunityLimits.h"
#include "community_model/CommunityNumbers.h"
#include "community_model/clan/ClanJsonReading.h"

namespace jqv {

ClanMemberInfoList* ClanMemberInfoList::create()
{
    auto* pList = new ClanMemberInfoList();
    return engine::finishCreate(pList, pList->init());
}

void ClanMemberInfoList::updateInfo(const tavol::JSON::Value& json)
{
    if (clan_json::isEmpty(json)) {
        return;
    }
    const tavol::JSON::Value& header = json.get("header");
    if (!clan_json::isEmpty(header)) {
        if (!m_pHeader) {
            m_pHeader = ClanMemberInfoListHeader::create();
        }
        m_pHeader->updateInfo(header);
    }
    const tavol::JSON::Value& body = json.get("body");
    if (body.getType() == tavol::JSON::Value::ArrayType) {
        updateRows(body.getArray());
    }
}

void ClanMemberInfoList::updateRows(const tavol::JSON::Value::Array& body)
{
    // An empty array also gets here and leaves no members. Favourite marks set through
    // setFavorite() go with the old rows.
    m_rows.clear();
    const std::size_t count = community::capped(body.size(), community::kMaxCommunityListRows, "clan member");
    for (std::size_t i = 0; i < count; ++i) {
        engine::RefPtr<ClanMemberInfoListOne> pRow(ClanMemberInfoListOne::create());
        if (!pRow) {
            log::push(log::Community, log::Error, "Assert failed: %s", "The object should not be nullptr");
            // A row that could not be made is left out, so later rows move up and their index no
            // longer matches the answer's.
            continue;
        }
        pRow->updateInfo(body[i]);
        m_rows.push_back(pRow);
    }
}

ClanMemberInfoListOne* ClanMemberInfoList::getInfoOne(const std::string& decimalId) const
{
    // Converted once before the loop, so the rows are compared as numbers rather than as text.
    const std::uint64_t cuid = community::toU64(decimalId);
    for (const auto& pRow : m_rows) {
        if (pRow->getCommunityInfo().getCUIDto64() == cuid) {
            return pRow.get();
        }
    }
    return nullptr;
}

void ClanMemberInfoList::setFavorite(std::uint64_t cuid, bool favorite)
{
    // The loop does not stop at the first match: if an answer lists a character twice, both rows
    // are marked, though getInfoOne() returns just the first.
    for (const auto& pRow : m_rows) {
        if (pRow->getCommunityInfo().getCUIDto64() == cuid) {
            pRow->getCommunityInfo().setIsFavorite(favorite);
        }
    }
}

} // namespace jqv
