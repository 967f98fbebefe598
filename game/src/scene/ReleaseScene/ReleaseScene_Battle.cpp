/*
 * Runs the battle scene from entry to teardown, reaching the battle itself through
 * BattleScenePort. On entry it adopts the base layer of an already initialized battle from its
 * hub, or builds layers of its own when there is no hub. The end of the warp registers the wait
 * for the bout, and update then polls the battle and moves m_progress from waiting to running to
 * finished. onExit undoes what onEnter set up for the device, tutorial, HUD and updates, while
 * ending the battle is left to onFinalizeEnd.
 */
#include "scene/ReleaseScene/ReleaseScene_Battle.h"

#include "base/object/CCMakeShared.h"
#include "base/platform/SystemInformation.h"
#include "base/utility/MultiID.h"
#include "field/weather/SkyColor.h"
#include "field/weather/Weather.h"
#include "field/weather/WeatherDecorator.h"
#include "gui/Window.h"
#include "hud/DefaultBackHUD.h"
#include "hud/DefaultFrontHUD.h"
#include "hud/HUDLayoutManager.h"
#include "hud/LayoutLayerContinousMilestone.h"
#include "hud/LayoutLayerUITutorial.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "quest/tutorial/TutorialManager.h"
#include "resource/ResourceManager.h"
#include "scene/port/BattleScenePort.h"
#include "scene/port/SceneChatWindowPort.h"
#include "system/sound/SoundManager.h"

#include "engine/scene/Layer.h"
#include "protocol/common/t_CUID.h"
#include "protocol/login_social_field/t_GmChatChUID.h"
#include "protocol/login_social_field/t_WarpUID.h"

