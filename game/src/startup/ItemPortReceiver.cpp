/*
 * Spreads the session's item messages over the item model. Messages about boxes, items and the
 * weapon order go to the network client, skill details to their table's session, and the
 * experience and ratio tables to their singletons. A GetItems_Response has two separate ways in:
 * recv hands it to the requester, receiveItem to the cache. Nothing is stored or queued here, so
 * the model gets the messages in the order in which they arrive.
 */
#include "startup/ItemPortReceiver.h"

#include "item/ImaginaryItemCache.h"
#include "item/ItemDeriveRatioTable.h"
#include "item/ItemExpTable.h"
#include "item/ItemImaginaryRequester.h"
#include "item/ItemSkillDetailTable.h"
#include "item/NetworkClient.h"
#include "network/item/GetItems_Response.h"

namespace jqv {

void ItemPortReceiver::receiveItemBoxInfo(const GmClProto::t_CUID& cuid,
                                          const GmClProto::t_arrItemBoxInfoOne& boxes)
{
    item::NetworkClient::receiveItemBoxInfo(cuid, boxes);
}

void ItemPortReceiver::receiveItemInfo(const GmClProto::t_CUID& cuid, int boxType,
                                       const GmClProto::t_arrItemInfoOne& items)
{
    item::NetworkClient::receiveItemInfo(cuid, boxType, items);
}

void ItemPortReceiver::receiveDevideSendInfo(const GmClProto::t_CUID& cuid, int boxType,
                                             const GmClProto::e_ItemInfoDevideSendParam& param)
{
    item::NetworkClient::receiveDevideSendInfo(cuid, boxType, param);
}

void ItemPortReceiver::receiveItemBoxCapacity(unsigned boxType, unsigned capacity, unsigned maxCapacity)
{
    item::NetworkClient::receiveItemBoxCapacity(boxType, capacity, maxCapacity);
}

void ItemPortReceiver::receiveLoadWeaponOrder(const GmClProto::weapon_order& order)
{
    item::NetworkClient::receiveLoadWeaponOrder(order);
}

void ItemPortReceiver::receiveSkillDetailResponse(int requestId, int skillId, bool success,
                                                  const GmClProto::t_SkillDetail& detail)
{
    ItemSkillDetailTable::Session::receiveSkillDetailResponse(requestId, skillId, success, detail);
}

void ItemPortReceiver::recv(GetItems_Response* pResponse)
{
    item::ItemImaginaryRequester::recv(pResponse);
}

void ItemPortReceiver::receiveItem(GetItems_Response* pResponse)
{
    // The cache may not exist, and the response is then dropped without a report. The table
    // singletons below come back as references, so they need no such test.
    if (ImaginaryItemCache* pCache = ImaginaryItemCache::getInstance()) {
        pCache->receiveItem(pResponse);
    }
}

void ItemPortReceiver::setExpTable(const GmClProto::item_exp2level_table& table)
{
    ItemExpTable::getInstance().setExpTable(table);
}

void ItemPortReceiver::setRatioTable(const GmClProto::skill_deriving_ratio_table& table)
{
    ItemDeriveRatioTable::getInstance().setRatioTable(table);
}

} // namespace jqv
