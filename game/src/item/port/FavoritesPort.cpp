#include "item/port/FavoritesPort.h"

#include "item/ItemText.h"
#include "item/port/FavoriteAnswers.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "system/utility/CheckedFormat.h"

#include "engine/base/MainThreadQueue.h"
#include "protocol/item_fusion_garage/fav_set.h"

namespace jqv {

std::string FavoritesPort::createSetName(std::uint32_t slot) const
{
    return checked_format::formatInteger(item::getLocalizedText("equipment_texts", "favorite_texts.name"),
                                         static_cast<int>(slot))
        .text;
}

bool FavoritesPort::requestGmClStoreSetInFavorites(std::uint32_t requestNumber, const GmClProto::fav_set& set,
                                                   const AnswerCallback& answered)
{
    GmClContract* pContract = NetworkManager::getGmCl();
    if (pContract == nullptr) {
        return false;
    }
    FavoriteAnswers::keep(requestNumber, answered);
    pContract->C_GMCL_STORE_SET_IN_FAVORITES(requestNumber, set.index, set);
    return true;
}

bool FavoritesPort::requestGmClEquipSetInFavorites(std::uint32_t requestNumber, std::uint32_t slot,
                                                   const AnswerCallback& answered)
{
    GmClContract* pContract = NetworkManager::getGmCl();
    if (pContract == nullptr) {
        return false;
    }
    FavoriteAnswers::keep(requestNumber, answered);
    pContract->C_GMCL_EQUIP_SET_IN_FAVORITES(requestNumber, slot);
    return true;
}

void FavoritesPort::openFavoriteList(const engine::Rect& /*rect*/,
                                     const std::shared_ptr<WorkingItemInventory>& /*pInventory*/, int /*job*/,
                                     const ListClosed& closed)
{
    FeaturePorts::logNotWired(kName, __func__);
    engine::MainThreadQueue::instance().post([closed] {
        if (closed) {
            closed(std::nullopt);
        }
    });
}

} // namespace jqv
