/*
 * Covers the screen between two fields of a warp. Creation settles the tip, quest name and symbol;
 * entering shows them and starts the countdown. The first onWarpInfoReceived that finds a field
 * requests the destination's terrain, and the callbacks of that request only record the outcome in
 * m_terrainState. update runs the countdown and acts on a failure, while onWarpEnded reads the
 * same state and countdown to decide when the field scene may be queued. Once m_aborted is set,
 * neither a terrain request nor a scene change starts from here.
 */
#include "scene/ReleaseScene/ReleaseScene_Loading.h"

#include "base/logging/Log.h"
#include "base/utility/MultiID.h"
#include "field/Field.h"
#include "field/SingletonHolder.h"
#include "quest/QuestManager.h"
#include "quest/QuestOne.h"
#include "quest/QuestSrcManager.h"
#include "quest/QuestSrcOne.h"
#include "resource/patch/Patcher.h"
#include "scene/ReleaseScene/LoadingWindow.h"
#include "scene/ReleaseScene/ReleaseScene_GameField.h"
#include "scene/ReleaseScene/ZoningSign.h"
#include "scene/port/LoadingTipsPort.h"
#include "system/scene/SceneManager.h"
#include "system/scene/transition/TransitionEffectFade.h"

#include "protocol/login_social_field/e_WarpReason.h"

#include <limits>

