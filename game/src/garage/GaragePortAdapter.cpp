/*
 * Hands the network's garage messages to two singletons: sizes, notices and snapshot answers go to
 * GarageManager, answers to moves go to GarageRpcOperation. Fetch and move answers carry lists,
 * which are measured first, so an overlong one never reaches the code that would read its entries.
 * The adapter keeps no state, and request ids and result values pass through for the receiving
 * object to judge.
 */
#include "garage/GaragePortAdapter.h"

#include "garage/GarageManager.h"
#include "garage/GarageRpcOperation.h"
#include "garage/ListMaximum.h"

#include "protocol/item_fusion_garage.h"

namespace jqv::garage {

namespace {

constexpr const char* kPrefix = "[ garage ]";

// The lists are measured in turn and the first one over its maximum ends the check, so the log
// names only that one. A list of exactly its maximum still fits.
bool fitsMoveAnswer(const GmClProto::item_results& results, const GmClProto::item_uids& uids)
{
    return fitsItsMaximum(results, kPrefix, "item_results") && fitsItsMaximum(uids, kPrefix, "item_uids");
}

} // namespace

void GaragePortAdapter::receiveMaxGarageSize(unsigned capUniq, unsigned capSame, unsigned inUniq,
                                             unsigned inSame)
{
    // Only the two capacities are kept; inUniq and inSame go no further than the log.
    GarageManager::getInstance()->receiveMaxGarageSize(capUniq, capSame, inUniq, inSame);
}

void GaragePortAdapter::receiveNotifyGarageModified(unsigned itemId, unsigned levelCapStep, unsigned count)
{
    GarageManager::getInstance()->receiveNotifyGarageModified(itemId, levelCapStep, count);
}

void GaragePortAdapter::receiveNotifyGarageModifiedWithDetail(
    unsigned itemId, unsigned levelCapStep, unsigned count, const GmClProto::imaginary_item_with_result& item)
{
    GarageManager::getInstance()->receiveNotifyGarageModifiedWithDetail(itemId, levelCapStep, count, item);
}

void GaragePortAdapter::receiveCreateSnapshot(unsigned requestId, const GmClProto::item_result& result,
                                              unsigned sessionId, unsigned blockCount)
{
    GarageManager::getInstance()->receiveCreateSnapshot(requestId, result, sessionId, blockCount);
}

void GaragePortAdapter::receiveFetchSnapshot(unsigned requestId, const GmClProto::item_result& result,
                                             const GmClProto::imaginary_items_with_result& items)
{
    if (!fitsItsMaximum(items, kPrefix, "imaginary_items_with_result")) {
        // One missing block would leave the copy incomplete, so the whole exchange fails: the copy
        // is emptied and its handlers hear the sync error.
        GarageManager::getInstance()->failSync();
        return;
    }
    GarageManager::getInstance()->receiveFetchSnapshot(requestId, result, items);
}

void GaragePortAdapter::receiveDeleteSnapshot(unsigned requestId, const GmClProto::item_result& result)
{
    GarageManager::getInstance()->receiveDeleteSnapshot(requestId, result);
}

void GaragePortAdapter::receiveMoveToGarageResponce(unsigned requestId,
                                                    const GmClProto::item_results& results,
                                                    const GmClProto::item_uids& uids)
{
    if (!fitsMoveAnswer(results, uids)) {
        // Failing by id takes the callback out of the book, so the screen hears the failed result
        // now instead of at the time-out. An id that is not pending does nothing.
        GarageRpcOperation::getInstance()->failRequest(requestId);
        return;
    }
    GarageRpcOperation::getInstance()->receiveMoveToGarageResponce(requestId, results, uids);
}

void GaragePortAdapter::receiveMoveFromGarageResponse(unsigned requestId,
                                                      const GmClProto::item_results& results,
                                                      const GmClProto::item_uids& uids)
{
    if (!fitsMoveAnswer(results, uids)) {
        GarageRpcOperation::getInstance()->failRequest(requestId);
        return;
    }
    GarageRpcOperation::getInstance()->receiveMoveFromGarageResponse(requestId, results, uids);
}

} // namespace jqv::garage
