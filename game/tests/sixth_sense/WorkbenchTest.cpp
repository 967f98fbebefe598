/*
 * Drives a workbench from its creation to a filled list and checks what it tells its views.
 * createWorkbench fills the item container and records each change event in m_events;
 * answerSources then plays the server's reply, after which the list exists. Tests that need the
 * list call the two in that order, after login(), while others stop before the answer to see the
 * state without a list. The later tests cover a replaced model and list settings kept in local
 * storage.
 */
#include "sixth_sense/Workbench.h"

#include "ModelRecords.h"
#include "SixthSenseNetworkFixture.h"
#include "sixth_sense/EquipableFilter.h"
#include "sixth_sense/HandBonusTable.h"
#include "sixth_sense/ItemContainer.h"
#include "system/storage/LocalStorageUserAccessor.h"

#include "testing/files/TemporaryDirectory.h"

#include <gtest/gtest.h>

namespace jqv::sixth_sense {
namespace {

using sixthsensetest::Ids;

constexpr std::uint32_t kBatchAnswer = Ids::FUNCTION_ID_C_GMCL_GET_AVAILABLE_SIXTH_SENSES_Response;
constexpr std::uint32_t kBatch = Ids::FUNCTION_ID_C_GMCL_GET_AVAILABLE_SIXTH_SENSES;

class WorkbenchTest : public sixthsensetest::SixthSenseNetworkFixture {
protected:
    // Sets 3 (level 2, group 103), 7 (level 1, group 107) and 9 (not owned, unveiled far ahead)
    // and 10 (not owned, no window).
    std::shared_ptr<Workbench> createWorkbench(ID equipped, const std::string& listName = "")
    {
        // Level 0 marks a set as not owned. Whether such a set shows depends on its time window,
        // which comes with the source records in answerSources.
        for (const auto& [id, level] : std::vector<std::pair<ID, Level>>{{3, 2}, {7, 1}, {9, 0}, {10, 0}}) {
            getItemContainer().touch(id, level, 0, 0)->visit({});
        }
        auto pWorkbench =
            Workbench::create(nullptr, equipped, EquippedRegion::Default, getSharedItemContainer(),
                              getSharedSrcCache(), getSharedGroupList(), getSharedHandBonusTable(), listName);
        // Connected after create() has returned, so events raised inside create() are not
        // recorded. Assigning the scoped connection also ends the one of an earlier workbench.
        m_connection = pWorkbench->onChanged.connect(
            [this](Workbench&, const Workbench::Flags& flags) { m_events.push_back(flags); });
        return pWorkbench;
    }

    void answerSources()
    {
        // An answer makes sense only once the request is out. A failing ASSERT leaves just this
        // helper and not the test, which is why tests that go on to use the list check getList()
        // themselves.
        ASSERT_TRUE(waitSent(kBatch, 1));
        GmClProto::sixth_senses_t list;
        for (const ID id : {3U, 7U, 9U, 10U}) {
            // Each set gets one default item with rarity 0 and element 0, numbered ten times the
            // set's id, so set 3 has item 30.
            auto record = sixthsensetest::source(id, {{id * 10, 0, 0, true}});
            if (id == 10) {
                record.unveiled_since = GmClProto::time_t(0, 0);
            }
            list.add(record);
        }
        answer(kBatchAnswer, 1U, GmClProto::item_result(0), list);
        m_harness.step(2);
    }

