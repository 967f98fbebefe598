/*
 * Shows a battle marker and decides whether touching it may start a battle. The entry state and
 * the tutorial flag together give one enterable value, which updateSymbol passes to both the
 * symbol's look and its encounter. Server updates store a new entry state and run updateSymbol
 * again; before the node is running they are only stored, and onEnter applies them. Two models are
 * involved: the actor's model is the symbol itself, and m_pFigure is the enemy figure pulsing over
 * it. The kill counter is shown and hidden together with the symbol.
 */
#include "character/BattleSymbol.h"

#include "base/logging/Log.h"
#include "character/Enemy.h"
#include "character/OwnManager.h"
#include "character/actor/CharacterActor.h"
#include "character/encounter/Encounter.h"
#include "character/encounter/EncounterInitializeParam.h"
#include "character/encounter/shape/Circle.h"
#include "character/model/AvatarModel.h"
#include "character/widget/CharacterName.h"
#include "character/widget/EnemyKillCount.h"
#include "character/widget/PrefixIcon.h"
#include "character/widget/WidgetArrangement.h"
#include "field_avatar/ShapeInfo.h"
#include "flash/table/MotionTbl.h"
#include "network/battle/BattleEffectUpdate.h"
#include "network/battle/BattleEntry_Response.h"

#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"

