/*
 * Picks the nearest enemy whose symbol ID is among the quest's targets and hands it to a
 * QuestTargetTrace. The trace exists from startTrace until terminate, and outside that span
 * updates do nothing. The choice is made afresh on each update; the delay before the cursor
 * switches lies in the trace.
 */
#include "character/navigation/QuestTraceManager.h"

#include "character/CharacterManager.h"
#include "character/Enemy.h"

#include <algorithm>
#include <limits>

namespace jqv::quest {

QuestTraceManager* QuestTraceManager::create()
{
    auto* pManager = new QuestTraceManager;
    return engine::finishCreate(pManager, pManager->initialize());
}

QuestTraceManager::~QuestTraceManager()
{
    terminate();
}

void QuestTraceManager::terminate()
{
    if (m_pTrace != nullptr) {
        m_pTrace->removeFromParent();
        m_pTrace = nullptr;
    }
}

void QuestTraceManager::startTrace(engine::Node* pParent)
{
    // Removes an earlier trace first, so a restart doesn't leave two cursors in the scene.
    terminate();
    m_pTrace = QuestTargetTrace::create();
    if (m_pTrace != nullptr && pParent != nullptr) {
        pParent->addChild(m_pTrace.get());
    }
}

bool QuestTraceManager::inQuest() const
{
    // Being in a quest is inferred from there being no quest board character.
    return character::CharacterManager::getInstance().getQuestBoardCharacter() == nullptr;
}

bool QuestTraceManager::isEnemyInTarget(const character::Enemy* pEnemy, const std::vector<int>& targetIds)
{
    return pEnemy != nullptr && std::find(targetIds.begin(), targetIds.end(),
                                          static_cast<int>(pEnemy->getSymbolID())) != targetIds.end();
}

character::Enemy* QuestTraceManager::getTargetEnemy(const std::vector<int>& targetIds) const
{
    if (targetIds.empty() || !inQuest()) {
        return nullptr;
    }
    character::CharacterManager& characters = character::CharacterManager::getInstance();
    const character::Character* pSelf = characters.getSelfCharacter();
    // Distances are compared in world space because characters need not share a parent. Without a
    // self character they are measured from the origin.
    const engine::Vec2 own = pSelf != nullptr ? pSelf->convertToWorldSpace(engine::Vec2()) : engine::Vec2();
    character::Enemy* pNearest = nullptr;
    float nearest = std::numeric_limits<float>::max();
    for (const auto& entry : characters.getCharacters()) {
        // The cast gives null for characters that aren't enemies, which isEnemyInTarget rejects.
        auto* pEnemy = dynamic_cast<character::Enemy*>(entry.second.get());
        if (!isEnemyInTarget(pEnemy, targetIds)) {
            continue;
        }
        const float distance = pEnemy->convertToWorldSpace(engine::Vec2()).distance(own);
        // On equal distances the enemy met first stays chosen.
        if (distance < nearest) {
            nearest = distance;
            pNearest = pEnemy;
        }
    }
    return pNearest;
}

void QuestTraceManager::updateTargetTrace(const std::vector<int>& targetIds)
{
    if (m_pTrace == nullptr) {
        return;
    }
    // When no enemy qualifies the trace isn't told, so it keeps following its current target until
    // that leaves the scene.
    if (character::Enemy* pEnemy = getTargetEnemy(targetIds)) {
        m_pTrace->setTraceTarget(pEnemy);
    }
}

} // namespace jqv::quest
