/*
 * Builds the overhead widgets of a field character on its WidgetLayer and moves some of them when
 * the character's state changes. An add that names a parent type needs that parent on the layer
 * already, so the order of the calls matters. The && chains stop at the first failure and return
 * false, and what was placed before it stays on the layer. Widgets that are already held change
 * place through move().
 */
#include "character/widget/WidgetArrangement.h"

#include "character/widget/ActiveEnemyIcon.h"
#include "character/widget/CharacterLevel.h"
#include "character/widget/CharacterName.h"
#include "character/widget/CharacterNamePrefix.h"
#include "character/widget/ChatBalloon.h"
#include "character/widget/EnemyKillCount.h"
#include "character/widget/PlayerStateIcon.h"
#include "character/widget/PrefixIcon.h"
#include "character/widget/PvPWinningStreakCount.h"
#include "character/widget/ReceiveTargetIcon.h"
#include "character/widget/WidgetLayer.h"

#include "engine/math/Color3B.h"

#include <optional>

namespace jqv::widget_arrangement {

namespace {

constexpr int kAbove = WidgetBase::kAlignTop;
constexpr int kLeftOf = WidgetBase::kAlignLeft;
constexpr int kAboveRight = WidgetBase::kAlignTop | WidgetBase::kAlignRight;

const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kBlack(0, 0, 0);
const engine::Color3B kEnemyFill(0, 162, 255);
const engine::Color3B kEnemyEdge(13, 65, 84);

const engine::Vec2 kNone(0.0f, 0.0f);
const engine::Vec2 kPrefixOffset(0.0f, 4.0f);
// Negative values pull a widget back towards its parent: placed above and to the right, -30 on
// both axes gives a top and a right margin of 30.
const engine::Vec2 kMarkOffset(-30.0f, -30.0f);
const engine::Vec2 kBalloonOverRoot(0.0f, 25.0f);

// The counter over the parent and the prefix icon to its left.
bool addKillCount(WidgetLayer& layer, WidgetType parent)
{
    return layer.add(EnemyKillCount::create(0), parent, kAbove, kNone) &&
           layer.add(PrefixIcon::create(), parent, kLeftOf, kNone);
}

// Takes a held widget out and places it again, on the root without a parent type, kept alive across
// the move.
bool move(WidgetLayer& layer, WidgetBase& widget, std::optional<WidgetType> parent, int flags,
          const engine::Vec2& offset)
{
    const engine::RefPtr<WidgetBase> pKept(&widget);
    // The removal has to come first, since addUI() refuses a widget the layer still holds. It also
    // drops the entries of widgets standing on this one. If the placing then fails, the widget
    // stays off the layer.
    layer.remove(widget.getType());
    return parent ? layer.add(&widget, *parent, flags, offset) != nullptr
                  : layer.add(&widget, flags, offset) != nullptr;
}

} // namespace

bool arrangePlayer(WidgetLayer& layer, bool self)
{
    // The prefix stands on the name and the balloon on the prefix, so each has to follow its
    // parent in this chain.
    const bool placed = layer.add(CharacterName::create(""), kAbove, kNone) &&
                        layer.add(CharacterNamePrefix::create(kWhite, kBlack), kWidgetType_CharacterName,
                                  kAbove, kPrefixOffset) &&
                        layer.add(PlayerStateIcon::create(), kWidgetType_CharacterName, kLeftOf, kNone) &&
                        layer.add(ChatBalloon::create(ChatBalloon::kBalloonType_FieldChat, nullptr),
                                  kWidgetType_CharacterNamePrefix, kAbove, kNone);
    return placed && (!self || layer.add(ReceiveTargetIcon::create(), kAbove, kMarkOffset));
}

bool arrangePvPStreak(WidgetLayer& layer, int count)
{
    if (!layer.add(PvPWinningStreakCount::create(count), kWidgetType_CharacterName, kAbove, kPrefixOffset)) {
        return false;
    }
    // Hidden, not removed: remove() would also drop the entry of a balloon standing on the prefix,
    // and the lookup below would then find none.
    if (WidgetBase* pPrefix = layer.get(kWidgetType_CharacterNamePrefix)) {
        pPrefix->setVisible(false);
    }
    WidgetBase* pBalloon = layer.get(kWidgetType_ChatBalloon);
    // A character without a balloon still counts as arranged.
    return !pBalloon || move(layer, *pBalloon, kWidgetType_PvPWinningStreakCount, kAbove, kNone);
}

bool arrangeEnemy(WidgetLayer& layer, unsigned int level, bool withKillCount)
{
    // Checked here because the colour is set before add(), which turns down a null widget itself.
    CharacterLevel* pLevel = CharacterLevel::create(level);
    if (!pLevel) {
        return false;
    }
    pLevel->setLabelColor(kEnemyFill, kEnemyEdge);
    return layer.add(pLevel, kAbove, kNone) &&
           (!withKillCount || addKillCount(layer, kWidgetType_CharacterLevel));
}

bool arrangeBattleSymbol(WidgetLayer& layer, const std::string& name, bool withKillCount)
{
    CharacterName* pName = CharacterName::create(name);
    if (!pName) {
        return false;
    }
    pName->setLabelColor(kWhite, kBlack);
    return layer.add(pName, kAbove, kNone) &&
           (!withKillCount || addKillCount(layer, kWidgetType_CharacterName));
}

bool placeActiveEnemyIcon(WidgetLayer& layer, ActiveEnemyIcon& icon,
                          const GmClProto::e_ActiveEnemyState& state)
{
    if (state.value == GmClProto::e_ActiveEnemyState::TARGETING) {
        return move(layer, icon, std::nullopt, kAboveRight, kMarkOffset);
    }
    // arrangeEnemy() puts the counter on the level, so the mark goes over the counter when there
    // is one. With neither on the layer the parent lookup gives null and the result is false.
    const WidgetType parent =
        layer.exist(kWidgetType_EnemyKillCount) ? kWidgetType_EnemyKillCount : kWidgetType_CharacterLevel;
    return move(layer, icon, parent, kAbove, kNone);
}

bool addChatBalloonOnFirstChat(WidgetLayer& layer)
{
    ChatBalloon* pBalloon = ChatBalloon::create(ChatBalloon::kBalloonType_FieldChat, nullptr);
    if (layer.exist(kWidgetType_EnemyKillCount)) {
        return layer.add(pBalloon, kWidgetType_EnemyKillCount, kAbove, kNone) != nullptr;
    }
    return layer.add(pBalloon, kAbove, kBalloonOverRoot) != nullptr;
}

} // namespace jqv::widget_arrangement
