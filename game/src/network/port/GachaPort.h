#pragma once

#include "network/port/FeaturePorts.h"

namespace jqv {

class BoxGachaItemList_Response;
class Gacha2LotResult_Response;

// The gacha operation singleton: draw results and box-gacha item lists, each completing the oldest
// waiting callback.
class GachaPort {
public:
    static constexpr const char* kName = "GachaPort";

    virtual ~GachaPort() = default;

    virtual void receiveGachaLotResult(Gacha2LotResult_Response*)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void receiveBoxGachaItemList(BoxGachaItemList_Response*)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
};

} // namespace jqv
