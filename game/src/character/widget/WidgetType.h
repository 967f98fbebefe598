#pragma once

namespace jqv {

// The key of a widget in its character's layer, equal to the widget's `getType()`.
enum WidgetType : int {
    kWidgetType_CharacterName = 0,
    kWidgetType_CharacterLevel = 1,
    kWidgetType_ChatBalloon = 2,
    kWidgetType_CharacterNamePrefix = 3,
    kWidgetType_PlayerStateIcon = 4,
    kWidgetType_PrefixIcon = 5,
    kWidgetType_ActiveEnemyIcon = 6,
    kWidgetType_ReceiveTargetIcon = 7,
    kWidgetType_EnemyKillCount = 8,
    kWidgetType_PvPWinningStreakCount = 9,
};

} // namespace jqv
