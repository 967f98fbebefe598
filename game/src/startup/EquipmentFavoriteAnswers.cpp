/*
 * Routes the network's store and equip answers to the request waiting under their number. A null
 * answer is dropped before its number would be read.
 */
#include "startup/EquipmentFavoriteAnswers.h"

#include "item/port/FavoriteAnswers.h"
#include "network/item/EquipSetInFavorites_Response.h"
#include "network/item/StoreSetInFavorites_Response.h"
#include "system/logging/Log.h"

namespace jqv {
namespace {

// An answer that no request waits for is only logged as a warning; pName tells the two kinds apart
// there.
void handOver(std::uint32_t requestNumber, NetworkObject* pAnswer, const char* pName)
{
    if (!FavoriteAnswers::answer(requestNumber, pAnswer)) {
        log::push(log::Item, log::Warning, "[favorites] %s for no request: %u", pName, requestNumber);
    }
}

} // namespace

void EquipmentFavoriteAnswers::receiveGmClStoreSetInFavorites(StoreSetInFavorites_Response* pAnswer)
{
    if (pAnswer != nullptr) {
        handOver(pAnswer->requestId, pAnswer, "store answer");
    }
}

void EquipmentFavoriteAnswers::receiveGmClEquipSetInFavorites(EquipSetInFavorites_Response* pAnswer)
{
    if (pAnswer != nullptr) {
        handOver(pAnswer->requestId, pAnswer, "equip answer");
    }
}

} // namespace jqv