namespace jqv {

namespace {

using Reason = GmClProto::e_WarpReason;

// When in a quest the tip is shown.
enum TipsTiming : int { kTiming_None = 0, kTiming_Start = 1, kTiming_Achieved = 2, kTiming_Failed = 3 };

// Quest animation numbers in this range, both ends included, have a symbol of their own;
// getSymbolType maps them.
constexpr std::int32_t kFirstNpcAnimation = 1;
constexpr std::int32_t kLastNpcAnimation = 4;

} // namespace

ReleaseScene_Loading* ReleaseScene_Loading::create(std::int32_t reason,
                                                   const std::string& symbolAnimationPath)
{
    auto* pScene = new ReleaseScene_Loading();
    return engine::finishCreate(pScene, pScene->init(reason, symbolAnimationPath));
}

ReleaseScene_Loading::~ReleaseScene_Loading() = default;

bool ReleaseScene_Loading::init(std::int32_t reason, const std::string& symbolAnimationPath)
{
    if (!Scene::init()) {
        return false;
    }
    m_tipText.clear();
    m_questName.clear();
    m_animationNumber = 0;
    m_symbolAnimationPath = symbolAnimationPath;
    int timing = kTiming_None;
    takeQuestTips(reason, timing);
    // A quest without tip text falls back to the pool, still with the timing takeQuestTips has
    // set. For a warp outside a quest the timing stays kTiming_None.
    if (m_tipText.empty()) {
        m_tipText = FeaturePorts::get<LoadingTipsPort>().popMessage(kTipsTypeWarp, timing);
    }
    return true;
}

// Leaves timing and the members as they were unless the reason is one of the three quest reasons
// and the quest's source is found. Only a start fills m_questName.
void ReleaseScene_Loading::takeQuestTips(std::int32_t reason, int& timing)
{
    if (reason != Reason::QUEST_START && reason != Reason::QUEST_END_SUCCESS &&
        reason != Reason::QUEST_END_FAILURE) {
        return;
    }
    const QuestManager& quests = QuestManager::getInstance();
    const QuestOne* pQuest = quests.getActiveQuestOne();
    // When a quest ends it may no longer be the active one, so the finished quest stands in. A
    // start has only the active quest to go by.
    if (!pQuest && reason != Reason::QUEST_START) {
        pQuest = quests.getFinishQuest();
    }
    const std::shared_ptr<QuestSrcOne> pSource =
        pQuest ? QuestSrcManager::getInstance().getSrcOne(pQuest->getQuestID()) : nullptr;
    if (!pSource) {
        return;
    }
    if (reason == Reason::QUEST_START) {
        m_questName = pSource->getName();
        m_tipText = pSource->getStartTips();
        timing = kTiming_Start;
        m_animationNumber = pSource->getStartWarpAnime();
    } else if (reason == Reason::QUEST_END_SUCCESS) {
        m_tipText = pSource->getAchievedTips();
        timing = kTiming_Achieved;
        m_animationNumber = pSource->getReturnWarpAnime();
    } else {
        m_tipText = pSource->getFailedTips();
        timing = kTiming_Failed;
        m_animationNumber = pSource->getReturnWarpAnime();
    }
}

// Shifts animation numbers 1 to 4 to symbol types 2 to 5. Anything else, such as the 0 left when
// no quest was found, gives the avatar.
int ReleaseScene_Loading::getSymbolType() const
{
    if (m_animationNumber >= kFirstNpcAnimation && m_animationNumber <= kLastNpcAnimation) {
        return m_animationNumber + 1;
    }
    return LoadingWindow::kSymbol_Avatar;
}

// Only sets the flag. Call it before the scene enters, because onEnter reads the flag to decide
// whether to show the sign.
void ReleaseScene_Loading::setZoningWarpInformation(const std::string&, int)
{
    m_zoning = true;
}

void ReleaseScene_Loading::onEnter()
{
    Scene::onEnter();
    m_countdown = kMinimumSeconds;
    scheduleUpdate();
    m_pLoadingWindow = LoadingWindow::create(m_questName, m_tipText, getSymbolType(), m_symbolAnimationPath);
    if (m_pLoadingWindow) {
        addChild(m_pLoadingWindow.get());
    }
    if (m_zoning) {
        showZoningSign();
    }
}

void ReleaseScene_Loading::onExit()
{
    unscheduleUpdate();
    Scene::onExit();
}

void ReleaseScene_Loading::showZoningSign()
{
    if (!m_pZoningSign) {
        m_pZoningSign = ZoningSign::create("");
        addChild(m_pZoningSign.get());
    }
}

void ReleaseScene_Loading::update(float dt)
{
    if (m_aborted) {
        return;
    }
    m_countdown -= dt;
    // Here rather than in the field's callback: ending the game deletes the field.
    if (m_terrainState == kTerrain_Failed) {
        // Set first, so the next update returns at the top and the failure is handled only once.
        m_aborted = true;
        log::push(log::Scene, log::Error, "ReleaseScene_Loading: the destination's terrain cannot be loaded");
        patcher::Patcher::runJitDownloadFailedBehavior();
    }
}

bool ReleaseScene_Loading::onWarpInfoReceived(const warp::WarpDestinationData& destination)
{
    if (!m_aborted && m_terrainState == kTerrain_NotRequested) {
        if (field::Field* pField = field::SingletonHolder<field::Field>::get()) {
            // Moves on before the request is made: a later call cannot request the terrain twice,
            // and a callback that runs inside addTerrain is not overwritten.
            m_terrainState = kTerrain_Adding;
            pField->initialize();
            // The callbacks hold a reference to the scene, so it stays alive even if the load
            // finishes after the scene has been left.
            const engine::RefPtr<ReleaseScene_Loading> pSelf(this);
            pField->addTerrain(
                destination.areaID, MultiID(destination.mapFileID),
                [pSelf] { pSelf->onCompleteAddTerrain(); }, [pSelf] { pSelf->onFailAddTerrain(); });
        }
    }
    return Scene::onWarpInfoReceived(destination);
}

void ReleaseScene_Loading::onCompleteAddTerrain()
{
    m_terrainState = kTerrain_Added;
}

void ReleaseScene_Loading::onFailAddTerrain()
{
    m_terrainState = kTerrain_Failed;
}

bool ReleaseScene_Loading::onWarpEnded(const warp::WarpDestinationData&)
{
    if (!m_aborted && m_terrainState == kTerrain_Added && m_countdown <= 0.0f) {
        SceneManager::changeScene(ReleaseScene_GameField::create(),
                                  TransitionEffectFade::create(engine::Color3B::BLACK));
        // The warp's end is offered again on later frames. With the countdown at the largest float
        // the condition above stays false, so no second field scene is queued.
        m_countdown = std::numeric_limits<float>::max();
    }
    return false;
}

// A warp that begins during this one stops the loading for good: m_aborted is not cleared again,
// so terrain that still arrives changes no scene.
bool ReleaseScene_Loading::onWarpBeganAtDuringWarp(const warp::WarpData&)
{
    m_aborted = true;
    return true;
}

} // namespace jqv
