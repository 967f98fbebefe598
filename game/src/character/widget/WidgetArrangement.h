#pragma once

#include "protocol/battle_quest.h"

#include <string>

namespace jqv {

class ActiveEnemyIcon;
class WidgetLayer;

// Where each kind of field character puts its overhead widgets on its layer. Each returns false when a
// widget could not be made or placed.
namespace widget_arrangement {

// The name (empty at first), the prefix over it, the state icon to its left and the balloon over the
// prefix; the own player adds the targeted mark on the root.
bool arrangePlayer(WidgetLayer& layer, bool self);
// The streak counter over the name, the prefix hidden and the kept balloon moved over the counter.
bool arrangePvPStreak(WidgetLayer& layer, int count);
// The level in the enemies' colours; with a kill count the counter over it and the prefix icon to its
// left.
bool arrangeEnemy(WidgetLayer& layer, unsigned int level, bool withKillCount);
// The name in white on black; with a kill count the counter over it and the prefix icon to its left.
bool arrangeBattleSymbol(WidgetLayer& layer, const std::string& name, bool withKillCount);
// An idling enemy's mark sits over its kill count, or its level; a targeting enemy's over the root,
// to the right.
bool placeActiveEnemyIcon(WidgetLayer& layer, ActiveEnemyIcon& icon,
                          const GmClProto::e_ActiveEnemyState& state);
// The balloon of a character that has none at its first chat: over the kill count when there is one,
// else 25 over the root.
bool addChatBalloonOnFirstChat(WidgetLayer& layer);

} // namespace widget_arrangement

} // namespace jqv
