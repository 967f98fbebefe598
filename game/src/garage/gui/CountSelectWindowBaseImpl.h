/*
 * Gives the count pop-up its behaviour, from loading the layout to answering the opener. init
 * finds the parts by name, writes the counts on the buttons and starts the opening motion. The
 * button handlers all go through decideAndClose, which dispatches the answer and then asks the
 * window manager to close. onClose holds shutdown() at busy until the closing motion is over.
 * Nothing here attaches the handlers to the buttons, so the concrete window has to do it.
 */
#pragma once

// The definitions of CountSelectWindowBase; only the two windows' own sources include them.
#include "base/logging/Log.h"
#include "garage/gui/CountSelectWindowBase.h"
#include "garage/gui/GaragePopUpMotion.h"
#include "gui/BMFontLabelNumber.h"
#include "gui/Button.h"
#include "gui/Group.h"
#include "gui/Image9Slice.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"

namespace jqv::garage {

template <class Derived, class Traits>
bool CountSelectWindowBase<Derived, Traits>::init(const engine::Rect& rect, const OpenInfo& info)
{
    if (!MenuContentWindow::init(rect)) {
        return false;
    }
    // Masks out just the opaque bit and then sets three more, so the window's other attributes are
    // kept.
    setAttributes((getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque)) |
                  gui::kWindowAttribute_ShowFrontHud | gui::kWindowAttribute_MenuContent |
                  gui::kWindowAttribute_FeaturePage);
    m_pLayout = gui::WindowFactory::getInstance()->createWindowFromFile(Traits::kLayoutFile);
    if (!m_pLayout) {
        log::push(log::Garage, log::Error, Traits::kLoadFailure, Traits::kLayoutFile);
        return false;
    }
    addChildComponent(m_pLayout.get());
    // These raw pointers are borrowed from the tree that m_pLayout holds. A missing part must fail
    // init, because startOpenAnimation dereferences the curtain and the background unchecked.
    m_pButtonCountOne = m_pLayout->template findChildComponentByName<gui::Button>("buttonCountOne");
    m_pButtonCountMax = m_pLayout->template findChildComponentByName<gui::Button>("buttonCountMax");
    m_pButtonCancel = m_pLayout->template findChildComponentByName<gui::Button>("buttonCancel");
    m_pButtonBlackCurtain = m_pLayout->template findChildComponentByName<gui::Button>("buttonBlackCurtain");
    m_pImageBackground = m_pLayout->template findChildComponentByName<gui::Image9Slice>("imageBackground");
    if (!m_pButtonCountOne || !m_pButtonCountMax || !m_pButtonCancel || !m_pButtonBlackCurtain ||
        !m_pImageBackground) {
        log::push(log::Garage, log::Error, "%s", Traits::kComponentFailure);
        return false;
    }
    m_maxCount = info.maxCount;
    m_pEvent = info.pEvent;
    setupButtonCount(m_pButtonCountOne, 1);
    setupButtonCount(m_pButtonCountMax, m_maxCount);
    startOpenAnimation();
    return true;
}

template <class Derived, class Traits>
void CountSelectWindowBase<Derived, Traits>::setupButtonCount(gui::Button* pButton, unsigned count)
{
    // Both faces get the number, so it stays the same while the button is highlighted; a missing
    // face, label or group is skipped.
    for (gui::Component* pFace : {pButton->getNormalComponent(), pButton->getHighlightedComponent()}) {
        if (pFace == nullptr) {
            continue;
        }
        if (auto* pLabel =
                pFace->template findChildComponentByName<gui::BMFontLabelNumber>("bmfontLabelCount")) {
            pLabel->setNumber(static_cast<int>(count), true);
        }
        // Comes after setNumber so that the group is aligned with the new digits, say 120 instead
        // of 1.
        if (auto* pGroup = pFace->template findChildComponentByName<gui::Group>("groupCountButtonInner")) {
            pGroup->setupAlign();
        }
    }
}

template <class Derived, class Traits> void CountSelectWindowBase<Derived, Traits>::startOpenAnimation()
{
    popup::runOpen(*m_pButtonBlackCurtain, *m_pImageBackground, kAnimationSeconds);
}

template <class Derived, class Traits> void CountSelectWindowBase<Derived, Traits>::onClose()
{
    // Must be set before the animation starts: the failure path there clears the flag at once, and
    // setting it afterwards would leave shutdown() busy for good.
    m_closing = true;
    startCloseAnimation();
}

template <class Derived, class Traits> void CountSelectWindowBase<Derived, Traits>::startCloseAnimation()
{
    // The null checks let this also run on a window whose init stopped before the buttons were
    // found.
    for (gui::Button* pButton : {m_pButtonCountOne, m_pButtonCountMax, m_pButtonCancel}) {
        if (pButton != nullptr) {
            pButton->setTouchEnabled(false);
        }
    }
    // The call keeps the window alive until the stack may take it away.
    engine::RefPtr<CountSelectWindowBase> pKept(this);
    // Without a running motion nothing would call the lambda, so the flag is cleared directly and
    // shutdown() reports ready again.
    if (!m_pImageBackground || !m_pButtonBlackCurtain ||
        !popup::runClose(*m_pButtonBlackCurtain, *m_pImageBackground, kAnimationSeconds, kClosePauseSeconds,
                         [pKept] { pKept->m_closing = false; })) {
        m_closing = false;
    }
}

template <class Derived, class Traits>
void CountSelectWindowBase<Derived, Traits>::dispatch(ResultState state, unsigned count)
{
    if (!m_pEvent || !m_pEvent->callback) {
        return;
    }
    // Taking the event out of the member first means that a second tap, or a callback that comes
    // back into this window, stops at the check above. The local pointer keeps the event alive
    // during the call.
    const std::shared_ptr<Event> pEvent = std::move(m_pEvent);
    m_pEvent.reset();
    pEvent->resultState = state;
    pEvent->count = count;
    pEvent->callback(pEvent.get());
}

template <class Derived, class Traits>
void CountSelectWindowBase<Derived, Traits>::decideAndClose(ResultState state, unsigned count)
{
    // The opener gets its answer before the close is requested, so its callback must not rely on
    // this window being gone.
    dispatch(state, count);
    gui::WindowManager::executeCloseWindow<Derived>();
}

template <class Derived, class Traits>
void CountSelectWindowBase<Derived, Traits>::onSelectButtonCountOne(gui::Component*, gui::EventArgs*)
{
    decideAndClose(kDecided, 1);
}

template <class Derived, class Traits>
void CountSelectWindowBase<Derived, Traits>::onSelectButtonCountMax(gui::Component*, gui::EventArgs*)
{
    // Passes the opener's maximum back unchanged: opened with 5, the button shows 5 and the answer
    // is 5.
    decideAndClose(kDecided, m_maxCount);
}

template <class Derived, class Traits>
void CountSelectWindowBase<Derived, Traits>::onSelectButtonCancel(gui::Component*, gui::EventArgs*)
{
    decideAndClose(kCancelled, 0);
}

} // namespace jqv::garage
