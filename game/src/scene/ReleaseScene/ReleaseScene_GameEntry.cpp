/*
 * Starts the game session when the scene's initialisation ends, then waits for a warp to end and
 * changes to the battle or the loading scene through a black fade. The warp's end only moves
 * m_progress on; the next update makes the change and sets Done, so it happens once per entry.
 */
#include "scene/ReleaseScene/ReleaseScene_GameEntry.h"

#include "network/port/FeaturePorts.h"
#include "network/port/GameSessionPort.h"
#include "scene/ReleaseScene/ReleaseScene_Battle.h"
#include "scene/ReleaseScene/ReleaseScene_Loading.h"
#include "system/scene/SceneManager.h"
#include "system/scene/transition/TransitionEffectFade.h"
#include "system/sound/SoundManager.h"

#include "protocol/login_social_field/e_WarpReason.h"

namespace jqv {

ReleaseScene_GameEntry* ReleaseScene_GameEntry::create(SceneType type)
{
    return engine::finishCreate(new ReleaseScene_GameEntry(type), true);
}

void ReleaseScene_GameEntry::onEnter()
{
    Scene::onEnter();
    m_progress = kProgress_Waiting;
    scheduleUpdate();
    activate();
    if (m_onEntered) {
        // Moved out and cleared before the call, so it runs once and a callback set from inside it
        // isn't wiped afterwards.
        const std::function<void()> onEntered = std::move(m_onEntered);
        m_onEntered = nullptr;
        onEntered();
    }
}

void ReleaseScene_GameEntry::onExit()
{
    unscheduleUpdate();
    Scene::onExit();
}

void ReleaseScene_GameEntry::onInitializeEnd(const std::shared_ptr<Scene>&)
{
    SoundManager::stopMusic(true);
    FeaturePorts::get<GameSessionPort>().beginGame();
}

bool ReleaseScene_GameEntry::onWarpEnded(const warp::WarpDestinationData&)
{
    if (m_progress == kProgress_Waiting) {
        m_progress = kProgress_WarpEnded;
    }
    return false;
}

void ReleaseScene_GameEntry::update(float)
{
    if (m_progress != kProgress_WarpEnded) {
        return;
    }
    changeToGameScene();
    m_progress = kProgress_Done;
}

void ReleaseScene_GameEntry::changeToGameScene() const
{
    Scene* pNext = nullptr;
    if (m_type == kSceneType_Battle) {
        pNext = ReleaseScene_Battle::create();
    } else if (m_type == kSceneType_Field) {
        pNext = ReleaseScene_Loading::create(GmClProto::e_WarpReason::NORMAL, "");
    }
    // kSceneType_None leaves pNext null: no scene follows, though update still marks the progress
    // Done.
    if (pNext) {
        SceneManager::changeScene(pNext, TransitionEffectFade::create(engine::Color3B::BLACK));
    }
}

} // namespace jqv
