/*
 * Keeps one shared window with two children, a base image and a black rectangle, and shows or
 * hides them as other windows come and go. The window manager's events arrive only between onEnter
 * and onExit. The black rectangle follows the attribute of the window last created or brought to
 * front and fades out on a close, while the base image stays visible as long as the list of opaque
 * windows has an entry. init() must have succeeded before any other method runs, since they use
 * both children unchecked.
 */
#include "hud/DefaultBG.h"

#include "gui/Image.h"
#include "gui/SolidColorRectangle.h"
#include "gui/WindowAttribute.h"
#include "hud/HUDLayoutManager.h"

#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/base/WeakRef.h"

#include <algorithm>

namespace jqv {
namespace {

constexpr int kTopCentre = 20;
using gui::WindowManager;

void placeAtTop(gui::Component& component)
{
    component.setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    component.setAnchor(kTopCentre);
    component.setTouchEnabled(true);
    component.setVisible(false);
}

} // namespace

engine::RefPtr<DefaultBG> DefaultBG::s_pInstance;

DefaultBG* DefaultBG::create()
{
    auto* pBackground = new DefaultBG();
    return engine::finishCreate(pBackground, pBackground->init());
}

bool DefaultBG::initialize()
{
    return getInstance() != nullptr;
}

DefaultBG* DefaultBG::getInstance()
{
    // After a failed create() the pointer is still null, so the next call tries again.
    if (!s_pInstance) {
        s_pInstance = create();
    }
    return s_pInstance.get();
}

void DefaultBG::terminate()
{
    if (s_pInstance) {
        // Detaching comes first because the pointer is gone once the reference is dropped.
        s_pInstance->removeFromParent();
        s_pInstance = nullptr;
    }
}

bool DefaultBG::init()
{
    if (!gui::Window::init()) {
        return false;
    }
    const engine::Size size = HUDLayoutManager::renderSize();
    setAnchor(kTopCentre);
    setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    setContentSize(size);
    m_pBase = gui::Image::create(kBaseImage);
    m_pBlack = gui::SolidColorRectangle::create(0, 0, 0, 0, size);
    if (!m_pBase || !m_pBlack) {
        return false;
    }
    // Starts fully transparent, so the first fade-in climbs from 0 to kBlackOpacity.
    m_pBlack->setOpacity(0);
    placeAtTop(*m_pBase);
    placeAtTop(*m_pBlack);
    addChildComponent(m_pBase);
    m_pBase->setLocalZOrder(1);
    addChildComponent(m_pBlack);
    m_pBlack->setLocalZOrder(0);
    return true;
}

void DefaultBG::showBlackBackground()
{
    // A fade-out still running would end in its Hide and take the rectangle away again after this
    // call, so it is stopped first.
    m_pBlack->stopAllActions();
    m_pBlack->runAction(engine::Sequence::create(
        {engine::Show::create(), engine::FadeTo::create(kFadeSeconds, kBlackOpacity)}));
}

void DefaultBG::hideBlackBackground()
{
    m_pBlack->stopAllActions();
    // Hide comes last; placed first, it would make the rectangle vanish before the fade could be
    // seen.
    m_pBlack->runAction(
        engine::Sequence::create({engine::FadeTo::create(kFadeSeconds, 0), engine::Hide::create()}));
}

void DefaultBG::followBlackBackground(const gui::Window& window)
{
    if (window.hasAttribute(gui::kWindowAttribute_BlackBackground)) {
        showBlackBackground();
    } else {
        hideBlackBackground();
    }
}

void DefaultBG::onWindowCreated(const Args& pArgs)
{
    if (!pArgs || pArgs->state != WindowManager::Succeeded || !pArgs->window) {
        return;
    }
    // Done for every window created, opaque or not: one without the black attribute fades the
    // rectangle out.
    followBlackBackground(*pArgs->window);
    if (!pArgs->window->hasAttribute(gui::kWindowAttribute_Opaque)) {
        return;
    }
    // Tested before the push, so only the first opaque window switches the image on; later ones
    // find it visible already.
    if (m_opaqueWindows.empty()) {
        m_pBase->setVisible(true);
    }
    m_opaqueWindows.push_back(pArgs->window);
}

void DefaultBG::onBringToFront(const Args& pArgs)
{
    if (pArgs && pArgs->state == WindowManager::Succeeded && pArgs->window) {
        followBlackBackground(*pArgs->window);
    }
}

void DefaultBG::onWindowClosed(const Args& pArgs)
{
    if (!pArgs || pArgs->state != WindowManager::Succeeded) {
        return;
    }
    hideBlackBackground();
    // A window that was not opaque is not in the list and leaves it unchanged. With two opaque
    // windows open, closing one leaves one entry and the image stays; closing the second empties
    // the list and hides it.
    const auto found = std::find(m_opaqueWindows.begin(), m_opaqueWindows.end(), pArgs->window);
    if (found != m_opaqueWindows.end()) {
        m_opaqueWindows.erase(found);
    }
    if (m_opaqueWindows.empty()) {
        m_pBase->setVisible(false);
    }
}

void DefaultBG::onEnter()
{
    gui::Window::onEnter();
    WindowManager::Event.addEventListener(WindowManager::kEventType_WindowCreated, this,
                                          engine::weakCallback(this, &DefaultBG::onWindowCreated));
    WindowManager::Event.addEventListener(WindowManager::kEventType_BringToFront, this,
                                          engine::weakCallback(this, &DefaultBG::onBringToFront));
    WindowManager::Event.addEventListener(WindowManager::kEventType_WindowClosed, this,
                                          engine::weakCallback(this, &DefaultBG::onWindowClosed));
}

void DefaultBG::onExit()
{
    WindowManager::Event.removeEventListener(this);
    // Puts both children back to their state after init() at once, without a fade. Clearing the
    // list also releases the shared windows, and a later onEnter starts counting from none.
    m_pBlack->stopAllActions();
    m_pBlack->setOpacity(0);
    m_pBlack->setVisible(false);
    m_opaqueWindows.clear();
    m_pBase->setVisible(false);
    gui::Window::onExit();
}

} // namespace jqv
