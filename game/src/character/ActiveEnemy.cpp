/*
 * Runs the client side of an enemy that hunts the own character. While it idles during a quest,
 * update compares tile distances and sends one chase request when the player is near. The enemy
 * does not change its own state on sending; changeActiveEnemyState applies the new state, moves
 * the icon and re-arms the search. Quest events keep m_inQuest current between onEnter and onExit,
 * and targeting marks on the player are set and released in pairs.
 */
#include "character/ActiveEnemy.h"

#include "character/CharacterManager.h"
#include "character/SelfPlayer.h"
#include "character/widget/ActiveEnemyIcon.h"
#include "character/widget/WidgetArrangement.h"
#include "field/FieldConstant.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "quest/QuestManager.h"
#include "quest/QuestOne.h"

#include "protocol/common/ObjectUID.h"
#include "protocol/runtime/PairValue.h"

#include <limits>

namespace jqv::character {

ActiveEnemy* ActiveEnemy::create(unsigned int motionObject, unsigned int symbolID, unsigned int level,
                                 int attributes, unsigned int searchRange,
                                 const GmClProto::e_ActiveEnemyState& state)
{
    auto* pEnemy = new ActiveEnemy;
    return engine::finishCreate(pEnemy,
                                pEnemy->init(motionObject, symbolID, level, attributes, searchRange, state));
}

ActiveEnemy::~ActiveEnemy()
{
    // The listeners capture this, so they must be gone before the enemy is, even if onExit did not
    // run.
    QuestManager::event[kQuestEventProgressStart].removeEventListener(this);
    QuestManager::event[kQuestEventProgressEnd].removeEventListener(this);
}

bool ActiveEnemy::init(unsigned int motionObject, unsigned int symbolID, unsigned int level, int attributes,
                       unsigned int searchRange, const GmClProto::e_ActiveEnemyState& state)
{
    m_searchRange = searchRange;
    if (!Enemy::init(motionObject, symbolID, level, attributes)) {
        return false;
    }
    // The icon must exist before changeActiveEnemyState, which uses it without a null check.
    m_pIcon = ActiveEnemyIcon::create(state);
    if (m_pIcon == nullptr) {
        return false;
    }
    changeActiveEnemyState(state);
    return true;
}

// The result is the squared distance, so compare it with a squared range: 3 tiles across and 4
// down give 25, not 5.
float ActiveEnemy::getGridDistanceWithSelfPlayer() const
{
    const Character* pSelf = CharacterManager::getInstance().getSelfCharacter();
    if (pSelf == nullptr) {
        return std::numeric_limits<float>::max();
    }
    const Coord own = FieldConstant::positionToCoord(pSelf->getPosition());
    const Coord mine = FieldConstant::positionToCoord(getPosition());
    const int dx = own.x - mine.x;
    const int dy = own.y - mine.y;
    return static_cast<float>(dx * dx + dy * dy);
}

bool ActiveEnemy::isPresentSelfPlayerWithinGridRange(float range) const
{
    // Strictly less: at a squared distance of 25, range 5 fails (25 < 25) and range 6 passes (25 <
    // 36). Without an own character the largest float keeps this false for any unsigned search
    // range.
    return getGridDistanceWithSelfPlayer() < range * range;
}

void ActiveEnemy::changeActiveEnemyState(const GmClProto::e_ActiveEnemyState& state)
{
    // A repeated state is ignored, so a second IDLING in a row does not re-arm the search.
    if (state.value == m_state.value) {
        return;
    }
    m_state = state;
    m_pIcon->changeActiveEnemyState(state);
    switch (state.value) {
    case GmClProto::e_ActiveEnemyState::IDLING:
        // Coming back to IDLING from another state allows one new chase request.
        m_ready = true;
        if (getWidgetLayer()->exist(kWidgetType_CharacterLevel)) {
            widget_arrangement::placeActiveEnemyIcon(*getWidgetLayer(), *m_pIcon, state);
        }
        break;
    case GmClProto::e_ActiveEnemyState::TARGETING:
        widget_arrangement::placeActiveEnemyIcon(*getWidgetLayer(), *m_pIcon, state);
        break;
    case GmClProto::e_ActiveEnemyState::RETURNING:
        // Giving up the chase must also release the mark on the player.
        unTargetSelfPlayer();
        break;
    default:
        break;
    }
}

void ActiveEnemy::targetSelfPlayer()
{
    // m_targeting keeps the calls paired: a second mark, or a release without a mark, never
    // reaches the player.
    if (m_targeting) {
        return;
    }
    if (auto* pSelf = dynamic_cast<SelfPlayer*>(CharacterManager::getInstance().getSelfCharacter())) {
        pSelf->receiveTargetProcess(getCUID());
    }
    m_targeting = true;
}

void ActiveEnemy::unTargetSelfPlayer()
{
    if (!m_targeting) {
        return;
    }
    if (auto* pSelf = dynamic_cast<SelfPlayer*>(CharacterManager::getInstance().getSelfCharacter())) {
        pSelf->receiveUnTargetProcess(getCUID());
    }
    m_targeting = false;
}

void ActiveEnemy::update(float dt)
{
    Enemy::update(dt);
    if (m_state.value == GmClProto::e_ActiveEnemyState::IDLING) {
        searchTarget();
    }
}

void ActiveEnemy::searchTarget()
{
    if (!m_ready || !m_inQuest || !isPresentSelfPlayerWithinGridRange(static_cast<float>(m_searchRange))) {
        return;
    }
    if (GmClContract* pContract = NetworkManager::getGmCl()) {
        pContract->C_GMCL_ACTIVE_ENEMY_TARGET(GmClProto::pairFromUInt64<GmClProto::ObjectUID>(getCUID()));
    }
    // Without this the request would go out again on every frame the player stays in range.
    m_ready = false;
}

void ActiveEnemy::onEnter()
{
    Enemy::onEnter();
    // The events report only changes, so an enemy that enters in the middle of a quest has to read
    // the current progress here.
    if (const QuestOne* pQuest = QuestManager::getInstance().getActiveQuestOne()) {
        m_inQuest = pQuest->isStateProgress();
    }
    QuestManager::event[kQuestEventProgressStart].addEventListener(
        this, [this](engine::Ref*) { m_inQuest = true; });
    QuestManager::event[kQuestEventProgressEnd].addEventListener(this,
                                                                 [this](engine::Ref*) { m_inQuest = false; });
}

void ActiveEnemy::onExit()
{
    // An enemy leaving the scene takes its mark off the player, who would otherwise stay targeted
    // by it.
    unTargetSelfPlayer();
    Enemy::onExit();
    QuestManager::event[kQuestEventProgressStart].removeEventListener(this);
    QuestManager::event[kQuestEventProgressEnd].removeEventListener(this);
}

} // namespace jqv::character
