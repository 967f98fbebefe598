/*
 * Scrolls an inner text label across a clipped box and calls a target's method when the text has
 * left. Setting a text or starting a scroll creates the inner label on demand, and leaving the
 * scene destroys it, so a text must be set again after re-entry. A scroll runs either at one
 * steady speed or, for an interruption, as a fast entry, a pause and a slow exit. Both end in the
 * same finish step, which clears the scrolling flag before calling the target.
 */
#include "hud/telop/TelopLabel.h"

#include "base/object/CCMakeShared.h"
#include "gui/Gui.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/base/WeakRef.h"
#include "engine/render/Renderer.h"
#include "engine/text/TextLabel.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace jqv {

TelopLabel* TelopLabel::create(engine::Ref* pTarget, FinishCallback callback)
{
    auto* pLabel = new TelopLabel();
    if (!pLabel->init()) {
        return engine::finishCreate(pLabel, false);
    }
    pLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    pLabel->resetFinishCallback(pTarget, callback);
    return engine::finishCreate(pLabel, true);
}

void TelopLabel::setText(const std::string& text, const engine::Color3B& color)
{
    createInnerLabel();
    m_pInnerLabel->setString(text);
    m_pInnerLabel->setColor(color);
}

void TelopLabel::startScrollAnimation(bool interrupt)
{
    createInnerLabel();
    // Stops a scroll still under way, so its finish step cannot fire during the new one.
    m_pInnerLabel->stopAllActions();
    m_scrolling = true;
    const float width = getContentSize().width;
    const float textWidth = m_pInnerLabel->getContentSize().width;
    m_pInnerLabel->setPosition(width - kStartInset, getContentSize().height / 2.0f);
    engine::FiniteTimeAction* pFinish =
        engine::Call::create(engine::weakCallback(this, &TelopLabel::onScrollFinished));
    if (!interrupt) {
        // For a box 640 wide and a text 300 wide, the text starts at 630 and moves 940 in 7.52 s.
        // It stops at -310, with its right edge at -10, just outside the box.
        const float distance = textWidth + width;
        m_pInnerLabel->runAction(engine::Sequence::create(
            {engine::MoveBy::create(distance / kScrollSpeed, engine::Vec2(-distance, 0.0f)), pFinish}));
        return;
    }
    // A strip narrower than the stop point has no way in to make.
    const float entry = std::max(0.0f, width - kInterruptStop);
    // With the same 640 and 300, the entry covers 500 to reach 130, and after the pause the exit
    // covers 440, again ending at -310.
    const float leave = textWidth + kInterruptStop;
    m_pInnerLabel->runAction(engine::Sequence::create(
        {engine::Ease::create(engine::EaseKind::In,
                              engine::MoveBy::create(entry / kInterruptSpeed, engine::Vec2(-entry, 0.0f)),
                              kInterruptEaseRate),
         engine::Delay::create(kInterruptPause),
         engine::MoveBy::create(leave / kInterruptLeaveSpeed, engine::Vec2(-leave, 0.0f)), pFinish}));
}

void TelopLabel::resetFinishCallback(engine::Ref* pTarget, FinishCallback callback)
{
    // The label holds its target from here on, so a target that also holds the label must clear
    // this to let both go.
    m_pFinishTarget = cc_make_shared(pTarget);
    m_finishCallback = pTarget ? callback : nullptr;
}

void TelopLabel::setContentSize(const engine::Size& size)
{
    gui::Window::setContentSize(size);
    if (m_pInnerLabel) {
        m_pInnerLabel->setPositionY(size.height / 2.0f);
    }
}

void TelopLabel::onEnter()
{
    gui::Window::onEnter();
    createInnerLabel();
}

void TelopLabel::onExit()
{
    // Leaving cuts a scroll short without calling the target, since the action that would report
    // the finish is stopped.
    if (m_pInnerLabel) {
        m_pInnerLabel->stopAllActions();
        m_pInnerLabel->removeFromParent();
        m_pInnerLabel = nullptr;
    }
    m_scrolling = false;
    gui::Window::onExit();
}

void TelopLabel::visit(engine::Renderer& renderer, const engine::Mat4& parentTransform,
                       std::uint32_t parentFlags)
{
    if (!isVisible()) {
        gui::Window::visit(renderer, parentTransform, parentFlags);
        return;
    }
    // The clip has to open before the children are drawn and close after them, or text outside the
    // box would show.
    engine::ClipCommand& clip = renderer.openClip(getGlobalZOrder(), worldBox());
    gui::Window::visit(renderer, parentTransform, parentFlags);
    renderer.closeClip(getGlobalZOrder(), clip);
}

void TelopLabel::update(float /*dt*/)
{
}

void TelopLabel::createInnerLabel()
{
    if (m_pInnerLabel) {
        return;
    }
    m_pInnerLabel = engine::TextLabel::create("", gui::GetDefaultFontType(), kFontSize);
    // Anchoring at the left edge makes the label's x the start of the text, which the scroll
    // distances rely on.
    m_pInnerLabel->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    m_pInnerLabel->setPosition(0.0f, getContentSize().height / 2.0f);
    addChild(m_pInnerLabel.get());
}

void TelopLabel::onScrollFinished()
{
    // Cleared first because the callback may start the next scroll, which sets the flag again.
    m_scrolling = false;
    if (m_pFinishTarget && m_finishCallback) {
        // The target may clear or replace the callback while it runs.
        const std::shared_ptr<engine::Ref> pTarget = m_pFinishTarget;
        const FinishCallback callback = m_finishCallback;
        (pTarget.get()->*callback)();
    }
}

engine::Rect TelopLabel::worldBox() const
{
    const engine::Vec2 lowerLeft = convertToWorldSpace(engine::Vec2(0.0f, 0.0f));
    const engine::Vec2 upperRight =
        convertToWorldSpace(engine::Vec2(getContentSize().width, getContentSize().height));
    // Mirroring can swap the corners: world x values of 300 and 100 still give a left side of 100
    // and a width of 200.
    return engine::Rect(std::min(lowerLeft.x, upperRight.x), std::min(lowerLeft.y, upperRight.y),
                        std::abs(upperRight.x - lowerLeft.x), std::abs(upperRight.y - lowerLeft.y));
}

} // namespace jqv
