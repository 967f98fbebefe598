#pragma once

#include "network/NetworkObject.h"
#include "protocol/login_social_field/MapChannelInfoArray.h"

#include <string>

namespace jqv {

// A quest room's field: its level range, how crowded it is and its channels.
class QuestFieldInfo : public NetworkObject {
public:
    // Autoreleased.
    static QuestFieldInfo* create() { return engine::finishCreate(new QuestFieldInfo(), true); }

    int fieldID{};
    int minLevel{};
    int maxLevel{};
    unsigned comfortCount{};
    std::string caption;
    GmClProto::MapChannelInfoArray channelInfoArray;

private:
    QuestFieldInfo() = default;
    ~QuestFieldInfo() override = default;
};

} // namespace jqv
