/*
 * Builds and animates one card of the world selector. init stores the world's data in a shared
 * WorldInfo, then adds picture, caption, date and button; those parts read the record, and the
 * caption also needs the size taken from the picture. The tap handler is attached in onEnter and
 * removed in onExit, and a tap hands the record to the tap callback. The card starts with touch
 * off: open turns it on once its animation ends, while close takes touch from the button at once
 * and calls back when the card has shrunk.
 */
#include "entrance/WorldView.h"

#include "base/platform/FontUtility.h"
#include "gui/Button.h"
#include "gui/EventArgs.h"
#include "gui/GUIEvent.h"
#include "gui/GUITextAlignment.h"
#include "gui/Gui.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/LabelEdge.h"
#include "gui/LabelTTF.h"
#include "gui/Rect.h"
#include "sprite/color/JQVColor.h"
#include "system/localize/LocalizeText.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"

#include <algorithm>

namespace jqv {

// Picked in init by the world number modulo 3, so the order counts: world 3 gets the first
// picture, world 1 the second and world 2 the third.
const std::array<const char*, 3> WorldView::s_basePath = {
    "gui/title/world_select02.png", "gui/title/world_select03.png", "gui/title/world_select04.png"};

namespace {

constexpr const char* kTextTable = "world_select_strings";
constexpr const char* kOpenDateKey = "world_select.open_date";
constexpr const char* kButtonImage = "gui/common_base/button_slice.png";
constexpr int kCardAnchor = 48;
constexpr int kCaptionAnchor = 5;
constexpr int kDateAnchor = 9;
constexpr int kButtonAnchor = 10;
constexpr int kCentreAnchor = 48;
constexpr float kCaptionTop = 30.0f;
constexpr float kCaptionLeft = 300.0f;
constexpr float kCaptionSpare = 60.0f;
constexpr float kDateLeft = 280.0f;
constexpr float kDateFontSize = 28.0f;
constexpr float kButtonFontSize = 28.0f;
constexpr float kButtonPadding = 60.0f;
constexpr float kButtonMinWidth = 78.0f;
constexpr float kButtonHeight = 70.0f;
constexpr float kOpenFade = 0.1f;
constexpr float kOpenGrow = 0.1f;
constexpr float kOpenSettle = 0.08f;
constexpr float kOpenOvershoot = 1.3f;
constexpr float kCloseDuration = 0.15f;
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kBlack(0, 0, 0);
const engine::Color3B kDisabledText(128, 128, 128);

gui::LabelTTF* createDateLabel(const std::string& text, float bottom, const engine::Color3B* pGrey)
{
    gui::LabelTTF* pLabel = gui::LabelTTF::create(text, gui::GetDefaultFontType(), kDateFontSize);
    pLabel->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    pLabel->setAnchor(kDateAnchor);
    pLabel->setHorizontalAlignment(gui::kTextHorizontalAlignmentLeft);
    pLabel->setVerticalAlignment(gui::kTextVerticalAlignmentBottom);
    pLabel->setAnchorRect(gui::Rect(0.0f, bottom, kDateLeft, 0.0f));
    if (pGrey) {
        pLabel->setFontFillColor(*pGrey);
    }
    return pLabel;
}

// One face of the card's button: the 9-slice picture sized to the title with the title in its middle.
gui::Image9Slice* createButtonFace(const std::string& title, float scale, const engine::Color3B* pTint,
                                   const engine::Color3B* pTextColor)
{
    gui::Image9Slice* pFace = gui::Image9Slice::create(kButtonImage);
    gui::LabelEdge* pLabel =
        gui::LabelEdge::create(title, gui::GetDefaultFontType(), kButtonFontSize, kWhite, kBlack);
    // Without a label the bare picture is returned, and without a picture null, so callers must
    // check the result.
    if (!pFace || !pLabel) {
        return pFace;
    }
    pLabel->enableEdge(kBlack);
    if (pTextColor) {
        pLabel->setFontFillColor(*pTextColor);
    }
    const engine::Size labelSize = pLabel->getContentSize();
    // The width follows the title but keeps a floor: a title 200 wide gives 260, one 10 wide gives
    // 78 rather than 70.
    pFace->set9SliceScaleSize(
        engine::Size(std::max(labelSize.width + kButtonPadding, kButtonMinWidth), kButtonHeight));
    pFace->needsLayout();
    if (pTint) {
        pFace->setColor(*pTint);
    }
    pFace->setScale(scale);
    // Centred in the button, so the grown face of a pressed button still covers the touch.
    pFace->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    pFace->setAnchor(kCentreAnchor);
    pLabel->setAnchor(kCentreAnchor);
    pFace->addChildComponent(pLabel);
    pLabel->applyToTransformFromAnchor();
    return pFace;
}

} // namespace

WorldView* WorldView::create(int worldNumber, const std::string& title, const std::string& caption,
                             const std::string& createTime, bool canCreateNewAccount)
{
    auto* pView = new WorldView();
    return engine::finishCreate(pView,
                                pView->init(worldNumber, title, caption, createTime, canCreateNewAccount));
}

float WorldView::fitCaptionFontSize(const engine::Size& measured, const engine::Size& box)
{
    // A box without room (a card without its picture) keeps the size rather than going negative.
    if (box.width <= 0.0f || box.height <= 0.0f) {
        return kCaptionFontSize;
    }
    const bool tooWide = measured.width > box.width;
    const bool tooHigh = measured.height > box.height;
    if (!tooWide && !tooHigh) {
        return kCaptionFontSize;
    }
    // The tighter side decides. Text of 800 x 120 in a box of 400 x 100 gives ratios 0.5 and 0.83,
    // so the size becomes 96 * 0.5 = 48. A side measured as zero gets ratio 1 and does not shrink
    // the text.
    const float widthRatio = measured.width > 0.0f ? box.width / measured.width : 1.0f;
    const float heightRatio = measured.height > 0.0f ? box.height / measured.height : 1.0f;
    return std::max(1.0f, kCaptionFontSize * std::min(widthRatio, heightRatio));
}

bool WorldView::init(int worldNumber, const std::string& title, const std::string& caption,
                     const std::string& createTime, bool canCreateNewAccount)
{
    if (!gui::Component::init()) {
        return false;
    }
    // Made before the add methods run, since they read their texts from it. It is const and
    // shared, so a tap callback can keep it after the card is gone.
    m_pInfo = std::make_shared<const WorldInfo>(
        WorldInfo{worldNumber, title, caption, createTime, canCreateNewAccount});
    const engine::Color3B grey = JQVColor::getColor("gray");
    // Null means normal colours. The pointer refers to the local grey, so it is valid only until
    // init returns and the add methods must not store it.
    const engine::Color3B* pGrey = canCreateNewAccount ? nullptr : &grey;
    // The second modulo keeps the index in 0 to 2 for negative numbers too: -1 % 3 is -1 in C++,
    // which becomes 2.
    const int index = ((worldNumber % 3) + 3) % 3;
    if (gui::Image* pCard = gui::Image::create(s_basePath.at(static_cast<std::size_t>(index)))) {
        // The card takes the picture's size before its other parts are added, because addCaption
        // works out its box from it.
        setContentSize(pCard->getContentSize());
        pCard->setAnchor(kCardAnchor);
        if (pGrey) {
            pCard->setColor(grey);
        }
        addChildComponent(pCard);
        pCard->applyToTransformFromAnchor();
    }
    addCaption(pGrey);
    addDate(pGrey);
    addButton(grey);
    setTouchEnabled(false);
    return true;
}

void WorldView::addCaption(const engine::Color3B* pGrey)
{
    gui::LabelTTF* pLabel = gui::LabelTTF::create("", gui::GetDefaultFontType(), kCaptionFontSize);
    pLabel->setHorizontalAlignment(gui::kTextHorizontalAlignmentLeft);
    pLabel->setVerticalAlignment(gui::kTextVerticalAlignmentCenter);
    pLabel->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    pLabel->setAnchor(kCaptionAnchor);
    pLabel->setAnchorRect(gui::Rect(kCaptionTop, 0.0f, kCaptionLeft, 0.0f));
    // A card 1000 wide leaves 1000 - 30 - 300 - 60 = 610 for the caption.
    const engine::Size box(getContentSize().width - kCaptionTop - kCaptionLeft - kCaptionSpare,
                           kCaptionBoxHeight);
    // The caption is measured once at the full 96, and fitCaptionFontSize scales from that result
    // instead of trying smaller sizes in turn.
    const engine::Size measured =
        font_utility::MeasureText(m_pInfo->caption, gui::GetDefaultFontType(),
                                  static_cast<int>(kCaptionFontSize), engine::Size(), 0.0f, 0.0f);
    pLabel->setFontSize(fitCaptionFontSize(measured, box));
    pLabel->setText(m_pInfo->caption);
    if (pGrey) {
        pLabel->setFontFillColor(*pGrey);
    }
    addChildComponent(pLabel);
    pLabel->applyToTransformFromAnchor();
}

void WorldView::addDate(const engine::Color3B* pGrey)
{
    constexpr float kCaptionBottom = 84.0f;
    constexpr float kDateBottom = 52.0f;
    const std::string openDate = LocalizeText::get(kTextTable, kOpenDateKey).string_value();
    for (auto [text, bottom] :
         {std::make_pair(openDate, kCaptionBottom), std::make_pair(m_pInfo->createTime, kDateBottom)}) {
        gui::LabelTTF* pLabel = createDateLabel(text, bottom, pGrey);
        addChildComponent(pLabel);
        pLabel->applyToTransformFromAnchor();
    }
}

void WorldView::addButton(const engine::Color3B& grey)
{
    // Three separate faces carry the same title: normal, one scaled for the press, and a grey one.
    // The first two are required; without the grey face the button is still made.
    gui::Image9Slice* pNormal = createButtonFace(m_pInfo->title, 1.0f, nullptr, nullptr);
    gui::Image9Slice* pSelected =
        createButtonFace(m_pInfo->title, gui::GetDefaultSelectedScale(), nullptr, nullptr);
    gui::Image9Slice* pDisabled = createButtonFace(m_pInfo->title, 1.0f, &grey, &kDisabledText);
    if (!pNormal || !pSelected) {
        return;
    }
    m_pButton = gui::Button::create(pNormal, pSelected);
    if (!m_pButton) {
        return;
    }
    if (pDisabled) {
        m_pButton->setDisabledComponent(pDisabled);
    }
    // The button takes the normal face's size first, because the faces are then centred in it.
    m_pButton->setContentSize(pNormal->getContentSize());
    // The faces take their place in the sized button now, not at its first draw.
    for (gui::Component* pFace : {pNormal, pSelected, pDisabled}) {
        if (pFace) {
            pFace->applyToTransformFromAnchor();
        }
    }
    m_pButton->setAnchorPoint(engine::Vec2(1.0f, 0.0f));
    m_pButton->setAnchor(kButtonAnchor);
    m_pButton->setAnchorRect(gui::Rect(0.0f, 52.0f, 0.0f, 60.0f));
    addChildComponent(m_pButton.get());
    m_pButton->applyToTransformFromAnchor();
    if (!m_pInfo->canCreateNewAccount) {
        m_pButton->setEnabled(false);
    }
}

void WorldView::onEnter()
{
    gui::Component::onEnter();
    // m_pButton is null when addButton gave up, so the card can live without a button. Adding here
    // and removing in onExit keeps the registration tied to the time the card is on stage.
    if (m_pButton) {
        m_pButton->addEventHandler(this, static_cast<gui::Component::EventAction>(&WorldView::onTap),
                                   gui::kEvent_TouchUpInside, nullptr);
    }
}

void WorldView::onExit()
{
    if (m_pButton) {
        m_pButton->removeEventHandler(this, static_cast<gui::Component::EventAction>(&WorldView::onTap),
                                      gui::kEvent_TouchUpInside);
    }
    gui::Component::onExit();
}

void WorldView::onTap(gui::Component*, gui::EventArgs*)
{
    if (m_tapCallback) {
        m_tapCallback(m_pInfo);
    }
}

void WorldView::open(float delay)
{
    // The pop takes 0.18 s, 0.1 to overshoot and 0.08 to settle, and runs beside the 0.1 s fade.
    // With a delay of 0.2 the sequence therefore reaches onOpenComplete after about 0.38 s.
    engine::FiniteTimeAction* pPop = engine::Sequence::create(
        {engine::Show::create(),
         engine::Ease::create(engine::EaseKind::SineIn, engine::ScaleTo::create(kOpenGrow, kOpenOvershoot)),
         engine::Ease::create(engine::EaseKind::SineInOut, engine::ScaleTo::create(kOpenSettle, 1.0f))});
    runAction(engine::Sequence::create({engine::Delay::create(delay), engine::Show::create(),
                                        engine::Spawn::create({engine::FadeTo::create(kOpenFade, 255), pPop}),
                                        engine::Call::create([this] { onOpenComplete(); })}));
}

void WorldView::onOpenComplete()
{
    setTouchEnabled(true);
}

// A second close replaces the stored callback. Touch goes off the button before the delay starts,
// so a card waiting to shrink takes no new tap; open does not turn the button's touch on again.
void WorldView::close(float delay, std::function<void()> onClosed)
{
    m_closeCallback = std::move(onClosed);
    if (m_pButton) {
        m_pButton->setTouchEnabled(false);
    }
    engine::FiniteTimeAction* pShrink =
        engine::Sequence::create({engine::ScaleTo::create(kCloseDuration, 0.0f), engine::Hide::create()});
    // Fade and shrink both last 0.15 s, so with a delay of 0.1 the callback comes after about 0.25
    // s, once the card is hidden.
    runAction(
        engine::Sequence::create({engine::Delay::create(delay),
                                  engine::Spawn::create({engine::FadeTo::create(kCloseDuration, 0), pShrink}),
                                  engine::Call::create([this] { onCloseComplete(); })}));
}

void WorldView::onCloseComplete()
{
    if (m_closeCallback) {
        m_closeCallback();
    }
}

} // namespace jqv
