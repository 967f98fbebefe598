#pragma once

namespace jqv {

// Which of the two stored texts an option lives in.
enum OptionType : unsigned {
    kOptionTypeSystem = 0,
    kOptionTypeDrawing = 1,
};

enum OptionKey : unsigned {
    kOptionKeyDrawChNumber = 0,
    kOptionKeyIsDisplayChName,
    kOptionKeyIsBgmMute,
    kOptionKeyIsSeMute,
    kOptionKeyBgmVolume,
    kOptionKeySeVolume,
    kOptionKeyTextureLevel,
    kOptionKeyPushNotificationEnabled,
    kOptionKeyBattleEffectQuality,
};

// The key under which the store or the stored text holds it.
const char* enumToString(OptionType type);
const char* enumToString(OptionKey key);

} // namespace jqv
