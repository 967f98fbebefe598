/*
 * Numbers the areas that log records are filed under and declares how they are printed. The values
 * run without a gap from 0 to 49 and index the name table in Channel.cpp, so both lists must
 * change together.
 */
#pragma once

#include <ostream>

namespace jqv::log {

// The component areas a record belongs to.
enum Channel : unsigned {
    Unknown = 0,
    System,
    FileSystem,
    Network,
    Web,
    Auth,
    Patch,
    Resource,
    Graphics,
    Gui,
    Sound,
    Scene,
    Platform,
    InAppPurchase,
    PushNotification,
    Location,
    Ad,
    Flash,
    Avatar,
    Contents,
    Activity,
    Application,
    Battle,
    Character,
    Chat,
    Community,
    DebugChannel,
    Emotion,
    Field,
    Fusion,
    Gacha,
    Garage,
    Gift,
    Handover,
    Hud,
    InformationChannel,
    Item,
    Mercenary,
    Movement,
    Npc,
    OtherPage,
    Quest,
    Shop,
    Skit,
    Tips,
    Tutorial,
    Utility,
    WarningContents,
    Warp,
    SixthSense,
};

std::ostream& operator<<(std::ostream& out, Channel channel);

} // namespace jqv::log
