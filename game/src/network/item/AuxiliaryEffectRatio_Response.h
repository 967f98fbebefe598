#pragma once

#include "network/NetworkObject.h"
#include "protocol/common/t_GmBasicStatusRatio.h"

#include <cstdint>

namespace jqv {

// The auxiliary equipment effect ratio; the answer's result is not kept.
class AuxiliaryEffectRatio_Response : public NetworkObject {
public:
    // Autoreleased.
    static AuxiliaryEffectRatio_Response* create()
    {
        return engine::finishCreate(new AuxiliaryEffectRatio_Response(), true);
    }

    std::uint32_t requestId{};
    GmClProto::t_GmBasicStatusRatio ratio;

private:
    AuxiliaryEffectRatio_Response() = default;
    ~AuxiliaryEffectRatio_Response() override = default;
};

} // namespace jqv
