/*
 * Hands each network message to the garage that Garage() returns at that moment, keeping no
 * pointer of its own, so nothing here needs updating when the garage is replaced. Fetch and move
 * answers have their lists measured before the garage or its RpcOperation reads them. A list that
 * is too long becomes a failed sync or a failed request, so that whatever waits for the answer is
 * still told of an end. The other messages are passed straight on.
 */
#include "garage/accomplished/AccomplishedItemGaragePortAdapter.h"

#include "garage/ListMaximum.h"
#include "garage/accomplished/AccomplishedItemGarage.h"

#include "protocol/item_fusion_garage.h"

namespace jqv::accomplished_item_garage {

namespace {

constexpr const char* kPrefix = "[ accomplished_item ]";

// Checks two levels, the block's own list first, so the loop does not walk an overlong one. A
// single overlong uid list is enough: of 10 kinds with 9 that fit, the whole block is refused.
bool fitsFetchBlock(const GmClProto::imaginary_items_with_uids& items)
{
    if (!garage::fitsItsMaximum(items, kPrefix, "imaginary_items_with_uids")) {
        return false;
    }
    for (const GmClProto::imaginary_item_with_uids& entry : items.get()) {
        if (!garage::fitsItsMaximum(entry.uids, kPrefix, "item_uids")) {
            return false;
        }
    }
    return true;
}

} // namespace

// Garage() creates the garage when there is none, so neither this method nor those below need a
// null check.
void AccomplishedItemGaragePortAdapter::receiveMaxSize(unsigned capUniq, unsigned capSame, unsigned inUniq,
                                                       unsigned inSame)
{
    Garage().receiveMaxSize(capUniq, capSame, inUniq, inSame);
}

void AccomplishedItemGaragePortAdapter::receiveNotifyModified(
    unsigned itemId, unsigned levelCapStep, const GmClProto::t_ItemUID& uid,
    const GmClProto::accomplished_item_garage_operation_t& operation)
{
    Garage().receiveNotifyModified(itemId, levelCapStep, uid, operation);
}

void AccomplishedItemGaragePortAdapter::receiveNotifyModifiedWithDetail(
    unsigned itemId, unsigned levelCapStep, const GmClProto::t_ItemUID& uid,
    const GmClProto::accomplished_item_garage_operation_t& operation,
    const GmClProto::imaginary_item_with_result& item)
{
    Garage().receiveNotifyModifiedWithDetail(itemId, levelCapStep, uid, operation, item);
}

void AccomplishedItemGaragePortAdapter::receiveCreateSnapshot(unsigned requestId,
                                                              const GmClProto::item_result& result,
                                                              unsigned sessionId, unsigned blockCount)
{
    Garage().receiveCreateSnapshot(requestId, result, sessionId, blockCount);
}

void AccomplishedItemGaragePortAdapter::receiveFetchSnapshot(
    unsigned requestId, const GmClProto::item_result& result,
    const GmClProto::imaginary_items_with_uids& items)
{
    // Measured before anything is stored, so a refused block leaves none of its kinds behind. The
    // return also keeps receiveFetchSnapshot from asking for the next block.
    if (!fitsFetchBlock(items)) {
        Garage().failSync();
        return;
    }
    Garage().receiveFetchSnapshot(requestId, result, items);
}

void AccomplishedItemGaragePortAdapter::receiveDeleteSnapshot(unsigned requestId,
                                                              const GmClProto::item_result& result)
{
    Garage().receiveDeleteSnapshot(requestId, result);
}

void AccomplishedItemGaragePortAdapter::receiveMoveToGarageResponce(unsigned requestId,
                                                                    const GmClProto::item_result& result,
                                                                    const GmClProto::item_uids& uids)
{
    // The list is measured before the result is looked at, so an overlong answer fails the request
    // even if it reports success.
    if (!garage::fitsItsMaximum(uids, kPrefix, "item_uids")) {
        Garage().getRpcOperation().failRequest(requestId);
        return;
    }
    Garage().getRpcOperation().receiveMoveToGarageResponce(requestId, result, uids);
}

void AccomplishedItemGaragePortAdapter::receiveMoveFromGarageResponse(unsigned requestId,
                                                                      const GmClProto::item_result& result,
                                                                      const GmClProto::item_uids& uids)
{
    // As with moves into the garage, an answer takes just one of the two paths, failRequest or the
    // normal receive, so it is not handed to the operation twice.
    if (!garage::fitsItsMaximum(uids, kPrefix, "item_uids")) {
        Garage().getRpcOperation().failRequest(requestId);
        return;
    }
    Garage().getRpcOperation().receiveMoveFromGarageResponse(requestId, result, uids);
}

} // namespace jqv::accomplished_item_garage
