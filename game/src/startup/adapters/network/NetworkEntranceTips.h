#pragma once

#include "network/port/EntrancePort.h"

namespace jqv {

// The network's tips list, handed to the loading tips pool.
class NetworkEntranceTips final : public EntrancePort {
public:
    bool hasTipsPool() const override;
    void initializeTipsPool() override;
    void receiveTipsList(const GmClProto::t_WarpTipsMessageArray& tips) override;
};

} // namespace jqv
