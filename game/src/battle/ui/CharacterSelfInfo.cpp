/*
 * Builds four hidden text labels and plays them as one timed show driven by engine actions. The
 * labels' places and the list of power numbers are fixed while the view is built, and startFadeIn
 * then gives each label its own delayed sequence. That sequence slides the label in, holds it,
 * shrinks its font and fades it out through callbacks into this class. The power number also runs
 * a second chain that takes texts off m_flipNumbers until the list is empty. The end of the
 * number's sequence is what removes the whole view from its parent.
 */
#include "battle/ui/CharacterSelfInfo.h"

#include "base/logging/Log.h"
#include "battle/port/JobNamesPort.h"
#include "battle/ui/BoutTextLabel.h"
#include "gui/LabelTTF.h"
#include "system/localize/LocalizeText.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/TintTo.h"
#include "engine/base/WeakRef.h"

#include <cstdio>

namespace jqv {

namespace {

constexpr const char* kTitleTable = "characterInfoTitles";
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kGold(250, 209, 67);
const engine::Color3B kDark(46, 45, 42);
constexpr float kPushOut = 100.0f;
// Counted from the label's own delay, so the roll-up starts after the 0.1 second slide-in is over.
constexpr float kRollUpDelay = 0.3f;
constexpr float kHoldSeconds = 0.85f;
// The power line holds longer, which leaves room for the roll-up: four flips of 0.105 seconds
// starting at 0.3 end at about 0.72, well before the hold ends at 1.45.
constexpr float kLongHoldSeconds = 1.35f;
constexpr float kCaptionHeight = 2.0f;
constexpr float kCaptionExtraHeight = 22.0f;
constexpr int kMaxTextLayers = 5;
// Tied to the 0.25 factor in generateFlipNumbers: four steps of a quarter end exactly on the
// target. Changing one without the other makes the last number miss it.
constexpr int kSteps = 4;

// A missing or non-string entry gives an empty title, so the caption is still built.
std::string title(const char* pKey)
{
    const json11::Json& value = LocalizeText::get(kTitleTable, std::string(pKey));
    return value.is_string() ? value.string_value() : std::string();
}

// Text that does not fit the 256-byte buffer is cut, with the terminating zero kept.
std::string format(const char* pFormat, const std::string& text, long long number)
{
    char buffer[256];
    std::snprintf(buffer, sizeof(buffer), pFormat, text.c_str(), number);
    return buffer;
}

std::string jobName(int jobId)
{
    std::string name;
    // An unknown job is logged and leaves the name empty; the caption then shows only the level
    // part.
    if (!FeaturePorts::get<JobNamesPort>().findJobName(jobId, name)) {
        log::push(log::Battle, log::Warning, "CharacterSelfInfo: no job %d", jobId);
        name.clear();
    }
    return name;
}

} // namespace

CharacterSelfInfo* CharacterSelfInfo::create(const int& jobId, const unsigned& level, const int& rank,
                                             const int& overallPower, const int& battleOverallPower,
                                             bool facingRight)
{
    auto* pView = new CharacterSelfInfo();
    return engine::finishCreate(
        pView, pView->init(jobId, level, rank, overallPower, battleOverallPower, facingRight));
}

// Equal or falling power gives an empty list, which means no roll-up. A gap above four is cut into
// quarters: 1000 to 2000 gives 1250, 1500, 1750, 2000. A smaller gap is counted one by one: 10 to
// 13 gives 11, 12, 13. Both ways end on the target and give at most four numbers.
std::vector<std::string> CharacterSelfInfo::generateFlipNumbers(int from, int to)
{
    std::vector<std::string> numbers;
    if (to <= from) {
        return numbers;
    }
    // Widened before subtracting, since the difference of two ints can overflow an int.
    const long long span = static_cast<long long>(to) - from;
    if (span > kSteps) {
        for (int i = 1; i <= kSteps; ++i) {
            const float value =
                static_cast<float>(from) + static_cast<float>(i) * 0.25f * static_cast<float>(span);
            numbers.push_back(std::to_string(static_cast<long long>(value)));
        }
    } else {
        for (long long value = static_cast<long long>(from) + 1; value <= to; ++value) {
            numbers.push_back(std::to_string(value));
        }
    }
    return numbers;
}

bool CharacterSelfInfo::init(int jobId, unsigned level, int rank, int overallPower, int battleOverallPower,
                             bool facingRight)
{
    if (!gui::Window::init()) {
        return false;
    }
    setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    setContentSize(engine::Size());
    m_pJob = BoutTextLabel::create(format("%s  Lv.%lld", jobName(jobId), level), kWhite, kWhite);
    m_pRank = BoutTextLabel::create(format("%s  %lld", title("battle_character_info_titles.rank"), rank),
                                    kWhite, kWhite);
    m_pTitle = BoutTextLabel::create(title("battle_character_info_titles.overAllPower"), kWhite, kWhite);
    m_pNumber = BoutTextLabel::create(std::to_string(overallPower), kDark, kGold);
    if (!m_pJob || !m_pRank || !m_pTitle || !m_pNumber) {
        return false;
    }
    // Labels grow away from the plate's x origin: the left edge sits on it when facing right, the
    // right edge when facing left.
    const engine::Vec2 anchor(facingRight ? 0.0f : 1.0f, 0.0f);
    for (BoutTextLabel* pLabel : {m_pJob.get(), m_pRank.get(), m_pTitle.get()}) {
        pLabel->setAnchorPoint(anchor);
        pLabel->setFontSize(kFontSize);
        pLabel->setPosition(0.0f, -getContentSize().height);
        pLabel->setVisible(false);
        addChildComponent(pLabel);
    }
    m_pNumber->setFontSize(kFontSize);
    m_pNumber->setAnchorPoint(anchor);
    // Places title and number side by side with the title on the left both ways. Facing right, a
    // title 120 wide puts the number at 125. Facing left, the number keeps the origin and, if 80
    // wide, moves the title to -85. The widths are read after the font size is set, because they
    // depend on it.
    if (facingRight) {
        m_pNumber->setPositionX(m_pTitle->getPositionX() + m_pTitle->getContentSize().width + kTitleGap);
    } else {
        m_pNumber->setPositionX(m_pTitle->getPositionX());
        m_pTitle->setPositionX(m_pNumber->getPositionX() - m_pNumber->getContentSize().width - kTitleGap);
    }
    m_pNumber->setPositionY(m_pTitle->getPositionY());
    m_pNumber->setVisible(false);
    addChildComponent(m_pNumber.get());
    m_flipNumbers = generateFlipNumbers(overallPower, battleOverallPower);
    return true;
}

void CharacterSelfInfo::onEnter()
{
    gui::Window::onEnter();
}

void CharacterSelfInfo::onExit()
{
    stopAllActions();
    gui::Window::onExit();
}

// The captions follow each other at 0, 1 and 2 seconds, with title and number sharing the last
// slot. A caption starts to leave 0.95 seconds after its delay, so its 0.25 second fade overlaps
// the next one's entry. The content height ends at 24.
void CharacterSelfInfo::startFadeIn(bool facingRight)
{
    setContentSize(engine::Size(0.0f, kCaptionHeight));
    setupLabelFadeIn(m_pJob.get(), 0.0f, facingRight);
    setupLabelFadeIn(m_pRank.get(), 1.0f, facingRight);
    setupLabelFadeIn(m_pTitle.get(), 2.0f, facingRight);
    setupLabelFadeIn(m_pNumber.get(), 2.0f, facingRight);
    setContentSize(engine::Size(getContentSize().width, getContentSize().height + kCaptionExtraHeight));
}

void CharacterSelfInfo::setupLabelFadeIn(BoutTextLabel* pLabel, float delay, bool facingRight)
{
    const bool power = pLabel == m_pTitle.get() || pLabel == m_pNumber.get();
    // The resting place must be read before the label is pushed out. Calling this again during the
    // slide would take a point on the way as the new home.
    const float homeX = pLabel->getPositionX();
    pLabel->setScaleX(1.5f);
    pLabel->setScaleY(0.0f);
    pLabel->setPositionX(homeX + (facingRight ? -kPushOut : kPushOut));
    int layers = 0;
    // Only the inner and outer text layers are faded and tinted, five at most; other children are
    // left as they are.
    for (engine::Node* pChild : pLabel->getChildren()) {
        const int tag = pChild->getTag();
        if ((tag != BoutTextLabel::kInnerTag && tag != BoutTextLabel::kOuterTag) ||
            layers >= kMaxTextLayers) {
            continue;
        }
        ++layers;
        pChild->setOpacity(0);
        pChild->stopAllActions();
        pChild->runAction(engine::Sequence::create(
            {engine::Delay::create(delay),
             engine::Spawn::create(
                 {engine::FadeIn::create(0.1f),
                  engine::TintTo::create(0.25f, tag == BoutTextLabel::kInnerTag ? kGold : kDark)})}));
    }
    // Title and number both come through here, so stopping the view's actions first drops the
    // roll-up queued for the title and leaves just one.
    if (power) {
        stopAllActions();
        runAction(engine::Sequence::create(
            {engine::Delay::create(delay + kRollUpDelay),
             engine::Call::create(engine::weakCallback(this, &CharacterSelfInfo::flipOverallPower))}));
    }
    // The callback holds references to the view and the label, so both are still alive when it
    // runs at the end of the sequence.
    const engine::RefPtr<CharacterSelfInfo> pSelf(this);
    const engine::RefPtr<BoutTextLabel> pKeep(pLabel);
    pLabel->stopAllActions();
    pLabel->runAction(engine::Sequence::create(
        {engine::Delay::create(delay), engine::Show::create(),
         engine::Spawn::create(
             {engine::ScaleTo::create(0.05f, 1.0f),
              engine::Ease::create(engine::EaseKind::Out,
                                   engine::MoveTo::create(0.1f, engine::Vec2(homeX, pLabel->getPositionY())),
                                   0.3f)}),
         engine::ScaleTo::create(power ? kLongHoldSeconds : kHoldSeconds, 0.95f),
         engine::Call::create([pSelf, pKeep, facingRight]() {
             pSelf->onScaledToFit(pKeep.get(), facingRight);
             pSelf->onStartFadeOut(pKeep.get(), facingRight);
         })}));
}

// Swaps the shrunken 30 point text for real 20 point text at scale 1. The glow is a white copy
// that doubles in size while fading; without it the label is still settled, so a failed creation
// is simply skipped.
void CharacterSelfInfo::onScaledToFit(BoutTextLabel* pLabel, bool facingRight)
{
    pLabel->setScale(1.0f);
    pLabel->setFontSize(kSettledFontSize);
    gui::LabelTTF* pGlow = gui::LabelTTF::create(pLabel->getText(), "Arial", 21.0f);
    if (!pGlow) {
        return;
    }
    const engine::Size size = pLabel->getContentSize();
    pGlow->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    pGlow->setFontFillColor(kWhite);
    pGlow->setPosition(facingRight ? size.width / 2.0f : -size.width / 2.0f, size.height / 2.0f);
    pLabel->addChildComponent(pGlow, 100);
    pGlow->runAction(
        engine::Spawn::create({engine::ScaleTo::create(0.5f, 2.0f), engine::FadeOut::create(0.5f)}));
}

void CharacterSelfInfo::onStartFadeOut(BoutTextLabel* pLabel, bool facingRight)
{
    // The sequence calling this is at its last step, so nothing still to come is cut off.
    pLabel->stopAllActions();
    pLabel->runAction(engine::Spawn::create(
        {engine::MoveBy::create(0.25f, engine::Vec2(facingRight ? -50.0f : 50.0f, 5.0f)),
         engine::FadeOut::create(0.25f), engine::ScaleTo::create(0.25f, 1.0f, 0.5f)}));
    // All four labels pass here, but only the number, in the last slot, ends the view. The 0.3
    // second wait outlasts the 0.25 second fade.
    if (pLabel != m_pNumber.get()) {
        return;
    }
    const engine::RefPtr<CharacterSelfInfo> pSelf(this);
    runAction(engine::Sequence::create({engine::Delay::create(0.3f), engine::Call::create([pSelf]() {
                                            pSelf->removeFromParentAndCleanup(true);
                                        })}));
}

// One turn of the roll-up: flatten the number, swap the text while it has no height, open it
// again, then call itself for the next one. The empty list ends the chain.
void CharacterSelfInfo::flipOverallPower()
{
    if (m_flipNumbers.empty() || !m_pNumber) {
        return;
    }
    m_pNumber->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(0.005f, 1.0f, 0.0f),
         engine::Call::create(engine::weakCallback(this, &CharacterSelfInfo::onFlippedOverallPower)),
         engine::ScaleTo::create(0.1f, 1.0f),
         engine::Call::create(engine::weakCallback(this, &CharacterSelfInfo::flipOverallPower))}));
}

void CharacterSelfInfo::onFlippedOverallPower()
{
    if (m_flipNumbers.empty()) {
        return;
    }
    m_pNumber->setText(m_flipNumbers.front());
    m_flipNumbers.erase(m_flipNumbers.begin());
}

} // namespace jqv
