#pragma once

#include "network/NetworkObject.h"

#include <string>

namespace jqv {

// One emote slot of the own character, released or not.
class RpcEmotionUpdateInfo : public NetworkObject {
public:
    // Autoreleased.
    static RpcEmotionUpdateInfo* create() { return engine::finishCreate(new RpcEmotionUpdateInfo(), true); }

    int emotionIndex{};
    std::string strEmotionName;
    int iconID{};
    bool isRelease{};

private:
    RpcEmotionUpdateInfo() = default;
    ~RpcEmotionUpdateInfo() override = default;
};

} // namespace jqv
