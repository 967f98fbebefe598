#pragma once

#include "network/NetworkObject.h"
#include "protocol/login_social_field/t_EmotionInitInfo.h"

namespace jqv {

// How many emotes a character may hold.
class RpcEmotionInitInfo : public NetworkObject {
public:
    // Autoreleased.
    static RpcEmotionInitInfo* create() { return engine::finishCreate(new RpcEmotionInitInfo(), true); }

    GmClProto::t_EmotionInitInfo emotionInitInfo;

private:
    RpcEmotionInitInfo() = default;
    ~RpcEmotionInitInfo() override = default;
};

} // namespace jqv
