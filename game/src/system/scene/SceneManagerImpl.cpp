#include "system/scene/SceneManagerImpl.h"

#include "system/indicator/IndicatorLayer.h"
#include "system/layer/DeactivateInputLayer.h"
#include "system/layer/LoadingLayer.h"
#include "system/logging/Log.h"
#include "system/scene/Scene.h"
#include "system/scene/SceneManagerHooks.h"
#include "system/scene/transition/TransitionEffect.h"

#include "engine/scene/Layer.h"

#include <array>
#include <utility>

namespace jqv {

namespace {

using HudWindowUser = SceneManagerHooks::HudWindowUser;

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
constexpr int kNotifyWindowLayerType = 15;

void run(const SceneManagerHooks::Step& step)
{
    if (step) {
        step();
    }
}

void link(const SceneManagerHooks::LayerLink& hook, engine::Layer* layer)
{
    if (hook) {
        hook(layer);
    }
}

} // namespace

SceneManagerImpl::SceneManagerImpl(const SceneManagerHooks& hooks) : m_hooks(hooks)
{
}

SceneManagerImpl::~SceneManagerImpl() = default;

void SceneManagerImpl::buildLayers(engine::Node* root)
{
    m_rootComponent = engine::Layer::create();
    root->addChild(m_rootComponent.get());
    m_sceneLayer = engine::Layer::create();
    m_rootComponent->addChild(m_sceneLayer.get(), kSceneLayerZ);
    m_transitionLayer = engine::Layer::create();
    m_rootComponent->addChild(m_transitionLayer.get(), kTransitionLayerZ);

    link(m_hooks.linkHudRoot, addHudLayer(kHudRootZ));
    buildHudWindows();

    loading::LoadingLayer::getInstance()->linkToRender(addHudLayer(kLoadingLayerZ));
    DeactivateInputLayer::getInstance()->linkToRender(addHudLayer(kInputBlockingLayerZ));
    engine::Layer* indicatorLayer = addHudLayer(kIndicatorLayerZ);
    indicator::IndicatorLayer::initialize();
    indicator::IndicatorLayer::linkToRender(indicatorLayer);
}

void SceneManagerImpl::buildHudWindows()
{
    for (const HudWindow& window : kHudWindows) {
        if (m_hooks.addHudWindow) {
            m_hooks.addHudWindow(window.user, window.layerType);
        }
    }
    engine::Layer* notifyLayer = addHudLayer(kNotifyLayerZ);
    if (m_hooks.linkNotifyWindow) {
        m_hooks.linkNotifyWindow(kNotifyWindowLayerType, notifyLayer);
    }
}

engine::Layer* SceneManagerImpl::addHudLayer(int z)
{
    engine::Layer* layer = engine::Layer::create();
    m_rootComponent->addChild(layer, z);
    return layer;
}

void SceneManagerImpl::tearDown()
{
    indicator::IndicatorLayer::terminate();
    if (m_currentScene) {
        m_currentScene->onFinalizeEnd();
        m_currentScene.reset();
    }
    if (m_rootComponent) {
        run(m_hooks.terminateNotify);
        closeBattleSceneHub();
        m_rootComponent->removeChild(m_sceneLayer.get());
        m_rootComponent->removeChild(m_transitionLayer.get());
        m_rootComponent.reset();
    }
}

void SceneManagerImpl::update(float)
{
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
        if (!m_currentEffect || m_currentEffect->didEnded()) {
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
        if (m_currentScene->isActive()) {
            m_state = kFadeInStart;
        }
        return false;
    case kFadeInPrepare:
        m_state = kFadeInStart;
        return false;
    case kFadeInStart:
        m_currentScene->onFadeInStart();
        if (m_currentEffect) {
            m_currentEffect->startIn(m_currentScene);
        }
        m_state = kFadeIn;
        return true;
    case kFadeIn:
        if (!m_currentEffect || m_currentEffect->didEnded()) {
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
    const SceneInfo started = m_queue.front();
    started.scene->onInitializeStart(m_currentScene);
    if (m_currentScene) {
        m_currentScene->onFinalizeStart();
    }
    m_currentEffect = started.effect;
    if (m_currentEffect) {
        if (m_transitionLayer) {
            m_transitionLayer->addChild(m_currentEffect.get());
        }
        m_currentEffect->initializeOut(m_currentScene);
        m_currentEffect->startOut(m_currentScene);
    }
    m_state = kFadeOut;
}

void SceneManagerImpl::stateFadeOutEnd()
{
    const SceneInfo started = m_queue.front();
    const SceneInfo last = m_queue.back();
    m_queue.clear();
    if (last.scene != started.scene || last.effect != started.effect) {
        takeOverByLastRequest(last);
    }
    run(m_hooks.closeAllWindows);
    loading::LoadingLayer::getInstance()->forceHide();
    run(m_hooks.hideHud);
    last.scene->onInitializeEnd(m_currentScene);
    log::push(log::Scene, log::Information, "---------- CHANGE SCENE From:%s -> To:%s ----------",
              m_currentScene ? m_currentScene->getClassName().c_str() : "none",
              last.scene->getClassName().c_str());
    switchTo(last.scene);
    m_state = kWaitActive;
}

void SceneManagerImpl::takeOverByLastRequest(const SceneInfo& last)
{
    last.scene->onInitializeStart(m_currentScene);
    if (!m_currentEffect) {
        return;
    }
    m_currentEffect->removeFromParent(true);
    m_currentEffect = last.effect;
    if (m_currentEffect) {
        if (m_transitionLayer) {
            m_transitionLayer->addChild(m_currentEffect.get());
        }
        m_currentEffect->initializeIn(last.scene);
    }
}

void SceneManagerImpl::switchTo(const std::shared_ptr<Scene>& next)
{
    if (m_currentScene) {
        m_currentScene->onFinalizeEnd();
        m_currentScene->removeFromParent(true);
    }
    m_currentScene = next;
    if (m_sceneLayer) {
        m_sceneLayer->addChild(m_currentScene.get());
    }
}

void SceneManagerImpl::finishFadeIn()
{
    if (m_currentEffect) {
        m_currentEffect->removeFromParent(true);
        m_currentEffect.reset();
    }
    m_currentScene->onFadeInEnd();
    m_state = kIdle;
}

bool SceneManagerImpl::onKeypadClicked(KeypadEventDispatcher::EventInfo* info)
{
    return m_currentScene && m_currentScene->onKeypadClicked(info);
}

engine::Node* SceneManagerImpl::createBattleSceneHub()
{
    if (!m_battleSceneHub && m_hooks.createBattleSceneHub) {
        m_battleSceneHub = m_hooks.createBattleSceneHub();
        if (m_battleSceneHub && m_rootComponent) {
            m_rootComponent->addChild(m_battleSceneHub.get());
        }
    }
    return m_battleSceneHub.get();
}

void SceneManagerImpl::closeBattleSceneHub()
{
    if (!m_battleSceneHub) {
        return;
    }
    m_battleSceneHub->removeFromParent(true);
    m_battleSceneHub.reset();
}

} // namespace jqv
