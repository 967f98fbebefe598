/*
 * Converts the network answer about a field into plain values that the room selection keeps.
 */
#include "quest_gui/roomselect/FieldInfo.h"

#include "network/field/QuestFieldInfo.h"

namespace jqv {

FieldInfo::FieldInfo(const QuestFieldInfo& info)
    : fieldID(info.fieldID), minLevel(info.minLevel), maxLevel(info.maxLevel),
      comfortCount(info.comfortCount), caption(info.caption)
{
    for (const auto& channel : info.channelInfoArray.get()) {
        RoomInfo room;
        // The high half is widened before the shift, which would otherwise lose it: high 1 and low
        // 5 give 4294967301.
        room.fieldUID = (static_cast<std::uint64_t>(channel.fieldUID.high) << 32) | channel.fieldUID.low;
        room.fieldName.assign(channel.fieldName.begin(), channel.fieldName.end());
        room.enterCount = channel.enterCount;
        room.enterLimit = channel.enterLimit;
        room.chNumber = channel.chNumber;
        rooms.push_back(room);
    }
}

} // namespace jqv
