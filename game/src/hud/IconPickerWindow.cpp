/*
 * Runs the life of an icon picker: loads the layout, fades it in, keeps the page marks in step
 * with the scroll position and closes once. init finds the layout's parts and fails if one is
 * missing, so the later methods can use those pointers. The frame update and the subclass's list
 * listeners are active only between onEnter and onExit.
 */
#include "hud/IconPickerWindow.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "gui/Button.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/ScrollArea.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"

#include "engine/actions/Call.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"

#include <cstdint>

namespace jqv {

namespace {

const engine::Color3B kActivePage{255, 255, 255};
const engine::Color3B kInactivePage{120, 120, 120};

} // namespace

bool IconPickerWindow::init(const engine::Rect& rect)
{
    if (!MenuContentWindow::init(rect)) {
        return false;
    }
    // The field stays visible behind the picker.
    setAttributes(getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque));
    gui::Component* pLayout = gui::WindowFactory::getInstance()->createWindowFromFile(m_layout.path);
    if (!pLayout) {
        log::push(m_layout.channel, log::Error, "Failed to load [%s] file. %s", m_layout.windowName,
                  m_layout.path);
        return false;
    }
    addChildComponent(pLayout);
    m_pScrollArea = pLayout->findChildComponentByName<gui::ScrollArea>(m_layout.scrollAreaName);
    // Every picker's layout has to use these component names; only the scroll area's name varies
    // by subclass.
    m_pPrevPage = pLayout->findChildComponentByName<gui::Image>("imagePrevPage");
    m_pNextPage = pLayout->findChildComponentByName<gui::Image>("imageNextPage");
    m_pButtonBackground = pLayout->findChildComponentByName<gui::Button>("buttonBackground");
    m_pListGroup = pLayout->findChildComponentByName<gui::Group>("groupList");
    if (!m_pScrollArea || !m_pPrevPage || !m_pNextPage || !m_pButtonBackground || !m_pListGroup) {
        log::push(m_layout.channel, log::Error, "Failed to get component [%s].", m_layout.windowName);
        return false;
    }
    return true;
}

void IconPickerWindow::onEnter()
{
    MenuContentWindow::onEnter();
    addListEventListeners();
    startAnimationWhenOpen();
    scheduleUpdate();
}

void IconPickerWindow::onExit()
{
    // Undoes onEnter's steps in reverse, with the base class last.
    unscheduleUpdate();
    removeListEventListeners();
    MenuContentWindow::onExit();
}

// The background fades in over 0.15 s; only then does the list fade in over 0.15 s while it grows
// over 0.25 s, so the whole takes about 0.4 s. BackOut carries the scale a little past 1 before it
// settles.
void IconPickerWindow::startAnimationWhenOpen()
{
    m_pButtonBackground->setOpacity(0);
    m_pListGroup->setOpacity(0);
    m_pListGroup->setScale(0.0f);
    applyToTransformFromAnchorRecursive();
    gui::Group* pGroup = m_pListGroup;
    m_pButtonBackground->runAction(engine::Sequence::create(
        {engine::FadeTo::create(kFadeSeconds, 255), engine::Call::create([pGroup] {
             pGroup->runAction(
                 engine::Spawn::create({engine::FadeTo::create(kFadeSeconds, 255),
                                        engine::Ease::create(engine::EaseKind::BackOut,
                                                             engine::ScaleTo::create(kScaleSeconds, 1.0f))}));
         })}));
}

void IconPickerWindow::update(float)
{
    if (!m_pPrevPage || !m_pNextPage) {
        return;
    }
    // A list that fits has nothing to page to, so both marks are dimmed and the position is not
    // read.
    if (m_pScrollArea->isGroupSizeLessThanScrollAreaSize()) {
        m_pPrevPage->setColor(kInactivePage);
        m_pNextPage->setColor(kInactivePage);
        return;
    }
    m_pPrevPage->setColor(kActivePage);
    m_pNextPage->setColor(kActivePage);
    const float position = m_pScrollArea->getScrollPosition();
    // At 0 or below only the next mark stays lit, at 0.4 both do, and at 1 or above only the
    // previous one.
    if (position <= 0.0f) {
        m_pPrevPage->setColor(kInactivePage);
    } else if (position >= 1.0f) {
        m_pNextPage->setColor(kInactivePage);
    }
}

void IconPickerWindow::onSelectButtonBackground(gui::Component*, gui::EventArgs*)
{
    close();
}

void IconPickerWindow::close()
{
    // The flag is never lowered, so repeated taps ask the window manager only once.
    if (m_closing) {
        return;
    }
    m_closing = true;
    gui::WindowManager::closeWindow(cc_make_shared<gui::Window>(this));
}

} // namespace jqv
