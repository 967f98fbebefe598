#pragma once

#include "network/port/FeaturePorts.h"

namespace GmClProto {
class t_WarpTipsMessageArray;
} // namespace GmClProto

namespace jqv {

// The entrance scenes' receiving side: the warp tips pool, which the first tips list creates.
class EntrancePort {
public:
    static constexpr const char* kName = "EntrancePort";

    virtual ~EntrancePort() = default;

    virtual bool hasTipsPool() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return false;
    }
    virtual void initializeTipsPool() { FeaturePorts::logNotWired(kName, __func__); }
    virtual void receiveTipsList(const GmClProto::t_WarpTipsMessageArray& tips)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
};

} // namespace jqv
