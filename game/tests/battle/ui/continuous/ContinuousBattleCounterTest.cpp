// The counter of battles left: its digits, the scroll of a new number over the old one, the flash
// and the hiding of its parts.
#include "../../../field_avatar/AvatarFixture.h"
#include "../../../resource/ResourceManagerFixture.h"

#include "battle/ui/continuous/ContinuousBattleCounter.h"
#include "gui/Image.h"
#include "sprite/RenderSprite.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using jqv::ContinuousBattleCounter;

// Digits 10 wide; the prefix 40 and the suffix 30 wide. `missingDigit` leaves one digit's picture out.
resourcetest::StorageContents counterFiles(int missingDigit = -1)
{
    resourcetest::StorageContents files;
    files.file("gui/Battle/rush_parts01_01.png", avatartest::png(40, 20, {200, 0, 0, 255}))
        .file("gui/Battle/rush_parts01_02.png", avatartest::png(30, 20, {0, 200, 0, 255}));
    // The default of -1 matches no digit, so all ten pictures are stored.
    for (int digit = 0; digit < 10; ++digit) {
        if (digit != missingDigit) {
            files.file("gui/Battle/rush_number_" + std::to_string(digit) + ".png",
                       avatartest::png(10, 20, {250, 250, 250, 255}));
        }
    }
    return files;
}

// Leaves the start to the test, since the set of pictures must be fixed before the counter is made
// and one test needs a digit missing.
class ContinuousBattleCounterTest : public resourcetest::ResourceManagerFixture {
protected:
    void start(int missingDigit = -1) { startWith(counterFiles(missingDigit)); }

    // Unlike a first call, a repeated one replaces m_pCounter without taking the old counter off
    // the scene. A test that shows several has to remove each one itself before the next.
    ContinuousBattleCounter* show(int remaining)
    {
        m_pCounter = ContinuousBattleCounter::create(remaining);
        m_harness.scene().addChild(m_pCounter.get());
        return m_pCounter.get();
    }

    // Takes the counter off the stage while the fixture's harness is still alive, since this runs
    // before the base destructor.
    ~ContinuousBattleCounterTest() override
    {
        if (m_pCounter) {
            m_pCounter->removeFromParent(true);
        }
    }

    // The flash is recognised by its type among the direct children. Prefix, suffix and number
    // window do not count, which is why the result is 0 while no flash is running.
    int flashes() const
    {
        int count = 0;
        for (const engine::Node* pChild : m_pCounter->getChildren()) {
            count += dynamic_cast<const jqv::RenderSprite*>(pChild) ? 1 : 0;
        }
        return count;
    }

    engine::RefPtr<ContinuousBattleCounter> m_pCounter;
};

TEST_F(ContinuousBattleCounterTest, ShowsTheNumberDigitByDigitMostSignificantFirst)
{
    struct Case {
        int remaining;
        std::vector<int> digits;
    };
    start();
    // A negative number left by a bout past the last group reads as no battles left.
    for (const Case& c :
         {Case{0, {0}}, Case{7, {7}}, Case{12, {1, 2}}, Case{305, {3, 0, 5}}, Case{-4, {0}}}) {
        ContinuousBattleCounter* pCounter = show(c.remaining);
        ASSERT_NE(pCounter, nullptr);
        // A new counter scrolls its first number in, which takes about a second. The digits and
        // positions are read after that.
        m_harness.runFor(1.1);
        EXPECT_EQ(pCounter->getShownDigits(), c.digits) << c.remaining;
        // The number window grows with its digits and pushes the suffix along. For 305 it is 3 x
        // 10 = 30 wide, so the suffix stands at 40 + 30 = 70, while the window itself stays at the
        // prefix's width of 40.
        const float width = 10.0f * static_cast<float>(c.digits.size());
        EXPECT_FLOAT_EQ(pCounter->getNumbers()->getContentSize().width, width);
        EXPECT_FLOAT_EQ(pCounter->getNumbers()->getPositionX(), 40.0f);
        EXPECT_FLOAT_EQ(pCounter->getSuffix()->getPositionX(), 40.0f + width) << c.remaining;
        // Without this the counters of earlier cases would stay on the scene beside the next one.
        m_pCounter->removeFromParent(true);
    }
}

