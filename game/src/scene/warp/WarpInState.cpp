/*
 * Starts a warp by announcing it and choosing the scene that carries it. onEnter sends the notice
 * and then branches on the warp's reason; update repeats the notice every frame. Battle and quest
 * warps first look at whether the game has started or whether the field already holds the
 * destination's terrain, and go to the entry, battle, loading or field scene accordingly. The
 * remaining reasons go straight to a new field scene. The branches share m_pData, which onEnter
 * checks before any of them reads it.
 */
#include "scene/warp/WarpInState.h"

#include "base/logging/Log.h"
#include "field/Field.h"
#include "field/SingletonHolder.h"
#include "field/terrain/FieldTerrain.h"
#include "network/port/FeaturePorts.h"
#include "network/port/GameSessionPort.h"
#include "scene/ReleaseScene/ReleaseScene_Battle.h"
#include "scene/ReleaseScene/ReleaseScene_GameEntry.h"
#include "scene/ReleaseScene/ReleaseScene_GameField.h"
#include "scene/ReleaseScene/ReleaseScene_Loading.h"
#include "scene/warp/WarpMediator.h"
#include "system/scene/SceneManager.h"
#include "system/scene/transition/TransitionEffectBattleIn.h"
#include "system/scene/transition/TransitionEffectBattleOut.h"
#include "system/scene/transition/TransitionEffectFade.h"

#include "protocol/login_social_field/e_WarpReason.h"

#include <utility>

namespace jqv::warp {

namespace {

using Reason = GmClProto::e_WarpReason;

bool isStartedGame()
{
    return FeaturePorts::get<GameSessionPort>().isStartedGame();
}

// The terrain the field holds now, or null.
const field::FieldTerrain* heldTerrain()
{
    const field::Field* pField = field::SingletonHolder<field::Field>::get();
    return pField ? pField->getTerrain().get() : nullptr;
}

TransitionEffect* blackFade()
{
    return TransitionEffectFade::create(engine::Color3B::BLACK);
}

} // namespace

WarpInState::WarpInState(std::uint32_t sceneID, std::shared_ptr<WarpData> pData)
    : WarpState(sceneID), m_pData(std::move(pData))
{
}

// Returns false without warp data, in which case nothing is announced and no scene is queued. The
// other methods called from here rely on that check and use m_pData directly.
bool WarpInState::onEnter()
{
    if (!m_pData) {
        log::push(log::Warp, log::Error, "[ warp ] WarpData has been lost.");
        return false;
    }
    notifyWarpBegan(*m_pData, kNotifyScene);
    changeSceneByReason();
    return true;
}

void WarpInState::update(float)
{
    if (m_pData) {
        notifyWarpBegan(*m_pData, kNotifyScene);
    }
}

void WarpInState::changeSceneByReason() const
{
    switch (m_pData->reason) {
    case Reason::BATTLE_IN:
        changeToBattleIn();
        return;
    case Reason::BATTLE_OUT:
        changeToBattleOut();
        return;
    case Reason::NORMAL:
    case Reason::QUEST_START:
    case Reason::QUEST_IN_PROGRESS:
    case Reason::QUEST_END_SUCCESS:
    case Reason::QUEST_END_FAILURE:
        changeToQuestWarp();
        return;
    case Reason::UNKNOWN:
        log::push(log::Warp, log::Error, "[ warp ][ error ] warp reason is unknown.");
        changeToNewField(nullptr);
        return;
    default:
        changeToNewField(nullptr);
        return;
    }
}

void WarpInState::changeToBattleIn() const
{
    if (!isStartedGame()) {
        SceneManager::changeScene(ReleaseScene_GameEntry::create(ReleaseScene_GameEntry::kSceneType_Battle),
                                  blackFade());
        return;
    }
    SceneManager::changeScene(ReleaseScene_Battle::create(), TransitionEffectBattleIn::create());
}

// Coming back to the area whose terrain is still held needs no loading, so the new field opens at
// once with the battle-out transition. No terrain, or another area's, goes through the loading
// scene.
void WarpInState::changeToBattleOut() const
{
    const field::FieldTerrain* pTerrain = heldTerrain();
    if (pTerrain && pTerrain->getAreaID() == m_pData->destinationAreaID) {
        changeToNewField(TransitionEffectBattleOut::create());
        return;
    }
    changeToLoading();
}

// Loading is skipped only if all of these hold: terrain is held, the warp does not change zone,
// the area is the same and the mediator reports being disconnected. For example, a quest start in
// the current area with zoning set still goes through the loading scene.
void WarpInState::changeToQuestWarp() const
{
    if (!isStartedGame()) {
        SceneManager::changeScene(ReleaseScene_GameEntry::create(ReleaseScene_GameEntry::kSceneType_Field),
                                  blackFade());
        return;
    }
    const field::FieldTerrain* pTerrain = heldTerrain();
    if (pTerrain && !m_pData->zoning && pTerrain->getAreaID() == m_pData->destinationAreaID &&
        WarpMediator::getInstance().isDisconnected()) {
        changeToNewField(blackFade());
        return;
    }
    changeToLoading();
}

// The reason is passed on because the loading scene picks its tip by it; BATTLE_OUT is no quest
// reason, so that tip comes from the general pool. The zoning information has to be set before the
// scene change, as the loading scene reads it on entering.
void WarpInState::changeToLoading() const
{
    ReleaseScene_Loading* pLoading = ReleaseScene_Loading::create(m_pData->reason, m_pData->animationID);
    if (pLoading && m_pData->zoning) {
        pLoading->setZoningWarpInformation(m_pData->zoneServerAddress, m_pData->zoneServerPort);
    }
    SceneManager::changeScene(pLoading, blackFade());
}

void WarpInState::changeToNewField(TransitionEffect* pEffect)
{
    SceneManager::changeScene(ReleaseScene_GameField::create(), pEffect);
}

} // namespace jqv::warp
