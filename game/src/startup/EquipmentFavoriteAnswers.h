#pragma once

#include "network/port/FavoritePort.h"

namespace jqv {

// The network's answers to the two favourite requests of the equipment commit, handed to the callback
// kept under their request number while the favourites are not built; the other rows stay unwired.
class EquipmentFavoriteAnswers final : public FavoritePort {
public:
    void receiveGmClStoreSetInFavorites(StoreSetInFavorites_Response* pAnswer) override;
    void receiveGmClEquipSetInFavorites(EquipSetInFavorites_Response* pAnswer) override;
};

} // namespace jqv
