/*
 * Builds a field enemy from its model, its level widgets and an encounter, and keeps them in step.
 * Creation arranges the widgets once, whereas the encounter and its shape are made anew on each
 * motion change, since the shape comes from the model's current motion. Battle entry answers are
 * passed on to the current encounter, and each update moves the widgets and the encounter along
 * after the base class.
 */
#include "character/Enemy.h"

#include "character/actor/CharacterActor.h"
#include "character/encounter/Encounter.h"
#include "character/encounter/EncounterInitializeParam.h"
#include "character/encounter/shape/Circle.h"
#include "character/encounter/shape/Rect.h"
#include "character/widget/EnemyKillCount.h"
#include "character/widget/PrefixIcon.h"
#include "character/widget/WidgetArrangement.h"

namespace jqv::character {

Enemy* Enemy::create(unsigned int motionObject, unsigned int symbolID, unsigned int level, int attributes)
{
    auto* pEnemy = new Enemy;
    return engine::finishCreate(pEnemy, pEnemy->init(motionObject, symbolID, level, attributes));
}

bool Enemy::init(unsigned int motionObject, unsigned int symbolID, unsigned int level, int attributes)
{
    if (!Character::init(static_cast<int>(motionObject))) {
        return false;
    }
    m_symbolID = symbolID;
    m_level = level;
    m_attributes = attributes;
    m_killCount = 0;
    if (getActor() != nullptr) {
        addChild(&getActor()->getModel());
    }
    WidgetLayer& layer = *getWidgetLayer();
    widget_arrangement::arrangeEnemy(layer, level, (attributes & kAttributeShowKillCount) != 0);
    // The icon is added only when the arrangement above has not already placed one.
    if (!layer.exist(kWidgetType_PrefixIcon)) {
        layer.add(PrefixIcon::create(), kWidgetType_CharacterLevel, WidgetBase::kAlignLeft, engine::Vec2());
    }
    return true;
}

void Enemy::setKillCount(unsigned int count)
{
    m_killCount = count;
    // The counter is absent when the widget was not arranged, so the count is also kept in the
    // member. Setting a count hides the counter, and the next showModel brings it back.
    if (auto* pCounter = getWidgetLayer()->get<EnemyKillCount>(kWidgetType_EnemyKillCount)) {
        pCounter->setKillCount(count);
        pCounter->hideKillCount();
    }
}

void Enemy::battleEntryResponse(BattleEntry_Response* pAnswer)
{
    // An answer that arrives while there is no encounter is dropped.
    if (getEncounter() != nullptr) {
        getEncounter()->receiveBattleEntryResponse(pAnswer);
    }
}

void Enemy::onChangedMotion()
{
    const engine::Rect rect = getActor()->getModel().getEncountRect();
    // Both sides must be positive for the rectangle to be used: a 40 by 0 rectangle falls back to
    // the circle of the fixed range.
    if (rect.size.width > 0.0f && rect.size.height > 0.0f) {
        setEncounterShape(std::make_shared<encounter::shape::Rect>(rect));
    } else {
        setEncounterShape(std::make_shared<encounter::shape::Circle>(kEncounterRange));
    }
    encounter::EncounterInitializeParam param;
    param.type = encounter::EncounterType::Object;
    param.objectUID = getCUID();
    param.areaUID = getAreaUID();
    // Replaces the whole encounter, so nothing the previous one had received carries over. The
    // CUID and area UID are copied here and must be set before the motion changes.
    setEncounter(std::make_shared<encounter::Encounter>(param, m_symbolID));
}

void Enemy::showModel(const CameraMesurementData& data)
{
    Character::showModel(data);
    if (auto* pCounter = getWidgetLayer()->get<EnemyKillCount>(kWidgetType_EnemyKillCount)) {
        pCounter->showKillCount();
    }
}

void Enemy::hideModel()
{
    Character::hideModel();
    if (auto* pCounter = getWidgetLayer()->get<EnemyKillCount>(kWidgetType_EnemyKillCount)) {
        pCounter->hideKillCount();
    }
}

void Enemy::update(float dt)
{
    Character::update(dt);
    // Placed after the base update, so that the widgets follow the model as that update left it.
    placeWidgetsOnModel();
    updateEncounter(dt);
}

} // namespace jqv::character
