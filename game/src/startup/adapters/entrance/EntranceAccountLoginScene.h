#pragma once

#include "entrance/port/AccountLoginScenePort.h"

namespace jqv {

// The account login scene the maintenance scene and the world selector open.
class EntranceAccountLoginScene final : public AccountLoginScenePort {
public:
    Scene* createAccountLoginScene() override;
    void reloadBattleProductions() override;
};

} // namespace jqv
