/*
 * Shows the terms of use in a web view and reports the player's answer once. Each onEnter() lays
 * out the frame, web view and buttons, then fades them in one after another. onExit() drops only
 * the web view, so a later entry makes a new one and loads the page again, while frame and buttons
 * are reused. Both buttons lead to the same handler, which tells them apart by the response packed
 * with each and passes it to the target's callback.
 */
#include "entrance/AgreementWebView.h"

#include "base/object/CCCapsule.h"
#include "base/object/CCMakeShared.h"
#include "gui/EventArgs.h"
#include "gui/GUIEvent.h"
#include "gui/Gui.h"
#include "gui/Image.h"
#include "network/hostentry/HostEntry.h"

#include "engine/actions/Delay.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Sequence.h"

namespace jqv {

namespace {

constexpr const char* kFrameImage = "gui/title/image9Slice/title_base.png";
constexpr const char* kHeadingImage = "gui/title/title_base01.png";
constexpr const char* kHeadingTextImage = "gui/title/title_pach02.png";
constexpr const char* kInnerFrameImage = "gui/title/image9Slice/title_base_02.png";
constexpr const char* kAgreeImage = "gui/title/title01_button02.png";
constexpr const char* kDisagreeImage = "gui/title/title01_button01.png";
constexpr float kFrameMargin = 100.0f;
constexpr float kWebViewDrop = 50.0f;
const engine::Size kInnerFrameSize(605.0f, 705.0f);
const engine::Size kButtonSize(220.0f, 70.0f);
constexpr float kButtonRowHeight = 70.0f;

// The cast to the component's handler type is valid only because the handler is registered with
// the view itself as target.
gui::Component::EventAction answerAction()
{
    return static_cast<gui::Component::EventAction>(&AgreementWebView::onAgreeResponseButton);
}

} // namespace

AgreementWebView* AgreementWebView::create(engine::Ref* pTarget, Callback callback)
{
    auto* pView = new AgreementWebView(pTarget, callback);
    return engine::finishCreate(pView, pView->init());
}

// Without a target the callback is dropped as well, so a null callback is the single test for
// having nobody to notify.
AgreementWebView::AgreementWebView(engine::Ref* pTarget, Callback callback)
    : m_pTarget(cc_make_shared(pTarget)), m_callback(pTarget ? callback : nullptr)
{
}

// The order matters: the children must exist before the base class enters and before the fade
// walks over them.
void AgreementWebView::onEnter()
{
    buildLayout();
    engine::Node::onEnter();
    fadeInComponents();
}

void AgreementWebView::onExit()
{
    // Taken out of the tree before the reference is released; the null pointer makes
    // placeWebView() create a new view next time.
    if (m_pWebView) {
        m_pWebView->removeFromParent();
        m_pWebView = nullptr;
    }
    engine::Node::onExit();
}

void AgreementWebView::buildLayout()
{
    const engine::Size& design = gui::GetDefaultDesignSize();
    setContentSize(design);
    setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    const engine::Vec2 framePosition = buildFrame();
    placeWebView(framePosition);
    if (!m_pButtonRow) {
        buildButtons();
    }
}

engine::Vec2 AgreementWebView::buildFrame()
{
    const engine::Size& design = gui::GetDefaultDesignSize();
    // Centred, slightly above the middle of the screen, which leaves room for the buttons below.
    // Returned even when the frame cannot be made, so the web view still gets its place.
    const engine::Vec2 position(0.5f * design.width, 0.55f * design.height);
    if (m_pFrame) {
        return m_pFrame->getPosition();
    }
    m_pFrame = gui::Image9Slice::create(kFrameImage);
    if (!m_pFrame) {
        return position;
    }
    m_pFrame->setPosition(position);
    // The content height plus margin is scaled by the ratio of design width to content width: at a
    // width of 640 it is (680 + 100) * 640 / 580, about 861.
    m_pFrame->set9SliceScaleSize(
        engine::Size(design.width, (kContentHeight + kFrameMargin) * design.width / kContentWidth));
    m_pFrame->needsLayout();
    addChild(m_pFrame.get());
    // Called after the frame has its size, because the decoration is placed by fractions of it.
    decorateFrame();
    return position;
}

// The heading and the inner frame; a picture that cannot be made ends the decoration there.
void AgreementWebView::decorateFrame()
{
    const engine::Size frameSize = m_pFrame->getContentSize();
    gui::Image* pHeading = gui::Image::create(kHeadingImage);
    if (!pHeading) {
        return;
    }
    pHeading->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    pHeading->setPosition(0.5f * frameSize.width, 0.88f * frameSize.height);
    m_pFrame->addChildComponent(pHeading);
    gui::Image* pHeadingText = gui::Image::create(kHeadingTextImage);
    if (!pHeadingText) {
        return;
    }
    const engine::Size headingSize = pHeading->getContentSize();
    pHeadingText->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Relative to the heading, whose child the text is, so it sits in the heading's centre.
    pHeadingText->setPosition(headingSize.width / 2, headingSize.height / 2);
    pHeading->addChildComponent(pHeadingText);
    gui::Image9Slice* pInner = gui::Image9Slice::create(kInnerFrameImage);
    if (!pInner) {
        return;
    }
    pInner->set9SliceScaleSize(kInnerFrameSize);
    pInner->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Lowered by the same drop as the web view. At 605 by 705 against 580 by 680 it leaves a rim
    // of 12.5 on each side.
    pInner->setPosition(frameSize.width / 2, frameSize.height / 2 - kWebViewDrop);
    pInner->needsLayout();
    m_pFrame->addChildComponent(pInner);
}

void AgreementWebView::placeWebView(const engine::Vec2& framePosition)
{
    if (!m_pWebView) {
        m_pWebView = gui::WebView::create();
        if (!m_pWebView) {
            // The frame and the buttons still appear when no web view can be made.
            return;
        }
        addChild(m_pWebView.get());
    }
    m_pWebView->setPosition(framePosition.x, framePosition.y - kWebViewDrop);
    m_pWebView->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_pWebView->setContentSize(engine::Size(kContentWidth, kContentHeight));
    m_pWebView->setVisible(true);
    m_pWebView->loadUrl(HostEntry::getWebViewURLs().terms);
    m_pWebView->needsLayout();
}

// Runs while there is no button row; if the row cannot be made, the next entry tries again.
void AgreementWebView::buildButtons()
{
    const engine::Size& design = gui::GetDefaultDesignSize();
    m_pButtonRow = gui::Window::create();
    if (!m_pButtonRow) {
        return;
    }
    m_pButtonRow->setContentSize(engine::Size(design.width, kButtonRowHeight));
    m_pButtonRow->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The row is anchored at its centre, so half its height is added to put its lower edge at 15%
    // of the design height. For a height of 960 the centre is at 144 + 35 = 179.
    m_pButtonRow->setPosition(0.5f * design.width, 0.15f * design.height + kButtonRowHeight / 2);
    // The fade acts on direct children of the view, so the row has to pass its opacity on to the
    // buttons.
    m_pButtonRow->setCascadeOpacityEnabled(true);
    addChild(m_pButtonRow.get());
    m_pAgreeButton = makeButton(kAgreeImage, 0.3f * design.width, kResponseAgree);
    m_pDisagreeButton = makeButton(kDisagreeImage, 0.7f * design.width, kResponseDisagree);
}

// Needs the button row, to which the new button is added. Returns null when the button cannot be
// made; the other one works without it.
engine::RefPtr<gui::Button> AgreementWebView::makeButton(const char* image, float x, Response response)
{
    gui::Button* pButton = gui::Button::create(image, image);
    if (!pButton) {
        return nullptr;
    }
    if (gui::Component* pHighlighted = pButton->getHighlightedComponent()) {
        pHighlighted->setScale(gui::GetDefaultSelectedScale());
    }
    pButton->setContentSize(kButtonSize);
    pButton->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    pButton->setCascadeOpacityEnabled(true);
    pButton->setPosition(x, 0.0f);
    // The capsule carries the response to the handler, which casts it back to the same type.
    pButton->addEventHandler(this, answerAction(), gui::kEvent_TouchUpInside, cc_make_capsule(response));
    m_pButtonRow->addChildComponent(pButton);
    return pButton;
}

void AgreementWebView::fadeInComponents()
{
    int index = 0;
    for (engine::Node* pChild : getChildren()) {
        pChild->setOpacity(0);
        // Each child starts 0.03 seconds after the one before. Frame, web view and row begin at 0,
        // 0.03 and 0.06, and the last is fully visible at 0.16.
        pChild->runAction(
            engine::Sequence::create({engine::Delay::create(kFadeStep * static_cast<float>(index)),
                                      engine::FadeTo::create(kFadeDuration, 255)}));
        ++index;
    }
}

void AgreementWebView::onAgreeResponseButton(gui::Component* /*pSender*/, gui::EventArgs* pArgs)
{
    const auto* pCapsule = pArgs ? dynamic_cast<const CCCapsule<Response>*>(pArgs->pData) : nullptr;
    // A press without a response, or one after the answer, ends here and leaves the buttons as
    // they are.
    if (!pCapsule || !m_callback) {
        return;
    }
    for (gui::Button* pButton : {m_pAgreeButton.get(), m_pDisagreeButton.get()}) {
        if (pButton) {
            pButton->setEnabled(false);
        }
    }
    // The callback may remove this view, so a reference is held until the call has returned.
    const engine::RefPtr<AgreementWebView> pKept(this);
    const Callback callback = m_callback;
    // Cleared before the call, so a press that arrives during the callback is already ignored.
    m_callback = nullptr;
    (m_pTarget.get()->*callback)(this, pCapsule->getValue());
}

} // namespace jqv
