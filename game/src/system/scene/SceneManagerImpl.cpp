/*
 * Runs scene changes as a state machine, stepped by update. The request at the front of the queue
 * starts a change and stays there through the way out; at the switch the last request is taken and
 * the queue emptied. The new scene then enters the scene layer, the machine waits until it is
 * active, and the same effect plays the way in. The layers are null when no root was given, so
 * steps that use them test for that, while the scene and effect calls still run.
 */
#include "system/scene/SceneManagerImpl.h"

#include "base/indicator/IndicatorLayer.h"
#include "base/logging/Log.h"
#include "system/layer/DeactivateInputLayer.h"
#include "system/layer/LoadingLayer.h"
#include "system/scene/Scene.h"
#include "system/scene/SceneManagerHooks.h"
#include "system/scene/transition/TransitionEffect.h"

#include "engine/scene/Layer.h"

#include <array>
#include <utility>

namespace jqv {

namespace {

using HudWindowUser = SceneManagerHooks::HudWindowUser;

// One window to request from addHudWindow.
struct HudWindow {
    HudWindowUser user;
    int layerType;
};

// Created in this order; the layer type is the window's z inside the HUD root.
constexpr std::array<HudWindow, 12> kHudWindows{{
    {HudWindowUser::WindowManager, 7},
    {HudWindowUser::LayoutLayerFrontEffect, 9},
    {HudWindowUser::LayoutLayerBackEffect, 4},
    {HudWindowUser::LayoutLayerUITutorial, 11},
    {HudWindowUser::LayoutLayerFrontHUD, 10},
    {HudWindowUser::LayoutLayerBackHUD, 5},
    {HudWindowUser::LayoutLayerBG, 6},
    {HudWindowUser::LayoutLayerSideCover, 8},
    {HudWindowUser::LayoutLayerContinousMilestone, 12},
    {HudWindowUser::LayoutLayerSkitEvent, 13},
    {HudWindowUser::LayoutLayerDisplayEffect, 14},
    {HudWindowUser::LayoutLayerGestureEvent, 3},
}};
// The notify window goes through its own hook instead of the table; 15 puts it above the table's
// highest entry, 14.
constexpr int kNotifyWindowLayerType = 15;

void run(const SceneManagerHooks::Step& step)
{
    // Calling an empty std::function throws, so an unset hook has to be skipped.
    if (step) {
        step();
    }
}

void link(const SceneManagerHooks::LayerLink& hook, engine::Layer* pLayer)
{
    if (hook) {
        hook(pLayer);
    }
}

} // namespace

// The hooks are kept by reference: one set later is still found when its moment comes, and the
// struct must outlive this object.
SceneManagerImpl::SceneManagerImpl(const SceneManagerHooks& hooks) : m_hooks(hooks)
{
}

SceneManagerImpl::~SceneManagerImpl() = default;

void SceneManagerImpl::buildLayers(engine::Node* pRoot)
{
    m_pRootComponent = engine::Layer::create();
    pRoot->addChild(m_pRootComponent.get());
    m_pSceneLayer = engine::Layer::create();
    m_pRootComponent->addChild(m_pSceneLayer.get(), kSceneLayerZ);
    m_pTransitionLayer = engine::Layer::create();
    m_pRootComponent->addChild(m_pTransitionLayer.get(), kTransitionLayerZ);

    // The layer is created and added before link tests the hook, so the layer structure is the
    // same whether or not anyone uses it. At z 2 the HUD lies under the transition layer at 4,
    // which lets an effect cover it together with the scene.
    link(m_hooks.linkHudRoot, addHudLayer(kHudRootZ));
    buildHudWindows();

    loading::LoadingLayer::getInstance()->linkToRender(addHudLayer(kLoadingLayerZ));
    DeactivateInputLayer::getInstance()->linkToRender(addHudLayer(kInputBlockingLayerZ));
    engine::Layer* pIndicatorLayer = addHudLayer(kIndicatorLayerZ);
    indicator::IndicatorLayer::initialize();
    indicator::IndicatorLayer::linkToRender(pIndicatorLayer);
}

void SceneManagerImpl::buildHudWindows()
{
    for (const HudWindow& window : kHudWindows) {
        if (m_hooks.addHudWindow) {
            m_hooks.addHudWindow(window.user, window.layerType);
        }
    }
    engine::Layer* pNotifyLayer = addHudLayer(kNotifyLayerZ);
    if (m_hooks.linkNotifyWindow) {
        m_hooks.linkNotifyWindow(kNotifyWindowLayerType, pNotifyLayer);
    }
}

engine::Layer* SceneManagerImpl::addHudLayer(int z)
{
    // The layer is not kept in a member, unlike the scene and transition layers; after this it is
    // reached through the parent or through whoever was handed the pointer.
    engine::Layer* pLayer = engine::Layer::create();
    m_pRootComponent->addChild(pLayer, z);
    return pLayer;
}

void SceneManagerImpl::tearDown()
{
    indicator::IndicatorLayer::terminate();
    // Outside a change the scene gets onFinalizeEnd with no onFinalizeStart before it, so a scene
    // must cope with the end call alone.
    if (m_pCurrentScene) {
        m_pCurrentScene->onFinalizeEnd();
        m_pCurrentScene.reset();
    }
    // The notify step runs only when layers were built, matching linkNotifyWindow, which is called
    // only while building them.
    if (m_pRootComponent) {
        run(m_hooks.terminateNotify);
        closeBattleSceneHub();
        m_pRootComponent->removeChild(m_pSceneLayer.get());
        m_pRootComponent->removeChild(m_pTransitionLayer.get());
        m_pRootComponent.reset();
    }
}

void SceneManagerImpl::update(float)
{
    // Runs on through states until one returns false. A change without an effect to a scene that
    // is active at once takes three updates: the first ends in kFadeOut, the second switches
    // scenes and ends in kWaitActive, the third runs the way in back to kIdle.
    while (runState()) {
    }
}

bool SceneManagerImpl::runState()
{
    switch (m_state) {
    case kIdle:
        if (m_queue.empty()) {
            return false;
        }
        m_state = kFadeOutStart;
        return true;
    case kFadeOutStart:
        stateFadeOutStart();
        return true;
    case kFadeOut:
        // Even with no effect the update ends here, so the switch comes one frame later at the
        // earliest and requests made in between can still take over.
        if (!m_pCurrentEffect || m_pCurrentEffect->didEnded()) {
            m_state = kFadeOutEnd;
        }
        return false;
    case kFadeOutDone:
        m_state = kFadeOutEnd;
        return false;
    case kFadeOutEnd:
        stateFadeOutEnd();
        return true;
    case kWaitActive:
        // An active scene goes before a waiting request: its way in is played to the end, and the
        // request is picked up from kIdle. Only a scene that is still inactive is left early.
        if (m_pCurrentScene->isActive()) {
            m_state = kFadeInStart;
            return false;
        }
        if (m_queue.empty()) {
            return false;
        }
        leaveInactiveScene();
        return true;
    case kFadeInPrepare:
        m_state = kFadeInStart;
        return false;
    case kFadeInStart:
        // The scene hears of its way in before the effect begins to uncover it, and also when
        // there is no effect.
        m_pCurrentScene->onFadeInStart();
        if (m_pCurrentEffect) {
            m_pCurrentEffect->startIn(m_pCurrentScene);
        }
        m_state = kFadeIn;
        return true;
    case kFadeIn:
        if (!m_pCurrentEffect || m_pCurrentEffect->didEnded()) {
            m_state = kFadeInEnd;
            return true;
        }
        return false;
    case kFadeInEnd:
        finishFadeIn();
        return false;
    }
    return false;
}

void SceneManagerImpl::stateFadeOutStart()
{
    // The request is copied but left in the queue, because stateFadeOutEnd compares it with the
    // last one.
    const SceneInfo started = m_queue.front();
    // The next scene starts its initialisation before the current one is told that it is leaving.
    // On the first change the current scene is null, here and in the effect's calls below.
    started.pScene->onInitializeStart(m_pCurrentScene);
    if (m_pCurrentScene) {
        m_pCurrentScene->onFinalizeStart();
    }
    m_pCurrentEffect = started.pEffect;
    if (m_pCurrentEffect) {
        if (m_pTransitionLayer) {
            m_pTransitionLayer->addChild(m_pCurrentEffect.get());
        }
        m_pCurrentEffect->initializeOut(m_pCurrentScene);
        m_pCurrentEffect->startOut(m_pCurrentScene);
    }
    m_state = kFadeOut;
}

// A scene that waits for what never comes must not hold back the changes asked after it. Its way in
// has not begun, so the screen is still covered by the way out that led to it: the next change needs
// no way out of its own.
void SceneManagerImpl::leaveInactiveScene()
{
    // With no effect nothing covers the screen, so the waiting request goes through the normal way
    // out, still within this update.
    if (!m_pCurrentEffect) {
        m_state = kFadeOutStart;
        return;
    }
    const SceneInfo started = m_queue.front();
    started.pScene->onInitializeStart(m_pCurrentScene);
    // This path skips stateFadeOutStart, so both scenes get here the calls they would have had
    // there.
    m_pCurrentScene->onFinalizeStart();
    coverWayInWith(started);
    // The request is still in the queue, where stateFadeOutEnd expects to find at least one.
    m_state = kFadeOutEnd;
}

void SceneManagerImpl::stateFadeOutEnd()
{
    const SceneInfo started = m_queue.front();
    const SceneInfo last = m_queue.back();
    // Emptied before any scene or hook is called, so a change requested from those calls is kept
    // for the next round. With A, B and C queued, A was started and C is shown; B is dropped
    // without a call, and A gets no onInitializeEnd.
    m_queue.clear();
    // The comparison is by object, so asking again for the same scene and effect is no takeover.
    // The same scene with another effect is one, and gets onInitializeStart a second time.
    if (last.pScene != started.pScene || last.pEffect != started.pEffect) {
        takeOverByLastRequest(last);
    }
    run(m_hooks.closeAllWindows);
    loading::LoadingLayer::getInstance()->forceHide();
    run(m_hooks.hideHud);
    // The old scene is still current and in the graph here; switchTo finalises it afterwards. The
    // log line below needs that order too, to name the scene being left.
    last.pScene->onInitializeEnd(m_pCurrentScene);
    log::push(log::Scene, log::Information, "---------- CHANGE SCENE From:%s -> To:%s ----------",
              m_pCurrentScene ? m_pCurrentScene->getClassName().c_str() : "none",
              last.pScene->getClassName().c_str());
    switchTo(last.pScene);
    m_state = kWaitActive;
}

void SceneManagerImpl::takeOverByLastRequest(const SceneInfo& last)
{
    last.pScene->onInitializeStart(m_pCurrentScene);
    // If the change began without an effect, the last request's effect is not used either, and the
    // way in has none.
    if (m_pCurrentEffect) {
        coverWayInWith(last);
    }
}

void SceneManagerImpl::coverWayInWith(const SceneInfo& next)
{
    // Callers must have checked that there is a current effect. The new one gets initializeIn
    // without a way out of its own; its startIn follows in kFadeInStart, once the scene is active.
    // If it is null, the cover simply goes.
    m_pCurrentEffect->removeFromParent(true);
    m_pCurrentEffect = next.pEffect;
    if (m_pCurrentEffect) {
        if (m_pTransitionLayer) {
            m_pTransitionLayer->addChild(m_pCurrentEffect.get());
        }
        m_pCurrentEffect->initializeIn(next.pScene);
    }
}

void SceneManagerImpl::switchTo(const std::shared_ptr<Scene>& pNext)
{
    if (m_pCurrentScene) {
        // The old scene is told of its end while it is still in the graph, and leaves before the
        // new one enters, so the two are never in the scene layer together.
        m_pCurrentScene->onFinalizeEnd();
        m_pCurrentScene->removeFromParent(true);
    }
    m_pCurrentScene = pNext;
    if (m_pSceneLayer) {
        m_pSceneLayer->addChild(m_pCurrentScene.get());
    }
}

void SceneManagerImpl::finishFadeIn()
{
    // The effect is gone before the scene hears that its way in has ended. The update stops after
    // this state, so a waiting change starts in a later frame.
    if (m_pCurrentEffect) {
        m_pCurrentEffect->removeFromParent(true);
        m_pCurrentEffect.reset();
    }
    m_pCurrentScene->onFadeInEnd();
    m_state = kIdle;
}

bool SceneManagerImpl::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    return m_pCurrentScene && m_pCurrentScene->onKeypadClicked(pInfo);
}

engine::Node* SceneManagerImpl::createBattleSceneHub()
{
    // The factory runs only while there is no hub; repeated calls return the same node until
    // closeBattleSceneHub drops it. A factory that returns null is asked again next time.
    if (!m_pBattleSceneHub && m_hooks.createBattleSceneHub) {
        m_pBattleSceneHub = m_hooks.createBattleSceneHub();
        if (m_pBattleSceneHub && m_pRootComponent) {
            m_pRootComponent->addChild(m_pBattleSceneHub.get());
        }
    }
    return m_pBattleSceneHub.get();
}

void SceneManagerImpl::closeBattleSceneHub()
{
    if (!m_pBattleSceneHub) {
        return;
    }
    m_pBattleSceneHub->removeFromParent(true);
    m_pBattleSceneHub.reset();
}

} // namespace jqv
