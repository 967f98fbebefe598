/*
 * Builds and drives a player's node on the field: the actor's model, two kinds of shadow and the
 * widgets around them. init prepares the parts, onEnter attaches the shadow and applies the name
 * colour, and update then runs every frame to advance the character, its encounters and the widget
 * positions. Widgets are looked up by type at each use and may be absent, so the setters skip a
 * missing one. PvP parts are added only once PvP information is held.
 */
#include "character/Player.h"

#include "character/CharacterPvPInfo.h"
#include "character/NameColorSetting.h"
#include "character/actor/PlayerActor.h"
#include "character/effect/CharacterPvPShadow.h"
#include "character/encounter/shape/Circle.h"
#include "character/encounter/shape/Rect.h"
#include "character/model/CharacterShadow.h"
#include "character/widget/CharacterName.h"
#include "character/widget/LabelWidget.h"
#include "character/widget/PlayerStateIcon.h"
#include "character/widget/PvPWinningStreakCount.h"
#include "character/widget/WidgetArrangement.h"
#include "field/move/MoveInitializer.h"

namespace jqv::character {

namespace {

// Higher values draw on top: the ground shadow at 0, the PvP shadow at 1, the model at 2.
constexpr int kModelZOrder = 2;
constexpr int kShadowZOrder = 0;
constexpr int kPvPShadowZOrder = 1;
// The stamp pops this far left of the box's middle and above its top.
constexpr float kStampOffsetX = -10.0f;
constexpr float kStampOffsetY = 3.0f;

const engine::Color3B kEdgeBlack(0, 0, 0);

} // namespace

Player* Player::create(unsigned int motionObject, float speed, const PlayerFieldNameInfo& fieldNameInfo)
{
    auto* pPlayer = new Player;
    return engine::finishCreate(pPlayer, pPlayer->init(motionObject, speed, fieldNameInfo));
}

Player::~Player() = default;

void Player::createActor(int motionObject)
{
    setActor(std::make_shared<PlayerActor>(motionObject));
}

bool Player::init(unsigned int motionObject, float speed, const PlayerFieldNameInfo& fieldNameInfo)
{
    // The base must succeed first, because the code below uses its actor and widget layer.
    if (!Character::init(static_cast<int>(motionObject))) {
        return false;
    }
    // Held by a RefPtr from the start, so an early return releases it. It joins the node tree only
    // in onEnter.
    engine::RefPtr<CharacterShadow> pShadow(CharacterShadow::create());
    if (pShadow == nullptr || getActor() == nullptr) {
        return false;
    }
    addChild(&getActor()->getModel(), kModelZOrder);
    m_pShadow = pShadow;
    m_speed = speed;
    m_fieldNameInfo = fieldNameInfo;
    // A widget whose picture is missing leaves its place empty; the player still walks the field.
    widget_arrangement::arrangePlayer(*getWidgetLayer(), isSelf());
    return true;
}

void Player::move(const engine::Vec2& from, const engine::Vec2& to, const MoveCallback& callback)
{
    MoveResult result;
    result.code = Character::move(from, to, m_speed);
    if (callback) {
        // Runs before move returns and whatever the result code is, so the callback has to check
        // the code itself.
        callback(to, result);
    }
}

void Player::stop()
{
    if (isMoving()) {
        MoveInitializer(getActor()).stop();
    }
}

void Player::setName(const std::string& name)
{
    // The qualified call reaches the engine's node name; an unqualified one would call this method
    // again without end.
    engine::Node::setName(name);
    if (auto* pName = getWidgetLayer()->get<CharacterName>(kWidgetType_CharacterName)) {
        pName->setName(name);
    }
}

void Player::applyPlayerFieldName(const PlayerFieldNameInfo& info)
{
    // Stored as well as applied, so onEnter can set the colour again from the latest information.
    m_fieldNameInfo = info;
    setNameLabelColor(name_color::setting::getNameColor(static_cast<unsigned int>(info.getNameColorIndex())),
                      kEdgeBlack);
}

void Player::setNameLabelColor(const engine::Color3B& fill, const engine::Color3B& edge)
{
    if (auto* pName = getWidgetLayer()->get<LabelWidget>(kWidgetType_CharacterName)) {
        pName->setLabelColor(fill, edge);
    }
}

void Player::applyPlayerState(unsigned int state)
{
    if (auto* pIcon = getWidgetLayer()->get<PlayerStateIcon>(kWidgetType_PlayerStateIcon)) {
        pIcon->setPlayerState(state);
    }
}

void Player::setShadowVisible(bool visible)
{
    m_pShadow->setVisible(visible);
}

void Player::setPvPInfo(std::shared_ptr<CharacterPvPInfo> pInfo)
{
    // The base takes ownership through the move, which leaves pInfo empty; the lines below
    // therefore read the information back through getPvPInfo.
    Character::setPvPInfo(std::move(pInfo));
    if (const std::shared_ptr<CharacterPvPInfo> pHeld = getPvPInfo()) {
        setupPvPShadow(pHeld->getTeamID());
        setupPvPWinningStreakCount(pHeld->getWinningStreakCount());
    }
}

void Player::setupPvPShadow(int teamID)
{
    // The shadow is built once, so repeated PvP information does not stack further shadows under
    // the player.
    if (m_pPvPShadow != nullptr) {
        return;
    }
    m_pPvPShadow = CharacterPvPShadow::create(teamID);
    addChild(m_pPvPShadow.get(), kPvPShadowZOrder);
    getActor()->setHasFootObject(true);
}

void Player::setupPvPWinningStreakCount(int count)
{
    // An existing counter only gets the new number; the first call has none yet and arranges one
    // in the widget layer.
    if (auto* pCounter = getWidgetLayer()->get<PvPWinningStreakCount>(kWidgetType_PvPWinningStreakCount)) {
        pCounter->setCount(count);
        return;
    }
    widget_arrangement::arrangePvPStreak(*getWidgetLayer(), count);
}

void Player::update(float dt)
{
    // The base goes first, so the encounter check and the widgets work with this frame's state
    // rather than the last one's.
    Character::update(dt);
    updateEncounter(dt);
    updateActor(dt);
}

void Player::updateActor(float /*dt*/)
{
    // Without a box there is nothing to place the stamp against, and it stays put. With a box from
    // x 100 to 140 and a top of 180, the stamp goes to (110, 183).
    if (const std::optional<engine::Rect> box = placeWidgetsOnModel()) {
        updateChatStampEffect(engine::Vec2(box->getMidX() + kStampOffsetX, box->getMaxY() + kStampOffsetY));
    }
}

void Player::onChangedMotion()
{
    const engine::Rect rect = getActor()->getModel().getEncountRect();
    // A motion whose rectangle has no area, such as width 0, falls back to a circle of
    // kEncounterRange, so the player can still be met.
    if (rect.size.width > 0.0f && rect.size.height > 0.0f) {
        setEncounterShape(std::make_shared<encounter::shape::Rect>(rect));
    } else {
        setEncounterShape(std::make_shared<encounter::shape::Circle>(kEncounterRange));
    }
}

void Player::onEnter()
{
    Character::onEnter();
    // Paired with the removal in onExit: a node can have only one parent, so entering the field
    // again needs the shadow detached first.
    addChild(m_pShadow.get(), kShadowZOrder);
    applyPlayerFieldName(m_fieldNameInfo);
}

void Player::onExit()
{
    // Only detaches the shadow; m_pShadow keeps it alive for the next onEnter.
    m_pShadow->removeFromParent();
    Character::onExit();
}

} // namespace jqv::character
