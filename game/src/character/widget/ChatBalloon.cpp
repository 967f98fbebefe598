/*
 * Builds a balloon inside a container node, sizes it to its content and animates it in and out.
 * init makes the container and the content holder, then loads the images, puts in the content and
 * lays everything out, in that order. The layout needs frame, tail and content, and leaves all
 * sizes alone while one is missing. A change of text, content or type runs it again, so the frame
 * follows the content. Scaling and fading act on the container, not on the widget itself.
 */
#include "character/widget/ChatBalloon.h"

#include "base/logging/Log.h"
#include "character/widget/BalloonImageInfo.h"
#include "gui/Anchor.h"
#include "gui/GUIType.h"
#include "gui/Gui.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/Label.h"
#include "gui/LabelTTF.h"

#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"

#include <algorithm>

namespace jqv {

namespace {

constexpr int kFrameZOrder = 1;
constexpr int kTailZOrder = 2;
constexpr int kContentZOrder = 3;
constexpr float kLabelFontSize = 24.0f;

constexpr float kShowScaleSeconds = 0.55f;
// The fade takes a quarter of the scaling time, 0.55 * 0.25 = 0.1375, so the balloon is opaque
// well before it reaches full size.
constexpr float kShowFadeSeconds = 0.1375f;
constexpr float kHideScaleSeconds = 0.35f;
// Delay and fade together last as long as the shrinking: 0.2275 + 0.1225 = 0.35.
constexpr float kHideFadeDelaySeconds = 0.2275f;
constexpr float kHideFadeSeconds = 0.1225f;

engine::FiniteTimeAction* showAction()
{
    // BackOut carries the scale a little past 1 before it settles there.
    return engine::Spawn::create(
        {engine::Ease::create(engine::EaseKind::BackOut, engine::ScaleTo::create(kShowScaleSeconds, 1.0f)),
         engine::FadeTo::create(kShowFadeSeconds, 255)});
}

engine::FiniteTimeAction* hideAction()
{
    // Hide is the last step of the outer sequence, so the container disappears only after both the
    // shrinking and the delayed fade have ended.
    return engine::Sequence::create(
        {engine::Spawn::create({engine::Ease::create(engine::EaseKind::BackIn,
                                                     engine::ScaleTo::create(kHideScaleSeconds, 0.0f)),
                                engine::Sequence::create({engine::Delay::create(kHideFadeDelaySeconds),
                                                          engine::FadeTo::create(kHideFadeSeconds, 0)})}),
         engine::Hide::create()});
}

gui::Component* makeLabel()
{
    gui::LabelTTF* pLabel = gui::LabelTTF::create("", gui::GetDefaultFontType(), kLabelFontSize);
    if (pLabel) {
        pLabel->setFontFillColor(0, 0, 0);
        // Anchor and anchor point are both centred, so a text smaller than the holder sits in its
        // middle.
        pLabel->setAnchor(gui::Anchor::kCenter);
        pLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    }
    return pLabel;
}

void detach(gui::Component* pComponent)
{
    if (pComponent) {
        pComponent->removeFromParentAndCleanup(true);
    }
}

} // namespace

ChatBalloon* ChatBalloon::create(BalloonType type, gui::Component* pInner)
{
    auto* pBalloon = new ChatBalloon();
    return engine::finishCreate(pBalloon, pBalloon->init(type, pInner));
}

bool ChatBalloon::init(BalloonType type, gui::Component* pInner)
{
    if (!gui::Component::init()) {
        return false;
    }
    m_balloonType = type;
    if (!m_pContainer) {
        m_pContainer = gui::Component::create();
        m_pContainer->setAnchor(EnumFlags<gui::Anchor>(gui::Anchor::kBottom) |
                                gui::Anchor::kHorizontalCenter);
        m_pContainer->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        m_pContainer->setVisible(false);
        addChildComponent(m_pContainer.get());
    }
    if (!m_pContentHolder) {
        m_pContentHolder = gui::Component::create();
        m_pContentHolder->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        m_pContainer->addChildComponent(m_pContentHolder.get(), kContentZOrder);
    }
    loadBalloonImages();
    setupInnerComponent(pInner);
    setupAlign();
    return true;
}

void ChatBalloon::loadBalloonImages()
{
    // Without an entry for the type, the present frame, tail and overlap stay in use.
    const BalloonImageInfo* pInfo = BalloonImageInfo::find(m_balloonType);
    if (!pInfo) {
        return;
    }
    // The container holds its children too, so the old pair must be detached before the pointers
    // are replaced, or it would stay on screen beside the new one.
    detach(m_pFrame.get());
    detach(m_pTail.get());
    m_tailOverlap = pInfo->tailOverlap;
    m_pFrame = gui::Image9Slice::create(pInfo->frameImage);
    m_pTail = gui::Image::create(pInfo->tailImage);
    // Frame and tail count as a pair: if one is missing both are dropped, and setupAlign then
    // returns early.
    if (!m_pFrame || !m_pTail) {
        log::push(log::Character, log::Error, "ChatBalloon not exist image. %s %s", pInfo->frameImage,
                  pInfo->tailImage);
        m_pFrame = nullptr;
        m_pTail = nullptr;
        return;
    }
    m_pFrame->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    m_pFrame->setAnchor(EnumFlags<gui::Anchor>(gui::Anchor::kTop) | gui::Anchor::kHorizontalCenter);
    m_pTail->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    m_pContainer->addChildComponent(m_pFrame.get(), kFrameZOrder);
    m_pContainer->addChildComponent(m_pTail.get(), kTailZOrder);
}

void ChatBalloon::setupInnerComponent(gui::Component* pInner)
{
    if (!m_pContentHolder) {
        return;
    }
    // The reference keeps the new content alive while the old one is detached.
    engine::RefPtr<gui::Component> pNext(pInner);
    if (!pNext) {
        // A null request while a label is already in place keeps that label and its text.
        if (m_pInner && m_pInner->getGUIType() == gui::kGUI_LabelTTF) {
            return;
        }
        pNext = makeLabel();
    }
    detach(m_pInner.get());
    m_pInner = pNext;
    if (m_pInner) {
        m_pContentHolder->addChildComponent(m_pInner.get());
    }
}

void ChatBalloon::setupAlign()
{
    if (!m_pFrame || !m_pTail || !m_pContentHolder || !m_pInner) {
        return;
    }
    const engine::Size inner = m_pInner->getContentSize();
    const engine::Size frame = m_pFrame->getOriginSize();
    const engine::Rect cap = m_pFrame->getOriginCenterRect();
    const engine::Size tail = m_pTail->getContentSize();
    // The content area is never smaller than the frame's centre section, nor narrower than the
    // tail. Example: inner 100x20, frame 60x50 with a 20x20 centre at (20, 15), tail 16x12 and
    // overlap 4 give a content area of 100x20.
    const engine::Size content(std::max({inner.width, cap.size.width, tail.width}),
                               std::max(inner.height, cap.size.height));
    m_pContentHolder->setContentSize(content);
    // Only the centre stretches; the borders keep their size. In the example the frame becomes 60
    // - 20 + 100 = 140 by 50 - 20 + 20 = 50, and the balloon 140 by 50 + 12 - 4 = 58.
    const engine::Size scaled(frame.width - cap.size.width + content.width,
                              frame.height - cap.size.height + content.height);
    m_pFrame->setContentSize(scaled);
    const engine::Size balloon(scaled.width, scaled.height + tail.height - m_tailOverlap);
    m_pContainer->setContentSize(balloon);
    setContentSize(balloon);
    m_pContentHolder->setPosition(cap.origin.x, tail.height - m_tailOverlap + cap.origin.y);
    // The tail is centred, (140 - 16) / 2 = 62 in the example, then kept within the content's
    // width so that it stays off the frame's side borders. Both limits can hold at once because
    // the content is at least as wide as the tail.
    float tailX = (scaled.width - tail.width) / 2.0f;
    if (tailX < cap.origin.x) {
        tailX = cap.origin.x;
    }
    if (tailX + tail.width > cap.origin.x + content.width) {
        tailX = cap.origin.x + content.width - tail.width;
    }
    m_pTail->setPositionX(tailX);
    // Anchors are resolved last, since they depend on the sizes set above.
    m_pContainer->applyToTransformFromAnchorRecursive();
    updateAlignment();
}

void ChatBalloon::setText(const std::string& text)
{
    if (auto* pLabel = dynamic_cast<gui::Label*>(m_pInner.get())) {
        pLabel->setText(text);
    }
    setupAlign();
}

std::string ChatBalloon::getText() const
{
    const auto* pLabel = dynamic_cast<const gui::Label*>(m_pInner.get());
    return pLabel ? pLabel->getText() : std::string();
}

void ChatBalloon::setInnerComponent(gui::Component* pInner)
{
    if (pInner != m_pInner.get()) {
        setupInnerComponent(pInner);
        setupAlign();
    }
}

void ChatBalloon::setBalloonType(BalloonType type)
{
    if (type != m_balloonType) {
        m_balloonType = type;
        loadBalloonImages();
        setupAlign();
    }
}

void ChatBalloon::show()
{
    // A hide still running would otherwise go on shrinking the balloon during the new show.
    m_pContainer->stopAllActions();
    // Starting again from nothing makes a repeated show play in full.
    m_pContainer->setScale(0.0f);
    m_pContainer->setOpacity(0);
    m_pContainer->setVisible(true);
    m_pContainer->applyToTransformFromAnchorRecursive();
    // The flag is read only here, so a change of auto-hide takes effect at the next show. With it
    // on, the sequence lasts 0.55 + 10 + 0.35 = 10.9 seconds.
    if (m_autoHide) {
        m_pContainer->runAction(
            engine::Sequence::create({showAction(), engine::Delay::create(kShownSeconds), hideAction()}));
    } else {
        m_pContainer->runAction(showAction());
    }
}

void ChatBalloon::hide()
{
    // This also cancels an automatic hide that is still waiting, so the shrinking runs once, from
    // the scale the container has now.
    m_pContainer->stopAllActions();
    m_pContainer->runAction(hideAction());
}

void ChatBalloon::updateAlign()
{
    setupAlign();
}

} // namespace jqv