TEST_F(ContinuousBattleCounterTest, ANewNumberSlidesInOverTheOldOneAndThenFlashes)
{
    start();
    ContinuousBattleCounter* pCounter = show(3);
    m_harness.runFor(1.1);
    // The counter drops this window at the end of the scroll. The reference keeps it alive so that
    // its position and parent can still be read afterwards.
    const engine::RefPtr<jqv::gui::Window> pOld(pCounter->getNumbers());
    // The second argument defers the scroll: getBattleRemain already gives 12 while the digits on
    // show are still those of 3. Nothing moves until startScroll.
    pCounter->setBattleRemain(12, true);
    EXPECT_EQ(pCounter->getShownDigits(), std::vector<int>{3}) << "deferred: only stored";
    EXPECT_EQ(pCounter->getBattleRemain(), 12);
    pCounter->startScroll();
    m_harness.step();
    // Throughout the scroll getNumbers returns the outgoing window; the incoming one takes its
    // place only at the end.
    EXPECT_EQ(pCounter->getNumbers(), pOld.get()) << "two windows while the new one slides in";
    EXPECT_NE(pOld->getParent(), nullptr);
    m_harness.runFor(0.5);
    EXPECT_LT(pOld->getPositionY(), 0.0f) << "the old number rises away";
    EXPECT_EQ(flashes(), 0);
    // Together with the frames above this comes to a little over 1.05 s, just past the end of the
    // scroll and before the flash is added.
    m_harness.runFor(0.55);
    EXPECT_NE(pCounter->getNumbers(), pOld.get());
    EXPECT_EQ(pOld->getParent(), nullptr) << "the old number is gone";
    EXPECT_EQ(pCounter->getShownDigits(), (std::vector<int>{1, 2}));
    EXPECT_FLOAT_EQ(pCounter->getNumbers()->getPositionY(), 0.0f);
    m_harness.step();
    EXPECT_EQ(flashes(), 1) << "the flash comes the frame after the scroll";
    // The flash removes itself within this time, and the jolt that moves the whole counter has to
    // return it to exactly where it stood.
    m_harness.runFor(0.7);
    EXPECT_EQ(flashes(), 0);
    EXPECT_FLOAT_EQ(pCounter->getPositionY(), 0.0f) << "back where it stood after the jolt";
}

TEST_F(ContinuousBattleCounterTest, InterruptingHidesEveryPartAndShowsThemAgain)
{
    start();
    ContinuousBattleCounter* pCounter = show(5);
    m_harness.runFor(1.1);
    pCounter->interruptScroll(true);
    // Collected after the first scroll, so the window in the list is the one that stays. A scroll
    // in between would replace it and leave an old pointer here.
    const std::vector<jqv::gui::Component*> parts{pCounter->getPrefix(), pCounter->getSuffix(),
                                                  pCounter->getNumbers()};
    for (jqv::gui::Component* pPart : parts) {
        EXPECT_FALSE(pPart->isVisible());
    }
    pCounter->interruptScroll(false);
    for (jqv::gui::Component* pPart : parts) {
        EXPECT_TRUE(pPart->isVisible());
    }
}

TEST_F(ContinuousBattleCounterTest, ADigitWithoutItsPictureIsSkipped)
{
    // Without the picture for 2 the number 123 shows as 1 and 3. The missing digit costs neither
    // the rest of the number nor the counter.
    start(2);
    ContinuousBattleCounter* pCounter = show(123);
    m_harness.runFor(1.1);
    EXPECT_EQ(pCounter->getShownDigits(), (std::vector<int>{1, 3}));
}

} // namespace
