#pragma once

#include "network/NetworkObject.h"
#include "protocol/common/ObjectUID.h"
#include "protocol/login_social_field/t_EmotionInfo.h"

namespace jqv {

// An emote played by a character on the field.
class RpcEmotionExecInfo : public NetworkObject {
public:
    // Autoreleased.
    static RpcEmotionExecInfo* create() { return engine::finishCreate(new RpcEmotionExecInfo(), true); }

    GmClProto::ObjectUID objectUID;
    GmClProto::t_EmotionInfo emotionInfo;

private:
    RpcEmotionExecInfo() = default;
    ~RpcEmotionExecInfo() override = default;
};

} // namespace jqv