    static std::vector<ID> shown(const Workbench& workbench)
    {
        std::vector<ID> ids;
        for (const ListItem& item : workbench.getList()->selectItems()) {
            ids.push_back(item.getItemSet()->getId());
        }
        // Sorted by id so that the expectations do not depend on the list's own sort order.
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    std::vector<Workbench::Flags> m_events;
    boost::signals2::scoped_connection m_connection;
};

TEST_F(WorkbenchTest, SettersBeforeTheListDoNothing)
{
    login();
    const auto pWorkbench = createWorkbench(0);
    pWorkbench->setFilter(std::make_shared<EquipableFilter>());
    pWorkbench->setSortMode(ListSetting::Sort::Mode::Greater);
    m_harness.step();
    EXPECT_TRUE(m_events.empty());
    EXPECT_FALSE(pWorkbench->getList());
}

TEST_F(WorkbenchTest, ChangesOfOneFrameReachTheViewsAsOneEvent)
{
    login();
    const auto pWorkbench = createWorkbench(0);
    answerSources();
    ASSERT_TRUE(pWorkbench->getList());
    ASSERT_EQ(m_events.size(), 1U);
    EXPECT_EQ(m_events[0], (Workbench::Flags{WorkbenchFlags::ListReady}));

    // One group change and two filter changes before a single step give one event with two flags,
    // the repeated setting flag being merged. The further step at the end proves that nothing is
    // left over to send.
    pWorkbench->setSelectedGroupID(MultiID(103));
    pWorkbench->setFilter(std::make_shared<EquipableFilter>());
    pWorkbench->setFilter(std::make_shared<EquipableFilter>());
    m_harness.step();
    ASSERT_EQ(m_events.size(), 2U);
    EXPECT_EQ(m_events[1], (Workbench::Flags{WorkbenchFlags::GroupChanged, WorkbenchFlags::SettingChanged}));
    m_harness.step();
    EXPECT_EQ(m_events.size(), 2U);
}

TEST_F(WorkbenchTest, TheUnveilingAndGroupPredicate)
{
    login();
    const auto pWorkbench = createWorkbench(0);
    answerSources();
    // The not-owned set unveiled far ahead is hidden; one without a window shows.
    EXPECT_EQ(shown(*pWorkbench), (std::vector<ID>{3, 7, 10}));
    pWorkbench->setSelectedGroupID(MultiID(107));
    EXPECT_EQ(shown(*pWorkbench), (std::vector<ID>{7}));
}

TEST_F(WorkbenchTest, AnEquippedIdMustBeKnownAndEquipable)
{
    login();
    // The container holds no set 55, so the id is dropped at creation. Id 3 is known and is
    // accepted even before the list has arrived.
    const auto pWorkbench = createWorkbench(55);
    EXPECT_EQ(pWorkbench->getEquippedSixthSense(), 0U);
    pWorkbench->setEquippedSixthSense(3);
    EXPECT_EQ(pWorkbench->getEquippedSixthSense(), 3U);
    answerSources();
    // Without held items rarity 0 and element 0 make set 3's default item equipable.
    EXPECT_EQ(pWorkbench->getHand(), 0U);
    EXPECT_EQ(pWorkbench->getEquippedSixthSense(), 3U);
    EXPECT_TRUE(m_log.contains("Not found hand bonus. Number:0"));
    // Set 3 has just an item of rarity 0. With the list asking for rarity 5 the check no longer
    // passes, and verifyEquippedSixthSense resets the id to 0.
    pWorkbench->getList()->setAssociatedItemRarity(5);
    pWorkbench->verifyEquippedSixthSense();
    EXPECT_EQ(pWorkbench->getEquippedSixthSense(), 0U);
}

// A screen closed by a relogin may hold its workbench past the model: what it reads goes with it.
TEST_F(WorkbenchTest, AWorkbenchKeepsReadingTheModelPartsItWasMadeWithOnceTheModelIsReplaced)
{
    login();
    // The bonus for hand 0 is 4 in the first model and 9 in its replacement, so the count read at
    // the end tells which table the workbench used.
    getHandBonusTable().add(HandBonus(0, 4));
    const auto pWorkbench = createWorkbench(0);
    answerSources();
    ASSERT_TRUE(pWorkbench->getList());
    // Replaces the model. From here on the fixture's getters give the new parts, so set 8 and the
    // bonus of 9 reach just those.
    initialize();
    getItemContainer().touch(8, 1, 0, 0);
    getHandBonusTable().add(HandBonus(0, 9));

    pWorkbench->visitItemInventory();
    pWorkbench->setEquippedSixthSense(3);
    EXPECT_EQ(pWorkbench->getList()->getSharedData()->availableSkillCount, 4U);
    EXPECT_EQ(pWorkbench->getEquippedSixthSense(), 3U);
    EXPECT_FALSE(pWorkbench->getItemContainer().hasData(8));
}

TEST_F(WorkbenchTest, ANamedListWithNothingStoredWarnsAndKeepsTheDefaultsUntilASettingIsSaved)
{
    testkit::TemporaryDirectory data{"sixth-sense-list-setting"};
    // Storage must be configured, initialized and given an account before the workbench is made,
    // because a named list looks for its stored setting.
    LocalStorageUserAccessor::configure(data.path(), "1");
    LocalStorageUserAccessor::initialize();
    LocalStorageUserAccessor::loadAccount("A");
    m_log.captureEverySeverity();
    login();
    auto pWorkbench = createWorkbench(0, "select_equipment");
    answerSources();
    ASSERT_TRUE(pWorkbench->getList());
    EXPECT_TRUE(m_log.contains("[SixthSense][Warning] Not found setting."));
    EXPECT_EQ(pWorkbench->getList()->getFilter()->getName(), "anything");
    EXPECT_EQ(pWorkbench->getList()->getSort()->getName(), "level");
    pWorkbench->setFilter(std::make_shared<EquipableFilter>());
    pWorkbench->setSortMode(ListSetting::Sort::Mode::Greater);
    // The first workbench is released before the second is made, so the filter and the sort mode
    // found later can come only from storage.
    pWorkbench = nullptr;

    m_log.clear();
    pWorkbench = createWorkbench(0, "select_equipment");
    // The second workbench uses the same shared source cache, so the test sends no new answer and
    // steps until the list exists, with a bound of 120.
    ASSERT_TRUE(m_harness.runUntil([&pWorkbench] { return pWorkbench->getList() != nullptr; }, 120));
    EXPECT_FALSE(m_log.contains("Not found setting."));
    EXPECT_EQ(pWorkbench->getList()->getFilter()->getName(), "equipable");
    EXPECT_EQ(pWorkbench->getList()->getSortMode(), ListSetting::Sort::Mode::Greater);
    pWorkbench = nullptr;
    // The storage is shared by the whole process and points into the temporary directory, which is
    // removed when the test ends.
    LocalStorageUserAccessor::clear();
}

} // namespace
} // namespace jqv::sixth_sense