namespace jqv {

namespace {

BattleScenePort& battle()
{
    return FeaturePorts::get<BattleScenePort>();
}

} // namespace

ReleaseScene_Battle* ReleaseScene_Battle::create()
{
    auto* pScene = new ReleaseScene_Battle();
    return engine::finishCreate(pScene, pScene->init());
}

ReleaseScene_Battle::~ReleaseScene_Battle() = default;

void ReleaseScene_Battle::onEnter()
{
    Scene::onEnter();
    // The hub is asked for only once the battle is initialized; both a missing battle and a
    // missing hub lead to buildLayers.
    engine::Node* pHub = battle().isInitialized() ? battle().getBattleSceneHub() : nullptr;
    if (pHub) {
        stitchBattleSceneFrom(pHub);
        battle().pullGiveUpWindow();
        setReleaseSceneBattleBgm(battle().getBoutBgmID());
    } else {
        buildLayers();
    }
    // The stitched path does not go through buildLayers, which creates m_pUIWindow, so the window
    // is tested before anything is attached to it.
    if (TutorialManager::isInitialized() && m_pUIWindow) {
        if (engine::Node* pTutorial = TutorialManager::createTutorialLayer(true)) {
            m_pUIWindow->addChild(pTutorial, kTutorialZ);
        }
        if (auto* pUITutorial = dynamic_cast<gui::Component*>(TutorialManager::createUITutorialLayer())) {
            LayoutLayerUITutorial::getInstance().addChildComponent(pUITutorial);
        }
    }
    // Set before updates are scheduled, so the first update starts from the waiting state.
    m_progress = kProgress_WaitBout;
    setTouchEnabled(true);
    scheduleUpdate();
    // The device is kept awake during the battle; onExit allows sleep again.
    systeminformation::SetDeviceSleepable(false);
}

void ReleaseScene_Battle::buildLayers()
{
    m_pBaseLayer = engine::Layer::create();
    addChild(m_pBaseLayer.get(), 0);
    m_pUIWindow = gui::Window::create();
    m_pLowerWindow = gui::Window::create();
    m_pUpperWindow = gui::Window::create();
    // The base layer is already in the scene here, so a failed window leaves a scene without UI
    // windows rather than none at all.
    if (!m_pUIWindow || !m_pLowerWindow || !m_pUpperWindow) {
        return;
    }
    if (HUDLayoutManager::isInitialized()) {
        HUDLayoutManager::add(cc_make_shared(m_pUIWindow.get()), HUDLayoutManager::kLayerType_Battle);
        // The parent exists only after the add above. Its scale is cancelled by the inverse: under
        // a parent at 0.5 the window gets 2, for a net scale of 1. A zero scale has no inverse and
        // is skipped.
        if (const engine::Node* pParent = m_pUIWindow->getParent(); pParent && pParent->getScale() != 0.0f) {
            m_pUIWindow->setScale(1.0f / pParent->getScale());
        }
    }
    m_pUIWindow->addChild(m_pLowerWindow.get(), 0);
    // The upper window's higher z keeps it in front of the lower one, whatever is added inside
    // either.
    m_pUIWindow->addChild(m_pUpperWindow.get(), kUpperWindowZ);
}

bool ReleaseScene_Battle::stitchBattleSceneFrom(engine::Node* pHub)
{
    if (!pHub) {
        return false;
    }
    // An earlier base layer is detached first, so the scene does not end up with two.
    if (m_pBaseLayer) {
        m_pBaseLayer->removeFromParent(false);
    }
    // The hub's first child is the battle's base layer. It moves without leaving the scene graph:
    // leaving would drop its characters' touch buttons, players and effects.
    if (!pHub->getChildren().empty()) {
        engine::Node* pLayer = pHub->getChildren().front();
        m_pBaseLayer = pLayer;
        pLayer->reparent(this, 0);
        // The layer may have been hidden while it sat under the hub, so it is shown explicitly.
        pLayer->setVisible(true);
    }
    // The hub goes only after its layer has moved out; detached earlier, it would take the layer
    // out of the scene graph with it.
    pHub->removeFromParent(false);
    return true;
}

void ReleaseScene_Battle::onExit()
{
    systeminformation::SetDeviceSleepable(true);
    if (TutorialManager::isInitialized()) {
        TutorialManager::removeTutorialLayer();
        TutorialManager::removeUITutorialLayer();
    }
    if (HUDLayoutManager::isInitialized()) {
        // Takes back the battle layer that buildLayers registered; it also runs after a stitched
        // entry, which does not register one in this class.
        HUDLayoutManager::remove(HUDLayoutManager::kLayerType_Battle);
    }
    LayoutLayerContinousMilestone::getInstance().deleteMilestone();
    unscheduleUpdate();
    Scene::onExit();
}

void ReleaseScene_Battle::onInitializeEnd(const std::shared_ptr<Scene>&)
{
    if (HUDLayoutManager::isInitialized()) {
        HUDLayoutManager::setVisible(true);
    }
    // The front HUD first: the back HUD reads the window-open state its view sets.
    if (DefaultFrontHUD::isInitialize()) {
        DefaultFrontHUD::getInstance()->updateView(DefaultFrontHUD::kViewMode_Battle);
    }
    if (DefaultBackHUD::isInitialize()) {
        DefaultBackHUD::getInstance()->updateView(DefaultFrontHUD::kViewMode_Battle);
    }
}

void ReleaseScene_Battle::onFadeInStart()
{
    ResourceManager::unloadUnusedResources();
}

void ReleaseScene_Battle::onFinalizeEnd()
{
    // The battle may never have been initialized, for instance when the scene ends before a bout
    // was set up, so there may be nothing to terminate.
    if (battle().isInitialized()) {
        battle().deleteBoutAndTerminate();
    }
}

void ReleaseScene_Battle::setReleaseSceneBattleBgm(const std::string& id)
{
    // A bout without a music ID leaves the current music as it is.
    if (id.empty()) {
        return;
    }
    const MultiID music(id);
    // The same track goes on playing instead of starting over, so music carried over from before
    // the scene is not interrupted.
    if (SoundManager::isPlayingMusic() && SoundManager::getCurrentPlayingBGM() == music) {
        return;
    }
    SoundManager::playMusic(music, true);
}

void ReleaseScene_Battle::setupWeatherInfo(const SkyColor& color)
{
    Weather* pWeather = Weather::getInstance();
    // Either the weather or its decorator may be absent, in which case the sky colour is left
    // alone.
    if (WeatherDecorator* pDecorator = pWeather ? pWeather->getDecorator() : nullptr) {
        pDecorator->decorateSkyColorLayer(color);
    }
}

void ReleaseScene_Battle::labelCallback(engine::Ref* /*pSender*/)
{
    GmClContract* pContract = NetworkManager::getGmCl();
    if (!pContract) {
        return;
    }
    // The command travels as an ordinary chat message: battle 42 sends "[battlecleanup 42]".
    const std::string message = "[battlecleanup " + std::to_string(battle().getBattleUID()) + "]";
    pContract->C_GMCL_CHAT_CH_SEND_REQ(0, GmClProto::t_GmChatChUID(0, 0), GmClProto::t_CUID(0, 0),
                                       tavol::string(""), tavol::string(message.c_str()));
}

bool ReleaseScene_Battle::onWarpEnded(const warp::WarpDestinationData& destination)
{
    // The colour comes from the warp's destination, so it can be set only once the warp has ended.
    setupWeatherInfo(SkyColor{destination.skyColor.r, destination.skyColor.g, destination.skyColor.b});
    FeaturePorts::get<SceneChatWindowPort>().updateAreaChat();
    // The warp's finish is answered now, and the server begins the bout after it.
    if (m_progress == kProgress_WaitBout) {
        NetworkManager::getInstance()->warpWay().awaitBout(
            GmClProto::t_WarpUID(destination.warpUID.high, destination.warpUID.low));
    }
    return true;
}

void ReleaseScene_Battle::update(float)
{
    if (!battle().isInitialized()) {
        return;
    }
    // Runs on every update of an initialized battle, before and after the bout as well as during
    // it.
    battle().updateBoutSwitchable();
    // Leaving the waiting state makes the activation and the arrival notice happen once. The else
    // below means that a bout already finished when activated is noticed on the next update, and
    // no branch here leaves the finished state.
    if (m_progress == kProgress_WaitBout && battle().isBoutInitialized()) {
        battle().activateBout();
        activate();
        m_progress = kProgress_BoutRunning;
        NetworkManager::getInstance()->arrivedInTheGame();
    } else if (m_progress == kProgress_BoutRunning && battle().isBoutFinished()) {
        m_progress = kProgress_BoutFinished;
    }
}

bool ReleaseScene_Battle::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    // Other keys and a null event return false as not handled; for the back key the battle
    // decides.
    if (!pInfo || pInfo->key != KeypadEventDispatcher::kKeyBack) {
        return false;
    }
    return battle().onTouchBackKeyInBattle();
}

} // namespace jqv
