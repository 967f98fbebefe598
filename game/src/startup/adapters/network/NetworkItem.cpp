/*
 * Spreads the item messages of the network over the item model without keeping anything itself.
 * Box contents, capacities and the weapon order go to static functions of the item network client,
 * skill details to the session of the skill detail table, and the two server tables to their
 * singletons. Item responses have two separate entries, one for the requester and one for the
 * cache, and the caller decides which of them to use.
 */
#include "startup/adapters/network/NetworkItem.h"

#include "item/ImaginaryItemCache.h"
#include "item/ItemDeriveRatioTable.h"
#include "item/ItemExpTable.h"
#include "item/ItemImaginaryRequester.h"
#include "item/ItemSkillDetailTable.h"
#include "item/NetworkClient.h"
#include "network/item/GetItems_Response.h"

namespace jqv {

void NetworkItem::receiveItemBoxInfo(const GmClProto::t_CUID& cuid,
                                     const GmClProto::t_arrItemBoxInfoOne& boxes)
{
    item::NetworkClient::receiveItemBoxInfo(cuid, boxes);
}

void NetworkItem::receiveItemInfo(const GmClProto::t_CUID& cuid, int boxType,
                                  const GmClProto::t_arrItemInfoOne& items)
{
    item::NetworkClient::receiveItemInfo(cuid, boxType, items);
}

void NetworkItem::receiveDevideSendInfo(const GmClProto::t_CUID& cuid, int boxType,
                                        const GmClProto::e_ItemInfoDevideSendParam& param)
{
    item::NetworkClient::receiveDevideSendInfo(cuid, boxType, param);
}

void NetworkItem::receiveItemBoxCapacity(unsigned boxType, unsigned capacity, unsigned maxCapacity)
{
    item::NetworkClient::receiveItemBoxCapacity(boxType, capacity, maxCapacity);
}

void NetworkItem::receiveLoadWeaponOrder(const GmClProto::weapon_order& order)
{
    item::NetworkClient::receiveLoadWeaponOrder(order);
}

void NetworkItem::receiveSkillDetailResponse(int requestId, int skillId, bool success,
                                             const GmClProto::t_SkillDetail& detail)
{
    ItemSkillDetailTable::Session::receiveSkillDetailResponse(requestId, skillId, success, detail);
}

// Reaches only the requester; the cache doesn't see this response unless receiveItem is called
// with it too.
void NetworkItem::recv(GetItems_Response* pResponse)
{
    item::ItemImaginaryRequester::recv(pResponse);
}

// The cache is optional here: without an instance the response is ignored, and nothing is kept for
// a cache created later.
void NetworkItem::receiveItem(GetItems_Response* pResponse)
{
    if (ImaginaryItemCache* pCache = ImaginaryItemCache::getInstance()) {
        pCache->receiveItem(pResponse);
    }
}

void NetworkItem::setExpTable(const GmClProto::item_exp2level_table& table)
{
    ItemExpTable::getInstance().setExpTable(table);
}

void NetworkItem::setRatioTable(const GmClProto::skill_deriving_ratio_table& table)
{
    ItemDeriveRatioTable::getInstance().setRatioTable(table);
}

} // namespace jqv