namespace jqv::character {

namespace {

constexpr int kEntryError = 1;
constexpr std::uint32_t kSymbolDirection = 180;
constexpr float kPulseTime = 0.8f;
constexpr float kPulseScale = 1.5f;
constexpr float kPulseRate = 1.5f;
constexpr float kPulsePause = 0.2f;
constexpr std::uint8_t kOpaque = 255;

// Gives object 0 when the motion table is not available.
int motionObjectOf(const char* name)
{
    const MotionTbl* pTable = MotionTbl::getInstance();
    return pTable != nullptr ? pTable->objectStringToIndex(name) : 0;
}

} // namespace

BattleSymbol* BattleSymbol::create(unsigned int symbolID, int entryState, int rarity, unsigned int level,
                                   int attributes)
{
    auto* pSymbol = new BattleSymbol;
    return engine::finishCreate(pSymbol, pSymbol->init(symbolID, entryState, rarity, level, attributes));
}

BattleSymbol::~BattleSymbol()
{
    if (m_pFigure != nullptr) {
        // The pulse repeats forever and never ends by itself, so it is stopped here in case
        // something else still holds the figure.
        m_pFigure->stopAllActions();
    }
}

bool BattleSymbol::init(unsigned int symbolID, int entryState, int rarity, unsigned int level, int attributes)
{
    if (!Character::init(0)) {
        return false;
    }
    m_symbolID = symbolID;
    m_entryState = entryState;
    m_rarity = rarity;
    m_level = level;
    m_attributes = attributes;
    if (getActor() != nullptr) {
        // The actor's model is drawn as a child of this node, so it follows the symbol's position.
        addChild(&getActor()->getModel());
    }
    WidgetLayer& layer = *getWidgetLayer();
    // The name starts empty and is filled in later by setName.
    widget_arrangement::arrangeBattleSymbol(layer, "", (attributes & Enemy::kAttributeShowKillCount) != 0);
    if (!layer.exist(kWidgetType_PrefixIcon)) {
        layer.add(PrefixIcon::create(), kWidgetType_CharacterName, WidgetBase::kAlignLeft, engine::Vec2());
    }
    return true;
}

void BattleSymbol::setName(const std::string& name)
{
    if (auto* pName = getWidgetLayer()->get<CharacterName>(kWidgetType_CharacterName)) {
        pName->setName(name);
    }
}

void BattleSymbol::setKillCount(unsigned int count)
{
    m_killCount = count;
    if (auto* pCounter = getWidgetLayer()->get<EnemyKillCount>(kWidgetType_EnemyKillCount)) {
        pCounter->setKillCount(count);
        // A new count leaves the counter hidden; showModel brings it up along with the symbol.
        pCounter->hideKillCount();
    }
}

void BattleSymbol::onEnter()
{
    Character::onEnter();
    setEncounterShape(std::make_shared<encounter::shape::Circle>(kEncounterRange));
    encounter::EncounterInitializeParam param;
    param.type = encounter::EncounterType::Object;
    param.objectUID = getCUID();
    param.areaUID = getAreaUID();
    // The encounter is created before updateSymbol, which hands it the enabled flag and the entry
    // state.
    setEncounter(std::make_shared<encounter::Encounter>(param, m_symbolID));
    updateSymbol();
}

void BattleSymbol::update(float dt)
{
    Character::update(dt);
    // Follows Character::update so that the widgets and the encounter use the actor's state of
    // this frame.
    placeWidgetsOnModel();
    updateEncounter(dt);
}

void BattleSymbol::updateSymbol()
{
    if (!isRunning()) {
        return;
    }
    const OwnManager* pOwn = OwnManager::getInstance();
    const bool tutorialPassed = pOwn != nullptr && pOwn->isEventFlagStand(kBattleTutorialFlag);
    // Both conditions must hold: entry state 0 with flag 60 set gives the enterable look, while
    // entry state 1, or state 0 without the flag, gives the plain one. A missing OwnManager counts
    // as tutorial not passed.
    const bool enterable = tutorialPassed && m_entryState == kEnterableEntryState;
    setupSymbol(enterable);
    if (const std::shared_ptr<encounter::EncounterBase> pEncounter = getEncounter()) {
        pEncounter->setEnabled(enterable);
        // The entry state is set through Encounter, while getEncounter returns the base type,
        // hence the cast.
        if (auto* pSymbolEncounter = dynamic_cast<encounter::Encounter*>(pEncounter.get())) {
            pSymbolEncounter->setEntryState(static_cast<std::uint32_t>(m_entryState));
        }
    }
}

void BattleSymbol::setupSymbol(bool enterable)
{
    m_enterable = enterable;
    ShapeInfo shape;
    shape.setShapeInfo(0, motionObjectOf(enterable ? kEnterableSymbolObject : kSymbolObject), 0, 0, 0, 0, 0,
                       0, 0, 0, kSymbolScale);
    // The call names Character explicitly because this class's loadShape would replace the enemy
    // figure instead of the symbol. It still reaches the overridden hideModel and showModel, so
    // the kill counter follows.
    Character::loadShape(shape);
    setDirection(kSymbolDirection);
    if (getActor() != nullptr) {
        getActor()->playMotion(0);
    }
}

void BattleSymbol::applyBattleSymbolParam(BattleEffectUpdate* pMessage)
{
    if (pMessage == nullptr) {
        return;
    }
    m_entryState = pMessage->param.iEntryState;
    updateSymbol();
    log::push(log::Character, log::Debug, "BattleSymbol applyParam entryState:%d", m_entryState);
}

void BattleSymbol::battleEntryResponse(BattleEntry_Response* pAnswer)
{
    // The encounter gets the answer first, even a null one; only the look depends on the result.
    if (getEncounter() != nullptr) {
        getEncounter()->receiveBattleEntryResponse(pAnswer);
    }
    if (pAnswer != nullptr && pAnswer->result == kEntryError) {
        // Changes the look and m_enterable but not m_entryState, so the next updateSymbol decides
        // afresh from the stored state.
        setupSymbol(false);
    }
}

bool BattleSymbol::loadShape(const ShapeInfo& shape)
{
    // The old figure is detached before m_pFigure is overwritten, or it would stay on the field as
    // a second child.
    if (m_pFigure != nullptr) {
        m_pFigure->stopAllActions();
        m_pFigure->removeFromParent();
    }
    m_pFigure = AvatarModel::create();
    if (m_pFigure == nullptr) {
        return false;
    }
    const bool loading = m_pFigure->changeShape(shape);
    m_pFigure->playMotion(0);
    // One cycle lasts 1.0 second: 0.8 seconds growing to 1.5 times the size while fading out, then
    // a pause of 0.2. The last step takes no time and restores full opacity and size, so the next
    // cycle starts from the same values.
    auto* pPulse = engine::Sequence::create(
        {engine::Ease::create(engine::EaseKind::Out,
                              engine::Spawn::create({engine::FadeTo::create(kPulseTime, 0),
                                                     engine::ScaleTo::create(kPulseTime, kPulseScale)}),
                              kPulseRate),
         engine::Delay::create(kPulsePause),
         engine::Spawn::create(
             {engine::FadeTo::create(0.0f, kOpaque), engine::ScaleTo::create(0.0f, 1.0f)})});
    m_pFigure->runAction(engine::RepeatForever::create(pPulse));
    addChild(m_pFigure.get());
    return loading;
}

void BattleSymbol::showModel(const CameraMesurementData& data)
{
    Character::showModel(data);
    if (auto* pCounter = getWidgetLayer()->get<EnemyKillCount>(kWidgetType_EnemyKillCount)) {
        // The counter takes the symbol's current opacity at this moment; later changes are not
        // copied until the next call.
        pCounter->setOpacity(getOpacity());
        pCounter->showKillCount();
    }
}

void BattleSymbol::hideModel()
{
    Character::hideModel();
    if (auto* pCounter = getWidgetLayer()->get<EnemyKillCount>(kWidgetType_EnemyKillCount)) {
        pCounter->hideKillCount();
    }
}

} // namespace jqv::character
