/*
 * Builds a row of bouncing letter images and an emblem under one container node, then shows or
 * hides them with timed engine actions. `initialize` makes the container first, because the emblem
 * and the letters are added to it. `changeDownloadPatch` compares the request with `m_shown` and
 * passes a real change on to `switchOn` or `switchOff`. A letter runs its endless bounce and its
 * tagged switch as separate actions, so fading does not disturb the bouncing.
 */
#include "base/indicator/BackgroundPatchDisplay.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Place.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/log/Log.h"
#include "engine/scene/Node.h"

#include <cstdio>
#include <string>

namespace jqv::indicator {
namespace {

// The tag of a letter's switching on or off.
constexpr int kLetterSwitchTag = 1;

// The screen layouts' design width, where the ticker enters.
constexpr float kDefaultDesignWidth = 720.0f;

const char* const kEmblemSheet = "gui/system/indicator/indicator.bss";
const char* const kEmblemFrameFormat = "top_status_mandla_%02d.png";
const char* const kLetterPathPrefix = "gui/system/indicator/indicator/top_status_txt_";
const char* const kLetterPathSuffix = ".png";

// One position of the ticker: the middle part of a letter's file name, or a gap that only advances
// the pen.
struct TickerSlot {
    // Empty for a gap.
    const char* name;
    // Split evenly, half before the letter and half after it.
    float extraSpacing;
};

const TickerSlot kTickerSlots[] = {
    {"Ln", 0.0f},  {"o", 0.0f}, {"w", 0.0f},   {"", 0.0f},  {"Ll", 0.0f},  {"o", 0.0f},
    {"a", 0.0f},   {"d", 0.0f}, {"i", 5.0f},   {"n", 0.0f}, {"g", 0.0f},   {"", 0.0f},
    {"dot", 0.0f}, {"", 0.0f},  {"dot", 0.0f}, {"", 0.0f},  {"dot", 0.0f},
};

void logNullPointer()
{
    engine::log("Assert failed: %s", "Attempt to dereference a null pointer!");
}

std::vector<std::string> emblemFrameNames()
{
    std::vector<std::string> names;
    for (int frame = 1; frame <= BackgroundPatchDisplay::kEmblemFrameCount; ++frame) {
        char name[64];
        std::snprintf(name, sizeof name, kEmblemFrameFormat, frame);
        names.emplace_back(name);
    }
    return names;
}

} // namespace

BackgroundPatchDisplay::BackgroundPatchDisplay(std::shared_ptr<IndicatorPictures> pPictures)
    : m_pPictures(std::move(pPictures))
{
}

// Succeeds even when pictures are missing; the container then stays empty. The container's origin
// is the middle of the root's bottom edge, so a root 720 wide puts it at x = 360.
bool BackgroundPatchDisplay::initialize(std::shared_ptr<engine::Node>& pRoot)
{
    m_pTickerContainer = engine::Node::create();
    m_pTickerContainer->setPosition(pRoot->getContentSize().width / 2.0f, 0.0f);
    pRoot->addChild(m_pTickerContainer.get());
    if (!m_pEmblem) {
        createEmblem();
    }
    if (m_letters.empty()) {
        createLetters();
    }
    return true;
}

void BackgroundPatchDisplay::createEmblem()
{
    if (!m_pPictures) {
        return;
    }
    // A failed creation leaves the member null, which the switches check before using it.
    m_pEmblem = m_pPictures->createFlipAnimation(kEmblemSheet, kEmblemSecondsPerFrame);
    if (!m_pEmblem) {
        return;
    }
    m_pEmblem->setPlayListFrameName(emblemFrameNames());
    m_pEmblem->stop();
    m_pEmblem->setTouchEnabled(false);
    m_pEmblem->setLoopPlayEnable(true);
    engine::Node* pNode = m_pEmblem->getNode();
    pNode->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    // With the bottom centre as anchor, the emblem stands 50 units left of the first letter's
    // position and moves with the container.
    pNode->setPosition(-50.0f, 0.0f);
    pNode->setVisible(false);
    m_pTickerContainer->addChild(pNode);
}

void BackgroundPatchDisplay::createLetters()
{
    if (!m_pPictures) {
        return;
    }
    float x = 0.0f;
    int slotNumber = 0;
    for (const TickerSlot& slot : kTickerSlots) {
        // Gaps count as slots too, so they also delay the bounce of the letters after them.
        ++slotNumber;
        const std::string name = slot.name;
        if (name.empty()) {
            x += kGapWidth;
            continue;
        }
        engine::Node* pLetter = m_pPictures->createImage(kLetterPathPrefix + name + kLetterPathSuffix);
        // A missing image takes no width, but its slot number stays used, so the later letters
        // keep their bounce delays.
        if (!pLetter) {
            continue;
        }
        const float halfExtra = slot.extraSpacing / 2.0f;
        m_letters.emplace_back(pLetter);
        m_pTickerContainer->addChild(pLetter);
        pLetter->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        pLetter->setPosition(x + halfExtra, 0.0f);
        pLetter->setVisible(false);
        // Starts transparent as well as hidden, so that the first fade-in has something to fade
        // from.
        pLetter->setOpacity(0);
        // The wave runs from left to right: the first letter starts at once, and "Ll", the fifth
        // slot, after (5 - 1) * 0.1 = 0.4 seconds.
        runBounce(pLetter, (slotNumber - 1) * kLetterStartInterval);
        // For "i" the extra 5 moves the letter by 2.5 and advances the pen by its width plus 5.
        x += halfExtra + halfExtra + pLetter->getContentSize().width;
    }
}

// Up in 30 % of the bounce, down in the rest, then a pause of three bounces.
void BackgroundPatchDisplay::runBounce(engine::Node* pLetter, float delay)
{
    const float x = pLetter->getPositionX();
    // The endless repeat is launched by a call after the delay, so the delay is waited for once
    // and not in every round. One round takes 0.15 s up, 0.35 s down and 1.5 s of rest, 2 s in
    // all.
    auto startBounce = [pLetter, x]() {
        pLetter->runAction(engine::RepeatForever::create(engine::Sequence::create({
            engine::Ease::create(
                engine::EaseKind::SineOut,
                engine::MoveTo::create(kBounceSeconds * 0.3f, engine::Vec2(x, kBounceHeight))),
            engine::Ease::create(engine::EaseKind::BounceOut,
                                 engine::MoveTo::create(kBounceSeconds * 0.7f, engine::Vec2(x, 0.0f))),
            engine::Delay::create(kBounceSeconds * 3.0f),
        })));
    };
    pLetter->runAction(
        engine::Sequence::create({engine::Delay::create(delay), engine::Call::create(startBounce)}));
}

// A switch ends the letter's earlier one, so that a file's end followed at once by the next file's
// start leaves the letter shown rather than hidden by the late end of its fade-out; the bounce runs on.
void BackgroundPatchDisplay::runLetterSwitch(engine::Node& letter, engine::Action* pSwitch)
{
    letter.stopActionByTag(kLetterSwitchTag);
    // The bounce is given no tag here, which is what keeps it out of reach of the stop above.
    pSwitch->setTag(kLetterSwitchTag);
    letter.runAction(pSwitch);
}

void BackgroundPatchDisplay::terminate(std::shared_ptr<engine::Node>&)
{
    // The null container makes a second call harmless, and `switchOn` checks for it before
    // starting the run.
    if (m_pTickerContainer) {
        m_pTickerContainer->removeFromParent(true);
        m_pTickerContainer.reset();
    }
}

void BackgroundPatchDisplay::changeDownloadPatch(bool downloading)
{
    // A repeated request must not restart the fades or throw the ticker back to its start.
    if (downloading == m_shown) {
        return;
    }
    if (downloading) {
        switchOn();
    } else {
        switchOff();
    }
    m_shown = downloading;
}

void BackgroundPatchDisplay::switchOn()
{
    if (m_pEmblem) {
        engine::Node* pNode = m_pEmblem->getNode();
        pNode->setVisible(true);
        m_pEmblem->play();
        // Drops a fade-out still pending from `switchOff`, whose last step would stop the
        // animation just started.
        pNode->stopAllActions();
        pNode->runAction(engine::FadeIn::create(kSwitchFadeSeconds));
    } else {
        logNullPointer();
    }
    // Letters appear one after another, 0.05 s apart: with all 13 images made, the last one starts
    // at 12 * 0.05 = 0.6 s and is fully visible at 1.1 s. The node is shown before its fade, since
    // a hidden node would fade in unseen.
    for (std::size_t index = 0; index < m_letters.size(); ++index) {
        runLetterSwitch(*m_letters[index], engine::Sequence::create({
                                               engine::Delay::create(index * kSwitchLetterInterval),
                                               engine::Show::create(),
                                               engine::FadeIn::create(kSwitchFadeSeconds),
                                           }));
    }
    if (!m_pTickerContainer) {
        logNullPointer();
        return;
    }
    // Ends the run of an earlier switch, which `switchOff` leaves going; otherwise two runs would
    // move the container at once.
    m_pTickerContainer->stopAllActions();
    // The emblem shows at once, and a start told after this frame's actions ran is drawn before the
    // run's first jump: the ticker is at its start already.
    const engine::Vec2 start(kDefaultDesignWidth + kTickerStartOffset, 0.0f);
    // The run goes from 720 + 50 = 770 to -300 in 15 s, about 71 units per second, and each round
    // is placed back at 770.
    m_pTickerContainer->setPosition(start);
    m_pTickerContainer->runAction(engine::RepeatForever::create(engine::Sequence::create({
        engine::Place::create(start),
        engine::MoveTo::create(kTickerSeconds, engine::Vec2(kTickerEndX, 0.0f)),
    })));
}

// Hides the emblem at once and the letters one by one. The container keeps moving, so the letters
// fade while still travelling.
void BackgroundPatchDisplay::switchOff()
{
    if (m_pEmblem) {
        // The pending call holds the emblem weakly, so it does not prolong the emblem's life and
        // does nothing if the emblem is gone by then.
        std::weak_ptr<IndicatorPictures::FlipAnimation> pEmblem = m_pEmblem;
        engine::Node* pNode = m_pEmblem->getNode();
        pNode->setVisible(false);
        pNode->stopAllActions();
        pNode->runAction(engine::Sequence::create({
            engine::FadeOut::create(kSwitchFadeSeconds),
            engine::Call::create([pEmblem]() {
                if (auto pAnimation = pEmblem.lock()) {
                    pAnimation->stop();
                }
            }),
        }));
    } else {
        logNullPointer();
    }
    // Hiding comes last, so that the fade-out can be seen; the delays match those of `switchOn`.
    for (std::size_t index = 0; index < m_letters.size(); ++index) {
        runLetterSwitch(*m_letters[index], engine::Sequence::create({
                                               engine::Delay::create(index * kSwitchLetterInterval),
                                               engine::FadeOut::create(kSwitchFadeSeconds),
                                               engine::Hide::create(),
                                           }));
    }
}

} // namespace jqv::indicator
