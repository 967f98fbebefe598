// The tap hint: its parts rolled in and out by status, its numbers, and its place above the chat window.
#include "../CommandFixture.h"

#include "battle/ui/BoutAutoStartCounter.h"
#include "battle/ui/CharacterTapHint.h"
#include "battle/ui/pvp/PvPCountDownLabel.h"
#include "battle/ui/pvp/PvPStandByLabel.h"

#include "engine/base/WeakRef.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using jqv::CharacterTapHint;

// Switches the tap hint's status, lets frames run until the parts have rolled in or out, and then
// finds the parts by tag to see which are visible. The sign's picture is a generated PNG that this
// function adds to the storage and the fixture's constructor passes on. Further tests cover the
// position, which nears its target over repeated calls, the auto-start counter that gives up its
// hint when it finishes, and the release of a hint that was never on a scene.
void signFiles(resourcetest::StorageContents& files)
{
    files.file(CharacterTapHint::kTapSignPath, avatartest::png(40, 20, {200, 200, 200, 255}));
}

class CharacterTapHintTest : public battletest::CommandFixture {
protected:
    CharacterTapHintTest() : CommandFixture(nullptr, &signFiles) {}

    // A part that does not exist counts as not shown, so a negative check alone would pass for a
    // missing child. That is why the first test asserts that the sign exists before it expects it
    // hidden.
    static bool shown(const CharacterTapHint& hint, int tag)
    {
        const engine::Node* pPart = hint.getChildByTag(tag);
        return pPart && pPart->isVisible();
    }
};

TEST_F(CharacterTapHintTest, EachStatusRollsItsPartInAndTheOthersOut)
{
    const engine::RefPtr<CharacterTapHint> pHint = CharacterTapHint::create();
    ASSERT_NE(pHint, nullptr);
    m_pUIRoot->addChildComponent(pHint.get());
    EXPECT_EQ(pHint->getStatus(), jqv::kHintNone);
    ASSERT_NE(pHint->getChildByTag(CharacterTapHint::kTapSignTag), nullptr);
    EXPECT_FALSE(shown(*pHint, CharacterTapHint::kTapSignTag));

    pHint->setStatus(jqv::kHintStandBy);
    // The number goes to the part that the current status shows, here the countdown inside the
    // stand-by label. The same call under the tap status further down leaves the countdown at 10.
    pHint->setRemainingTime(7);
    m_harness.runFor(0.5);
    EXPECT_TRUE(shown(*pHint, CharacterTapHint::kStandByTag));
    EXPECT_EQ(
        dynamic_cast<jqv::battlePvP::PvPStandByLabel*>(pHint->getChildByTag(CharacterTapHint::kStandByTag))
            ->getCountDownLabel()
            ->getNumber(),
        7);

    pHint->setStatus(jqv::kHintTapToStart);
    m_harness.runFor(0.5);
    EXPECT_FALSE(shown(*pHint, CharacterTapHint::kStandByTag));
    EXPECT_TRUE(shown(*pHint, CharacterTapHint::kTapSignTag));
    pHint->setRemainingTime(3);
    EXPECT_EQ(dynamic_cast<jqv::battlePvP::PvPCountDownLabel*>(
                  pHint->getChildByTag(CharacterTapHint::kCountdownTag))
                  ->getNumber(),
              10)
        << "the tap sign takes no number";
    // The opacity is sampled at a single moment, 3 s after the status changed. A different blink
    // period or run time could land on full opacity and fail although the sign still blinks.
    m_harness.runFor(2.5);
    EXPECT_LT(pHint->getChildByTag(CharacterTapHint::kTapSignTag)->getOpacity(), 255) << "the sign blinks";

    pHint->fadeOut();
    m_harness.runFor(0.5);
    for (const int tag :
         {CharacterTapHint::kStandByTag, CharacterTapHint::kCountdownTag, CharacterTapHint::kTapSignTag}) {
        EXPECT_FALSE(shown(*pHint, tag)) << tag;
    }
    pHint->removeFromParent();
}

TEST_F(CharacterTapHintTest, MovesHalfWayToItsPlaceAboveTheChatWindowEachCall)
{
    const engine::RefPtr<CharacterTapHint> pHint = CharacterTapHint::create();
    ASSERT_NE(pHint, nullptr);
    const engine::Rect rectangle(20.0f, 10.0f, 960.0f, 640.0f);
    pHint->updatePosition(engine::Vec2(0.0f, 150.0f), rectangle, 1.5f);
    // Target: (20 + (960 - 100) / 2, 10 + 150 / 1.5 + 6.25) = (450, 116.25).
    EXPECT_FLOAT_EQ(pHint->getPositionX(), 225.0f);
    EXPECT_FLOAT_EQ(pHint->getPositionY(), 58.125f);
    // The second call halves what is left: 225 + (450 - 225) / 2 = 337.5. The first started from
    // 0, hence 225 and 58.125.
    pHint->updatePosition(engine::Vec2(0.0f, 150.0f), rectangle, 1.5f);
    EXPECT_FLOAT_EQ(pHint->getPositionX(), 337.5f);
}

TEST_F(CharacterTapHintTest, TheEstimateTargetCounterAsksForATapAndDropsItsHintAtTheEnd)
{
    const engine::RefPtr<jqv::BoutAutoStartCounter> pCounter = jqv::BoutAutoStartCounter::create();
    // The test's own reference lets the status be read after the counter has dropped its hint.
    const engine::RefPtr<CharacterTapHint> pHint = pCounter->getUI();
    ASSERT_NE(pHint, nullptr);
    pCounter->startCountDown(100);
    EXPECT_EQ(pHint->getStatus(), jqv::kHintTapToStart);
    // 5101 lies 5001 past the start value of 100, and this one late update is enough to finish the
    // countdown.
    pCounter->update(5101);
    EXPECT_TRUE(pCounter->isFinished());
    EXPECT_EQ(pHint->getStatus(), jqv::kHintNone);
    EXPECT_EQ(pCounter->getUI(), nullptr);
}

// The bout's end drops the estimate-target counter's hint off the scene: nothing of it is kept.
TEST_F(CharacterTapHintTest, AHintFadedOutOffTheSceneIsHiddenAtOnceAndKeptByNoAction)
{
    engine::RefPtr<CharacterTapHint> pHint = CharacterTapHint::create();
    ASSERT_NE(pHint, nullptr);
    pHint->setStatus(jqv::kHintTapToStart);
    // Weak references watch the parts without keeping them alive. A part still held by an action
    // would not expire after the hint is released.
    std::vector<engine::WeakRef<engine::Node>> parts;
    for (const int tag :
         {CharacterTapHint::kStandByTag, CharacterTapHint::kCountdownTag, CharacterTapHint::kTapSignTag}) {
        parts.emplace_back(pHint->getChildByTag(tag));
    }
    // No frame runs between this call and the visibility check, so the hiding cannot be left to an
    // action.
    pHint->fadeOut();
    EXPECT_FALSE(shown(*pHint, CharacterTapHint::kTapSignTag));
    pHint = nullptr;
    m_harness.step();
    for (const engine::WeakRef<engine::Node>& pPart : parts) {
        EXPECT_TRUE(pPart.expired());
    }
}

} // namespace
