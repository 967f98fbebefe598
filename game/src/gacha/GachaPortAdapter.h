#pragma once

#include "network/port/GachaPort.h"

namespace jqv {

// The network's gacha answers, handed to the gacha request singleton.
class GachaPortAdapter : public GachaPort {
public:
    void receiveGachaLotResult(Gacha2LotResult_Response* pResult) override;
    void receiveBoxGachaItemList(BoxGachaItemList_Response* pAnswer) override;
};

} // namespace jqv
