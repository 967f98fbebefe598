/*
 * The entry window waits for two things, complete item boxes and the sixth-sense sources, before
 * it gives way to the SelectEquipment screen. HeldSixthSense stores the window's callbacks instead
 * of answering, and the tests send the begin and end marks of the box transfer themselves, so each
 * test decides what becomes ready and when. The outcome is read from the window stack, the notices
 * shown and the log.
 */
#include "item_select/EquipmentEntryWindow.h"

#include "SelectEquipmentFixture.h"

#include "item/ItemInfoDevideSendParam.h"
#include "item/port/EquipmentSixthSensePort.h"

#include <gtest/gtest.h>

namespace jqv {
namespace {

// The player's sixth-sense sets and sources, answered by the test.
class HeldSixthSense final : public EquipmentSixthSensePort {
public:
    void requestItemSets(const ItemSetsCallback& callback) override { setsAsked = callback; }
    bool requestMissingSources(const std::vector<std::uint32_t>& ids,
                               const std::function<void()>& done) override
    {
        askedSources = ids;
        sourcesDone = done;
        // True means that sources have to be loaded and `done` will follow; with false the window
        // must count them as ready without waiting for that call.
        return missing;
    }

    ItemSetsCallback setsAsked;
    std::vector<std::uint32_t> askedSources;
    std::function<void()> sourcesDone;
    bool missing = true;
};

class EquipmentEntryWindowTest : public selecttest::SelectEquipmentFixture {
protected:
    void SetUp() override { startScreen(); }

    std::shared_ptr<EquipmentEntryWindow> enter()
    {
        // The window has already asked for the item sets when this returns. The returned pointer
        // lets a test query the window for as long as it holds it.
        auto pWindow =
            cc_make_shared(EquipmentEntryWindow::create(engine::Rect(0.0F, 0.0F, 720.0F, 1104.0F)));
        gui::WindowManager::addWindow(pWindow);
        return pWindow;
    }

    static std::shared_ptr<EquipmentSixthSensePort::ItemSet> set(std::uint32_t id)
    {
        return std::make_shared<EquipmentSixthSensePort::ItemSet>(EquipmentSixthSensePort::ItemSet{id, 1});
    }

    // The port below takes ownership, and this pointer only gives the tests access to the fake's
    // fields. It has to be declared first, since the port's initializer reads it.
    HeldSixthSense* m_pSixthSense = new HeldSixthSense();
    testkit::ScopedPort<EquipmentSixthSensePort> m_sixthSensePort{
        std::unique_ptr<EquipmentSixthSensePort>(m_pSixthSense)};
};

TEST_F(EquipmentEntryWindowTest, TheSelectScreenOpensInTheFirstFrameBothAreReadyInEitherOrder)
{
    for (const bool sourcesFirst : {true, false}) {
        SCOPED_TRACE(sourcesFirst);
        // The begin mark leaves the boxes incomplete until the end mark arrives, which holds back
        // the screen.
        ItemBoxManager::receiveDevideSendInfo(selecttest::kOwner, ITEM_BOX_TYPE_UNNAMED,
                                              ItemInfoDevideSendParam::kBegin);
        const auto pWindow = enter();
        ASSERT_TRUE(m_pSixthSense->setsAsked);
        // The result 0 stands for success, and the ids of both sets are passed on to
        // requestMissingSources() within this same call.
        m_pSixthSense->setsAsked(0, {set(5), set(7)});
        EXPECT_EQ(m_pSixthSense->askedSources, (std::vector<std::uint32_t>{5, 7}));
        if (sourcesFirst) {
            m_pSixthSense->sourcesDone();
        }
        settle();
        // In one round only the sources are ready here, in the other neither condition is met;
        // both must keep the screen closed.
        EXPECT_FALSE(stacked<SelectEquipment>());
        ItemBoxManager::receiveDevideSendInfo(selecttest::kOwner, ITEM_BOX_TYPE_UNNAMED,
                                              ItemInfoDevideSendParam::kEnd);
        if (!sourcesFirst) {
            settle();
            EXPECT_FALSE(stacked<SelectEquipment>());
            m_pSixthSense->sourcesDone();
        }
        settle(3);
        EXPECT_TRUE(stacked<SelectEquipment>());
        EXPECT_FALSE(stacked<EquipmentEntryWindow>());
        // Clears the stack for the second round, whose check that no SelectEquipment is open would
        // otherwise find this one.
        gui::WindowManager::terminateAllWindowSync();
        settle();
    }
}

TEST_F(EquipmentEntryWindowTest, CompleteBoxesAndCachedSourcesQueueTheScreenInTheFirstUpdate)
{
    m_pSixthSense->missing = false;
    const auto pWindow = enter();
    m_pSixthSense->setsAsked(0, {set(5)});
    // Checked before any frame has run, so the flag must be set within the callback; sourcesDone
    // is never called in this test.
    EXPECT_TRUE(pWindow->isPrepared(EquipmentEntryWindow::kPreparedSixthSense));
    settle(3);
    EXPECT_TRUE(stacked<SelectEquipment>());
    EXPECT_TRUE(m_shown.empty());
}

TEST_F(EquipmentEntryWindowTest, BoxesStillIncompleteAfterFifteenSecondsCloseWithoutTheScreen)
{
    ItemBoxManager::receiveDevideSendInfo(selecttest::kOwner, ITEM_BOX_TYPE_UNNAMED,
                                          ItemInfoDevideSendParam::kBegin);
    const auto pWindow = enter();
    // A failed sixth-sense request still counts as ready.
    m_pSixthSense->setsAsked(1, {});
    // 14.5 seconds lie just inside the limit of fifteen; one more second makes 15.5 and passes it.
    // The end mark is never sent.
    harness().runFor(14.5);
    EXPECT_TRUE(stacked<EquipmentEntryWindow>());
    harness().runFor(1.0);
    settle();
    EXPECT_FALSE(stacked<EquipmentEntryWindow>());
    EXPECT_FALSE(stacked<SelectEquipment>());
    EXPECT_EQ(m_shown, (std::vector<std::string>{"Boxes not ready"}));
    EXPECT_TRUE(log().contains("[EquipmentEntryWindow] the item boxes are not complete"));
}

} // namespace
} // namespace jqv
