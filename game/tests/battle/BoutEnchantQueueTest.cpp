// The names of the statuses started on a character, stacked over it.
#include "EventFixture.h"

#include "battle/BoutEnchantName.h"
#include "battle/BoutEnchantQueue.h"
#include "gui/LabelEdge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using jqv::BoutEnchantName;
using jqv::BoutEnchantQueue;

// Works on the queue that the player's character already owns in the bout. Names added to it wait
// until startPlay shows the first of them, and the sequencer's clock then decides when they leave.
class BoutEnchantQueueTest : public battletest::EventFixture {
protected:
    BoutEnchantQueue& queue() { return *hero().getEnchantQueue(); }

    std::vector<std::string> startedTexts()
    {
        std::vector<std::string> texts;
        // Names still waiting for a place are in the list too, so they are filtered out. The order
        // of the queue is kept.
        for (const auto& pName : queue().getNames()) {
            if (pName->isStarted()) {
                texts.push_back(pName->getText());
            }
        }
        return texts;
    }

    // Runs whole frames of the sequencer clock until it has passed `milliseconds` more.
    void runMilliseconds(std::uint64_t milliseconds)
    {
        // The target is fixed before the first frame, so the clock may pass it by part of a frame.
        const std::uint64_t until = m_pBout->getBoutSequencer()->getClock() + milliseconds;
        m_harness.runUntil([this, until] { return m_pBout->getBoutSequencer()->getClock() >= until; }, 600);
        // One more frame lets the queue act on the time just reached.
        m_harness.step();
    }
};

TEST_F(BoutEnchantQueueTest, EveryCharacterGetsAQueueAboveItsHomeAndNoneOutsideTheBout)
{
    EXPECT_EQ(queue().getPosition(), hero().getHomePosition() + engine::Vec2(0.0f, 50.0f));
    EXPECT_EQ(queue().getParent(), m_pBout->getField()->getLayer(BoutEnchantQueue::kDisplayPriority));
    // Nobody in the bout has the number 99, so there is no home to stand over and the result is
    // null.
    EXPECT_EQ(BoutEnchantQueue::create(99, 0.0f, 0.0f), nullptr);
}

TEST_F(BoutEnchantQueueTest, ARepeatedStatusShowsItsCount)
{
    // Three additions make two entries, because the second Poison raises the count of the first.
    queue().addEnchantName("Poison");
    queue().addEnchantName("Poison");
    queue().addEnchantName("Haste");
    queue().startPlay();
    ASSERT_EQ(queue().getNames().size(), 2u);
    EXPECT_EQ(queue().getNames()[0]->getLabel()->getText(), "Poison x 2");
    EXPECT_EQ(queue().getNames()[1]->getLabel()->getText(), "Haste");
    EXPECT_FLOAT_EQ(queue().getNames()[1]->getPositionX(), -50.0f) << "the player's side";

    characters().getCharacterByCUID(kFront)->getEnchantQueue()->addEnchantName("Slow");
    characters().getCharacterByCUID(kFront)->getEnchantQueue()->startPlay();
    const BoutEnchantName& slow = *characters().getCharacterByCUID(kFront)->getEnchantQueue()->getNames()[0];
    // On the enemy's side it is the right edge that is fixed: x plus the label's width comes to
    // 50.
    EXPECT_FLOAT_EQ(slow.getPositionX(), 50.0f - slow.getLabel()->getContentSize().width);
}

TEST_F(BoutEnchantQueueTest, ThreeNamesShowAtOnceTheOldestLeavingFirstAfterASecondThenEveryQuarter)
{
    for (const char* pName : {"A", "B", "C", "D", "E"}) {
        queue().addEnchantName(pName);
    }
    queue().startPlay();
    EXPECT_EQ(startedTexts(), (std::vector<std::string>{"A", "B", "C"}));
    // The delays start at 0.1 s and grow by 0.05 s a name.
    EXPECT_FLOAT_EQ(queue().getNames()[0]->getAppearDelay(), 0.1f);
    EXPECT_FLOAT_EQ(queue().getNames()[1]->getAppearDelay(), 0.15f);
    EXPECT_FLOAT_EQ(queue().getNames()[2]->getAppearDelay(), 0.2f);

    // At 900 ms nothing has left. At 1000 ms A goes and D takes its place, and at 1250 ms B makes
    // way for E.
    runMilliseconds(900);
    EXPECT_EQ(queue().getNames().size(), 5u);
    runMilliseconds(100);
    EXPECT_EQ(startedTexts(), (std::vector<std::string>{"B", "C", "D"}));
    runMilliseconds(250);
    EXPECT_EQ(startedTexts(), (std::vector<std::string>{"C", "D", "E"}));
    // This brings the total to 2000 ms, four quarters after the first name left, so the fifth is
    // gone as well.
    runMilliseconds(750);
    EXPECT_TRUE(queue().getNames().empty());
}

TEST_F(BoutEnchantQueueTest, TheNamesOfADeadCharacterQuit)
{
    queue().addEnchantName("Poison");
    queue().startPlay();
    // The queue lets go of the name before its fade is over, so the test needs its own reference.
    const engine::RefPtr<BoutEnchantName> pName = queue().getNames()[0];
    hero().changeDeadState();
    m_harness.step(2);
    EXPECT_TRUE(queue().getNames().empty());
    EXPECT_TRUE(pName->isStateOf(&BoutEnchantName::stateEnd));
    m_harness.runFor(0.3);
    EXPECT_EQ(pName->getParent(), nullptr) << "gone after its quarter-second fade";
}

} // namespace
