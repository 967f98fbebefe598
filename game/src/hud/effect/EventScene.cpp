/*
 * Loads a skit script by name, hands it to a player and reports when the scene is over. The path
 * runs from loadSceneEvent through the resource answer to startPlayer; a refused name, a failed
 * load, a player that does not start, a skip and a normal finish lead to sceneEnd. That method
 * drops the player, runs the scene's callback and brings the HUD layers back. A non-empty name in
 * m_info marks a scene whose callback is still due.
 */
#include "hud/effect/EventScene.h"

#include "base/logging/Log.h"
#include "hud/HUDLayoutManager.h"
#include "hud/LayoutLayerSkitEvent.h"
#include "hud/effect/ResourceNameSegment.h"
#include "hud/port/StoryPort.h"
#include "resource/ResourceCast.h"
#include "resource/ResourceManager.h"
#include "resource/resources/TextResource.h"
#include "system/sound/SoundManager.h"

#include <utility>

namespace jqv {

void EventScene::EventSceneInfo::clear()
{
    callback = nullptr;
    name.clear();
}

void EventScene::EventSceneInfo::executeCallBack() const
{
    if (callback) {
        callback();
    }
}

EventScene* EventScene::create()
{
    auto* pScene = new EventScene();
    return engine::finishCreate(pScene, pScene->init());
}

EventScene* EventScene::find()
{
    return dynamic_cast<EventScene*>(LayoutLayerSkitEvent::getInstance().getEventScene());
}

EventScene* EventScene::findOrAdd()
{
    if (EventScene* pScene = find()) {
        return pScene;
    }
    EventScene* pScene = create();
    if (!pScene || !LayoutLayerSkitEvent::getInstance().addEventScene(pScene)) {
        return nullptr;
    }
    return pScene;
}

bool EventScene::init()
{
    if (!gui::Window::init()) {
        return false;
    }
    setAnchor(static_cast<int>(gui::Anchor::kTop) | static_cast<int>(gui::Anchor::kHorizontalCenter));
    setAnchorPoint(engine::Vec2(0.5F, 1.0F));
    setContentSize(HUDLayoutManager::renderSize());
    return true;
}

void EventScene::onExit()
{
    // The player's finish callback holds this scene; a scene leaving the HUD lets go of both.
    dropPlayer();
    EventSceneInfo ending = std::move(m_info);
    m_info.clear();
    if (!ending.name.empty()) {
        ending.executeCallBack();
    }
    gui::Window::onExit();
}

void EventScene::loadSceneEvent(const EventSceneInfo& info)
{
    m_info.clear();
    m_info = info;
    playSceneEvent();
}

void EventScene::playSceneEvent()
{
    if (m_info.name.empty()) {
        return;
    }
    // The name becomes both a folder and a file name in the path. A refused scene counts as ended,
    // so whoever waits on its callback still gets it.
    if (!isResourceNameSegment(m_info.name)) {
        log::push(log::Hud, log::Error, "EventScene: refused the scene name \"%s\"", m_info.name.c_str());
        callbackSceneEnd();
        return;
    }
    // Each request takes a new number and its answer counts only while that number is current: if
    // a second scene is asked for before the first has loaded, the answer carrying 1 meets 2 and
    // is dropped.
    const unsigned serial = ++m_loadSerial;
    engine::RefPtr<EventScene> pKept(this);
    const bool requested = ResourceManager::load<TextResource>(
        scriptPath(m_info.name), [pKept, serial](const std::shared_ptr<Resource>& pResource) {
            if (serial == pKept->m_loadSerial) {
                pKept->callbackResource(pResource);
            }
        });
    if (!requested) {
        callbackSceneEnd();
    }
}

// Also ends a scene whose script is still loading: sceneEnd advances the serial, so the late
// answer is ignored.
void EventScene::skipSceneEvent()
{
    if (m_pPlayer && m_pPlayer->isPlaying()) {
        m_pPlayer->skip();
    }
    sceneEnd();
}

void EventScene::callbackResource(const std::shared_ptr<Resource>& pResource)
{
    const std::shared_ptr<TextResource> pText = resourceCast<TextResource>(pResource);
    if (!pText) {
        callbackSceneEnd();
        return;
    }
    if (!m_pPlayer) {
        m_pPlayer = FeaturePorts::get<StoryPort>().createSkitEventPlayer();
    }
    if (!m_pPlayer) {
        log::push(log::Hud, log::Error, "EventScene: no skit player for \"%s\"", m_info.name.c_str());
        sceneEnd();
        return;
    }
    if (!startPlayer(pText->getText())) {
        log::push(log::Hud, log::Error, "EventScene: the skit \"%s\" did not start", m_info.name.c_str());
        sceneEnd();
    }
}

bool EventScene::startPlayer(const std::string& script)
{
    engine::RefPtr<EventScene> pKept(this);
    if (!m_pPlayer->setSkitEvent(
            script, [pKept]() { pKept->callbackSceneEnd(); }, std::string(),
            SoundManager::getCurrentPlayingBGM())) {
        return false;
    }
    // Only a scene that plays hides the layers, so that a refused one leaves them on screen.
    HUDLayoutManager::setFadeToTargetLayerLess(false, HUDLayoutManager::kLayerType_SkitEvent);
    m_pPlayer->play();
    // A player left from a replaced scene is reused and may already have a parent, so it is not
    // added again.
    if (!m_pPlayer->getParent()) {
        addChild(m_pPlayer.get());
    }
    return true;
}

void EventScene::callbackSceneEnd()
{
    sceneEnd();
}

void EventScene::sceneEnd()
{
    // The callback may end the task that holds this scene and take the scene off its layer.
    engine::RefPtr<EventScene> pKept(this);
    dropPlayer();
    // Taken out of m_info before the callback runs, so that a callback which loads another scene
    // does not have the new details wiped, and a nested end finds no name and does not run it
    // twice.
    EventSceneInfo ending = std::move(m_info);
    m_info.clear();
    ++m_loadSerial;
    if (!ending.name.empty()) {
        ending.executeCallBack();
    }
    HUDLayoutManager::setFadeToTargetLayerLess(true, HUDLayoutManager::kLayerType_SkitEvent);
}

void EventScene::dropPlayer()
{
    if (m_pPlayer) {
        m_pPlayer->removeFromParent();
        m_pPlayer = nullptr;
    }
}

// For the name abc this gives skitevent/abc/abc_r.txt.
std::string EventScene::scriptPath(const std::string& name)
{
    return "skitevent/" + name + "/" + name + "_r" + ".txt";
}

} // namespace jqv
