/*
 * Exercises the functions that build an equipment data set for a job, move items between working
 * boxes, and derive status, element, shape, costs and skills. The fixture fills ItemBoxManager
 * with a few owned items and builds a WorkingItemInventory from them, on which the data set then
 * works. Changes received by OwnManager and ItemBoxManager reach the data set as events, and the
 * set's own signals are gathered in vectors of the fixture. The managers have to be initialized
 * before the working inventory is built and terminated after it is released.
 */
#include "item/EquipmentBuilder.h"

#include "../system/LogCapture.h"

#include "character/ObjectParam.h"
#include "character/OwnManager.h"
#include "game/testing/port/ScopedPort.h"
#include "item/ItemBox.h"
#include "item/ItemBoxManager.h"
#include "item/ItemJobAbilityAndPassiveSkillEnhancementStatusCalculator.h"
#include "item/ItemOne.h"
#include "item/ItemSrcOne.h"
#include "item/ShallowItemInfo.h"
#include "item/WorkingItemBox.h"
#include "item/WorkingItemInventory.h"
#include "item/port/EquipmentJobsPort.h"
#include "item/port/EquipmentSixthSensePort.h"
#include "item/pvp/PvPEquipmentSetData.h"
#include "protocol/login_social_field.h"

#include "engine/base/AutoreleasePool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace jqv {
namespace {

using EquipmentBuilder::BoxCategory;
using EquipmentBuilder::DataSet;
using EquipmentBuilder::DataSetCategory;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr std::uint64_t kOwner = 7;
// A job mask has one bit per job, with job n at bit n: job 3 is 8, job 5 is 32, and an item for
// both has 40.
constexpr std::uint32_t kJob3 = 1U << 3;
constexpr std::uint32_t kJob5 = 1U << 5;

// The item's own status with its base status: enough to add up by hand.
class SumCalculator final : public ItemJobAbilityAndPassiveSkillEnhancementStatusCalculator {
public:
    SumCalculator() : ItemJobAbilityAndPassiveSkillEnhancementStatusCalculator(0) {}
    common::gmcl::BasicStatus calculate(const common::gmcl::BasicStatus& baseStatus,
                                        const common::gmcl::BasicStatus& status, const CoreInfo& /*coreInfo*/,
                                        const common::gmcl::BasicStatusRatio& /*auxiliaryRatio*/,
                                        const common::gmcl::PassiveSkillStatusEnhancement& /*enhancement*/,
                                        item::category::ID /*category*/) const override
    {
        // Ignores core, ratio, enhancement and category, so expected totals are plain sums: base
        // attack 1 and own attack 10 give 11.
        return baseStatus + status;
    }
};

class Jobs final : public EquipmentJobsPort {
public:
    std::optional<EquipmentJobRecord> findJob(int jobID) const override
    {
        // Only job 3 has a record. Any other job adds nothing to the total status, which the
        // status test uses with job 9.
        if (jobID != 3) {
            return std::nullopt;
        }
        EquipmentJobRecord record;
        record.job = 3;
        record.baseStatus.attack = 100;
        record.baseStatus.hitPoint = 500;
        return record;
    }
};

// Ignores the workbench arguments, so tests may pass a pointer that does not lead to a real
// workbench. The visit counter and the entries are public for the tests to read and set.
class SixthSense final : public EquipmentSixthSensePort {
public:
    bool isEnabled(const sixth_sense::Workbench& /*workbench*/) const override { return enabled; }
    std::vector<Entry> listEntries(const sixth_sense::Workbench& /*workbench*/) const override
    {
        return entries;
    }
    void visitItemInventory(sixth_sense::Workbench& /*workbench*/) override { ++visits; }

    bool enabled = true;
    std::vector<Entry> entries;
    int visits = 0;
};

// Filled by position in the tests, so the order of the fields matters: {31, 0, 0, 0, 5} is item 31
// with no job bits, category 0, element 0 and attack 5. New fields belong at the end, with a
// default.
struct ItemSetup {
    uidItemUID uid;
    std::uint32_t jobMask;
    item::category::ID category = 0;
    int element = 0;
    std::int32_t attack = 0;
    std::int32_t fireAttack = 0;
    std::int32_t waterAttack = 0;
    std::vector<ItemModel> models = {};
    std::uint32_t maleMotion = 0;
    std::uint32_t femaleMotion = 0;
};

SkillOne skill(const std::string& name, std::int32_t type)
{
    SkillOne result;
    result.name = name;
    result.skillType = type;
    return result;
}

std::shared_ptr<ItemOne> item(const ItemSetup& setup)
{
    auto pSrc = std::make_shared<ItemSrcOne>();
    pSrc->job = setup.jobMask;
    pSrc->category = setup.category;
    pSrc->element = setup.element;
    // The cost equals the item's uid, so the expected sum can be read off the uids: items 50 and
    // 60 cost 110.
    pSrc->cost = static_cast<std::uint32_t>(setup.uid);
    // Each item gets a base attack of 1 next to its own attack, so a total shows whether the base
    // status was counted.
    pSrc->baseStatus.attack = 1;
    auto pItem = std::make_shared<ItemOne>(pSrc);
    pItem->itemUID = setup.uid;
    pItem->stackCount = 1;
    pItem->status.attack = setup.attack;
    pItem->status.fireAttack = setup.fireAttack;
    pItem->status.waterAttack = setup.waterAttack;
    pItem->models = setup.models;
    pItem->coreInfo.uniformBonus = 1.0F;
    pItem->maleMotionObjectID = setup.maleMotion;
    pItem->femaleMotionObjectID = setup.femaleMotion;
    return pItem;
}

std::vector<uidItemUID> uids(const WorkingItemBox& box)
{
    std::vector<uidItemUID> result;
    for (const auto& pInfo : box.getInfos()) {
        result.push_back(pInfo->uid);
    }
    // Sorted so that the comparisons do not depend on the order in which a box holds its items.
    std::sort(result.begin(), result.end());
    return result;
}

// The owned boxes of an equipped character who plays job 3: two weapons in slots 0 and 1, an upper
// protector, an auxiliary item, a shape item and one item in the inventory.
class EquipmentBuilderTest : public ::testing::Test {
protected:
    EquipmentBuilderTest()
    {
        // Both managers must exist before the boxes are filled, and the boxes must be filled
        // before the working inventory is built from them at the end.
        OwnManager::initialize();
        OwnManager::getInstance()->setLoginCUID(42);
        ItemBoxManager::initialize();
        ItemBoxManager::receiveItemBoxInfo(kOwner, s_equipCheckBoxTypes);
        // The first number is the capacity that the fill reports later: two items are reported as
        // 2 of 50.
        ItemBoxManager::receiveItemBoxCapacity(ITEM_BOX_TYPE_INVENTORY, 50, 100);
        ItemBoxManager::receiveItemBoxCapacity(ITEM_BOX_TYPE_WEAPON, 5, 5);
        ItemBoxManager::receiveItemBoxCapacity(ITEM_BOX_TYPE_AUXILIARY, 4, 4);
        // Weapon 11 serves jobs 3 and 5, weapon 12 only job 3, so a change to job 5 has to move
        // exactly one weapon. Their elements and attacks differ (fire 20 against water 30), which
        // decides the element of the set.
        ItemBoxManager::receiveItemInfo(
            kOwner, ITEM_BOX_TYPE_WEAPON,
            {item({11, kJob3 | kJob5, 101, 4, 10, 20, 0, {{2, 2001001}, {9, 5001000}}, 7, 8}),
             item({12, kJob3, 101, 5, 20, 0, 30, {{9, 5002000}}, 9, 10})});
        // One entry per slot, five in all; 0 marks an empty slot.
        ItemBoxManager::receiveLoadWeaponOrder({11, 12, 0, 0, 0});
        ItemBoxManager::receiveItemInfo(kOwner, ITEM_BOX_TYPE_PROTECTOR,
                                        {item({21, kJob3 | kJob5, 201, 0, 3, 0, 0, {{2, 12003001}}})});
        // Items 31 and 41 have no job bits, yet they stay in their boxes when the job changes: the
        // inventories expected in the job test do not list them.
        ItemBoxManager::receiveItemInfo(kOwner, ITEM_BOX_TYPE_AUXILIARY, {item({31, 0, 0, 0, 5})});
        ItemBoxManager::receiveItemInfo(kOwner, ITEM_BOX_TYPE_SHAPE,
                                        {item({41, 0, 201, 0, 0, 0, 0, {{2, 20001001}}})});
        ItemBoxManager::receiveItemInfo(kOwner, ITEM_BOX_TYPE_INVENTORY,
                                        {item({1, kJob3, 101}), item({2, kJob3, 201})});
        pInventory = std::make_shared<WorkingItemInventory>(pCalculator, true);
    }

    ~EquipmentBuilderTest() override
    {
        // The working inventory is released while the managers it was built from still exist. The
        // pool is cleared last, so that autoreleased objects do not live on into the next test.
        pInventory.reset();
        ItemBoxManager::terminate();
        OwnManager::terminate();
        engine::AutoreleasePool::getInstance().clear();
    }

    std::shared_ptr<DataSet> create(int job, DataSetCategory category = DataSetCategory::kNormal)
    {
        // The signals are connected only after the set is built, so whatever creation raises is
        // not recorded. Each set made here feeds the same three vectors, which matters in tests
        // that create two.
        auto pSet = EquipmentBuilder::createDataSet(category, pInventory, pCalculator, nullptr, job);
        pSet->jobChanged.connect([this](int changed) { jobs.push_back(changed); });
        pSet->inventoryCountChanged.connect([this](const item::InventoryCountInfo& info) {
            counts.emplace_back(info.getCount(), info.getCapacity());
        });
        pSet->pvpBattleRecordChanged.connect(
            [this](const std::shared_ptr<character::PvPBattleRecord>& pRecord) {
                records.push_back(pRecord);
            });
        return pSet;
    }

    // Looks the box up in the current pInventory, so it follows along when a test replaces the
    // inventory inside a loop.
    WorkingItemBox& working(e_ItemBoxType type) { return *pInventory->getWorkingItemBox(type); }

    void setOwnJob(int job)
    {
        GmClProto::t_ObjectParamOne record;
        // The mask marks the job as the field that this record carries.
        record.ulMask = ObjectParam::kMask_Job;
        record.eJob = job;
        OwnManager::getInstance()->setPlayerParam(record);
    }

    std::shared_ptr<SumCalculator> pCalculator = std::make_shared<SumCalculator>();
    std::shared_ptr<WorkingItemInventory> pInventory;
    std::vector<int> jobs;
    std::vector<std::pair<unsigned, unsigned>> counts;
    std::vector<std::shared_ptr<character::PvPBattleRecord>> records;
};

TEST_F(EquipmentBuilderTest, AJobMovesWhatItCannotEquipToTheInventoryAndLeavesEmptySlots)
{
    struct Case {
        int job;
        std::vector<uidItemUID> order;
        std::vector<uidItemUID> protectors;
        std::vector<uidItemUID> inventory;
    };
    // For job 5, weapon 12 has mask 8 and lacks bit 5: slot 1 turns to 0 and the item joins 1 and
    // 2 in the inventory. Weapon 11 keeps slot 0; the order is not closed up, so slots keep their
    // meaning.
    const Case cases[] = {
        {3, {11, 12, 0, 0, 0}, {21}, {1, 2}},
        {5, {11, 0, 0, 0, 0}, {21}, {1, 2, 12}},
        // No bit for a job of 32 or more, nor for a job below 0.
        {32, {0, 0, 0, 0, 0}, {}, {1, 2, 11, 12, 21}},
        {-1, {0, 0, 0, 0, 0}, {}, {1, 2, 11, 12, 21}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.job);
        // The previous case moved items about, so each one starts from a new working inventory
        // built from the owned boxes.
        pInventory = std::make_shared<WorkingItemInventory>(pCalculator, true);
        const auto pSet = EquipmentBuilder::createDataSet(DataSetCategory::kNormal, pInventory, pCalculator,
                                                          nullptr, c.job);
        EXPECT_EQ(working(ITEM_BOX_TYPE_WEAPON).getOrder(), c.order);
        EXPECT_EQ(uids(working(ITEM_BOX_TYPE_PROTECTOR)), c.protectors);
        EXPECT_EQ(uids(working(ITEM_BOX_TYPE_INVENTORY)), c.inventory);
        // The calculator is shared by the cases and has to follow the job of the set created last.
        EXPECT_EQ(pCalculator->getJobID(), c.job);
    }
}

TEST_F(EquipmentBuilderTest, JobChangedIsRaisedEvenWhenNothingMovesAndTheWorkbenchIsVisited)
{
    testkit::ScopedPort<EquipmentSixthSensePort> port{std::make_unique<SixthSense>()};
    // The scoped port owns the object; this reference reaches its counter and is valid only as
    // long as the port stays installed.
    auto& sixthSense = static_cast<SixthSense&>(FeaturePorts::get<EquipmentSixthSensePort>());
    const auto pSet = create(3);
    // The pointer holds the fixture's own address, with a deleter that does nothing, so that
    // releasing it does not destroy the fixture. SixthSense does not look at the workbench.
    pSet->workbench = std::shared_ptr<sixth_sense::Workbench>(reinterpret_cast<sixth_sense::Workbench*>(this),
                                                              [](sixth_sense::Workbench*) {});
    // The set already has job 3. A direct changeJob still raises the signal and visits the
    // workbench, so two calls give two of each.
    EquipmentBuilder::changeJob(*pSet, 3);
    EquipmentBuilder::changeJob(*pSet, 5);
    EXPECT_THAT(jobs, ElementsAre(3, 5));
    EXPECT_EQ(sixthSense.visits, 2);
    EXPECT_EQ(pSet->jobID, 5);
}

TEST_F(EquipmentBuilderTest, TheOwnCharactersParametersChangeTheJobOfTheNormalSetOnly)
{
    const auto pNormal = create(3);
    const auto pPvP = create(3, DataSetCategory::kPvP);
    // Leaves only changes that come in through the own character.
    jobs.clear();
    // The same job arriving by this route raises nothing, unlike a direct changeJob with an
    // unchanged job.
    setOwnJob(3);
    EXPECT_THAT(jobs, IsEmpty());
    setOwnJob(5);
    // Both sets report into this vector, so a single 5 means that only one of them changed.
    EXPECT_THAT(jobs, ElementsAre(5));
    EXPECT_EQ(pNormal->jobID, 5);
    EXPECT_EQ(pPvP->jobID, 3);
    // Once unregistered, the set keeps job 5 although the own character goes back to 3.
    pNormal->unregisterEvent();
    setOwnJob(3);
    EXPECT_EQ(pNormal->jobID, 5);
}

TEST_F(EquipmentBuilderTest, PvPRecordsCompareByPointer)
{
    const auto pSet = create(3);
    EXPECT_THAT(records, IsEmpty());
    auto pRecord = std::make_shared<character::PvPBattleRecord>(10, 2);
    // Three records arrive but two changes are reported: the second call brings the same pointer
    // and is dropped, while the third brings equal values in another object and counts as new.
    OwnManager::getInstance()->receivePvPBattleRecord(pRecord);
    OwnManager::getInstance()->receivePvPBattleRecord(pRecord);
    OwnManager::getInstance()->receivePvPBattleRecord(std::make_shared<character::PvPBattleRecord>(10, 2));
    ASSERT_EQ(records.size(), 2U);
    EXPECT_EQ(records[0], pRecord);
    EXPECT_NE(records[1], pRecord);
    EXPECT_EQ(pSet->pvpBattleRecord, records[1]);
}

TEST_F(EquipmentBuilderTest, DetachingABoxKeepsItsSlotsEmptyAndMovesItsItems)
{
    const auto pSet = create(3);
    // Gives item 31 a slot first, so that detaching has an entry to clear. The order must come
    // back with all four entries at 0, not shortened to an empty list.
    working(ITEM_BOX_TYPE_AUXILIARY).setOrder({31, 0, 0, 0});
    EquipmentBuilder::detachAllItemsInBox(*pSet, ITEM_BOX_TYPE_AUXILIARY);
    EXPECT_THAT(working(ITEM_BOX_TYPE_AUXILIARY).getOrder(), ElementsAre(0U, 0U, 0U, 0U));
    EXPECT_THAT(uids(working(ITEM_BOX_TYPE_AUXILIARY)), IsEmpty());
    EXPECT_THAT(uids(working(ITEM_BOX_TYPE_INVENTORY)), ElementsAre(1U, 2U, 31U));
}

TEST_F(EquipmentBuilderTest, MovesPerBoxCategoryWriteTheSlotOnlyForSlottedBoxes)
{
    struct Case {
        // Kept as a number and cast at the call, so that the table can also hold 9, which is not a
        // listed category.
        int category;
        unsigned slot;
        uidItemUID uid;
        e_ItemBoxType target;
        std::vector<uidItemUID> targetInfos;
        std::vector<uidItemUID> weaponOrder;
    };
    // In the first row item 1 goes to slot 2 of the weapons, so {11, 12, 0, 0, 0} becomes {11, 12,
    // 1, 0, 0}. Categories 3 and 4 both end in the protector box. In the fifth row item 12 moves
    // to the inventory while the weapon order still names it: the move does not clear the order of
    // the box that the item leaves.
    const Case cases[] = {
        {2, 2, 1, ITEM_BOX_TYPE_WEAPON, {1, 11, 12}, {11, 12, 1, 0, 0}},
        {3, 0, 2, ITEM_BOX_TYPE_PROTECTOR, {2, 21}, {11, 12, 0, 0, 0}},
        {4, 1, 2, ITEM_BOX_TYPE_PROTECTOR, {2, 21}, {11, 12, 0, 0, 0}},
        {8, 0, 2, ITEM_BOX_TYPE_SHAPE, {2, 41}, {11, 12, 0, 0, 0}},
        {1, 0, 12, ITEM_BOX_TYPE_INVENTORY, {1, 2, 12}, {11, 12, 0, 0, 0}},
        // An unlisted group and an id no box holds change nothing.
        {9, 0, 1, ITEM_BOX_TYPE_INVENTORY, {1, 2}, {11, 12, 0, 0, 0}},
        {2, 3, 99, ITEM_BOX_TYPE_WEAPON, {11, 12}, {11, 12, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        pInventory = std::make_shared<WorkingItemInventory>(pCalculator, true);
        const auto pSet = create(3);
        EquipmentBuilder::moveToItemBox(*pSet, static_cast<BoxCategory>(c.category), c.slot, c.uid);
        EXPECT_EQ(uids(working(c.target)), c.targetInfos);
        EXPECT_EQ(working(ITEM_BOX_TYPE_WEAPON).getOrder(), c.weaponOrder);
    }
}

TEST_F(EquipmentBuilderTest, ASlotOutsideTheOrderMovesTheItemAndWritesNoOrder)
{
    LogCapture log;
    // The message has to be caught whatever its severity is.
    log.captureEverySeverity();
    const auto pSet = create(3);
    // The auxiliary order has four entries, so 3 is its last slot. With slot 9 the item still
    // changes boxes, and the log line is the only sign that no slot was written.
    EquipmentBuilder::moveToItemBox(*pSet, BoxCategory::kAuxiliary, 9, 1);
    EXPECT_THAT(uids(working(ITEM_BOX_TYPE_AUXILIARY)), ElementsAre(1U, 31U));
    EXPECT_TRUE(log.contains("slot 9 is outside the order of box 20102"));
}

TEST_F(EquipmentBuilderTest, TheInventoryFillIsReportedOnlyWhenItChanges)
{
    const auto pSet = create(3);
    // Creating the set reports no count, so the first explicit update is also the first entry.
    ASSERT_THAT(counts, IsEmpty());
    EquipmentBuilder::updateInventoryCountInfo(*pSet);
    EXPECT_THAT(counts, ElementsAre(std::make_pair(2U, 50U)));
    // Between the two counted boxes nothing changes.
    pInventory->moveItemTo(*working(ITEM_BOX_TYPE_INVENTORY).findInfo(1), ITEM_BOX_TYPE_UNNAMED);
    // Item 1 now lies in the unnamed box, but both boxes count towards the fill. It is still 2 of
    // 50, so no signal is raised.
    EquipmentBuilder::updateInventoryCountInfo(*pSet);
    EXPECT_EQ(counts.size(), 1U);
    // An item the server adds reaches the working inventory before the data set counts.
    ItemBoxManager::receiveItemInfo(kOwner, ITEM_BOX_TYPE_INVENTORY, {item({3, kJob3})});
    // No update call is needed here, because the manager's event makes the set count again. The
    // new item must already be in the working inventory by then, or the count would stay at 2 and
    // nothing would be reported.
    EXPECT_THAT(counts, ElementsAre(std::make_pair(2U, 50U), std::make_pair(3U, 50U)));
    // A new capacity counts as a change even when the number of items stays at 3.
    ItemBoxManager::receiveItemBoxCapacity(ITEM_BOX_TYPE_INVENTORY, 60, 100);
    EXPECT_EQ(counts.back(), std::make_pair(3U, 60U));
}

TEST_F(EquipmentBuilderTest, TheShapeTakesTheFirstWeaponInTheOrderAndShapeItemsWinTheirSites)
{
    ShapeInfo male;
    male.setShapeInfo(0, 1, 0, 0, 0, 1, 2, 2, 2, 2, 1.0f);
    OwnManager::getInstance()->setShapeInfo(male);
    const auto pSet = create(3);
    // Weapon 11 is first in the order and the shape is male, so its male motion 7 is taken, not
    // its female motion 8.
    EXPECT_EQ(pSet->shapeInfo.getMotionObject().getID(), 7);
    // Site 2: the weapon, the protector and the shape item; the shape item's layer wins.
    EXPECT_EQ(pSet->shapeInfo.getSites()[2].getID(), 20001001);
    // Both weapons have a model for site 9; the one from the first weapon in the order is used.
    EXPECT_EQ(pSet->shapeInfo.getSites()[9].getID(), 5001000);

    // The empty first slot is skipped, which makes weapon 12 the first one.
    working(ITEM_BOX_TYPE_WEAPON).setOrder({0, 12, 0, 0, 0});
    ShapeInfo female = male;
    female.setShapeInfo(1, 1, 0, 0, 0, 1, 2, 2, 2, 2, 1.0f);
    // Receiving the new shape refreshes the set without a call to updateShapeInfo. Weapon 12 then
    // gives its female motion 10 and its own model on site 9.
    OwnManager::getInstance()->setShapeInfo(female);
    EXPECT_EQ(pSet->shapeInfo.getMotionObject().getID(), 10);
    EXPECT_EQ(pSet->shapeInfo.getSites()[9].getID(), 5002000);

    working(ITEM_BOX_TYPE_WEAPON).setOrder({0, 0, 0, 0, 0});
    // With no weapon in a slot the motion falls back to 0, although both weapons still lie in the
    // weapon box.
    EquipmentBuilder::updateShapeInfo(*pSet);
    EXPECT_EQ(pSet->shapeInfo.getMotionObject().getID(), 0);
}

TEST_F(EquipmentBuilderTest, TheTotalStatusAddsTheJobTheEquipmentAndTheAuxiliaryItems)
{
    testkit::ScopedPort<EquipmentJobsPort> jobPort{std::make_unique<Jobs>()};
    const auto pSet = create(3);
    EquipmentBuilder::updateCharacterStatus(*pSet);
    // Job 100; weapons (1 + 10) and (1 + 20); protector 1 + 3; auxiliary 5 through its own formula.
    EXPECT_EQ(pSet->characterStatus.attack, 100 + 11 + 21 + 4 + 5);
    EXPECT_EQ(pSet->characterStatus.hitPoint, 500);
    // Water 30 against fire 20: both weapons compete.
    EXPECT_EQ(pSet->element, ItemElementType::kWater);

    // An empty slot's weapon does not compete, though it still adds its status.
    working(ITEM_BOX_TYPE_WEAPON).setOrder({11, 0, 0, 0, 0});
    // Only weapon 11 is left in the order, so fire 20 wins with no water to beat it.
    EquipmentBuilder::updateCharacterStatus(*pSet);
    EXPECT_EQ(pSet->element, ItemElementType::kFire);

    // Job 9 has no record and no item here has its bit, so the weapons and the protector leave for
    // the inventory and the job's 100 is gone.
    EquipmentBuilder::changeJob(*pSet, 9);
    working(ITEM_BOX_TYPE_WEAPON).setOrder({0, 0, 0, 0, 0});
    EquipmentBuilder::updateCharacterStatus(*pSet);
    // Only the auxiliary item is left. It counts as 5 and not 6, because its base attack of 1 is
    // not part of the auxiliary formula.
    EXPECT_EQ(pSet->characterStatus.attack, 5);
    EXPECT_EQ(pSet->element, ItemElementType::kNeutral);
}

TEST_F(EquipmentBuilderTest, TheSixthSenseAddsItsEquippedItemAndItsEnhancements)
{
    testkit::ScopedPort<EquipmentSixthSensePort> port{std::make_unique<SixthSense>()};
    auto& sixthSense = static_cast<SixthSense&>(FeaturePorts::get<EquipmentSixthSensePort>());
    EquipmentSixthSensePort::Entry plain;
    plain.enhancement.additionalStatus.defense = 4;
    EquipmentSixthSensePort::Entry equipped;
    equipped.equipped = true;
    equipped.enhancement.additionalStatus.defense = 6;
    equipped.itemStatus = common::gmcl::BasicStatus();
    equipped.itemStatus->attack = 40;
    // The defenses of both entries add up to 4 + 6 = 10, whether equipped or not; the attack of 40
    // comes from the equipped entry's item alone.
    sixthSense.entries = {plain, equipped};
    const auto pWorkbench = std::shared_ptr<sixth_sense::Workbench>(
        reinterpret_cast<sixth_sense::Workbench*>(this), [](sixth_sense::Workbench*) {});

    struct Case {
        bool enabled;
        bool withItem;
        std::int32_t itemAttack;
        std::int32_t defense;
    };
    // The second row shows that an equipped entry without an item status still adds its
    // enhancement; the third, that a disabled sixth sense adds nothing even though entries exist.
    const Case cases[] = {{true, true, 40, 10}, {true, false, 0, 10}, {false, true, 0, 0}};
    for (const Case& c : cases) {
        sixthSense.enabled = c.enabled;
        // The entries live on between the cases, so the item status is cleared and set anew each
        // time.
        sixthSense.entries[1].itemStatus.reset();
        if (c.withItem) {
            sixthSense.entries[1].itemStatus = equipped.itemStatus;
        }
        common::gmcl::BasicStatus status;
        common::gmcl::BasicStatus itemStatus;
        common::gmcl::SixthSenseJobAbilityStatusEnhancement enhancement;
        // Job 7 adds nothing of its own here, so the status holds just what the sixth sense gives.
        // The item's part is returned separately and is also included in the status.
        EquipmentBuilder::calcCharacterBaseStatus(7, pWorkbench, status, itemStatus, enhancement);
        EXPECT_EQ(itemStatus.attack, c.itemAttack);
        EXPECT_EQ(status.attack, c.itemAttack);
        EXPECT_EQ(enhancement.additionalStatus.defense, c.defense);
        EXPECT_EQ(status.defense, c.defense);
    }
}

TEST_F(EquipmentBuilderTest, ThePvPSetTakesTheWeaponOrderAndTheJob)
{
    const auto pSet = create(3);
    item::PvPEquipmentSetData data;
    // With no boxes in the data, the first call writes the job and does not create a weapon box.
    data.m_itemBoxes.clear();
    EquipmentBuilder::setupPvPEquipments(*pSet, data);
    EXPECT_EQ(data.m_jobID, 3);
    EXPECT_TRUE(data.m_itemBoxes.empty());
    // Starts with one unrelated uid, to show that the whole list is replaced by the five-slot
    // order, zeros included, and not appended to.
    data.createItemBox(ITEM_BOX_TYPE_WEAPON, {5});
    EquipmentBuilder::setupPvPEquipments(*pSet, data);
    EXPECT_THAT(data.getItemBox(ITEM_BOX_TYPE_WEAPON)->m_uids, ElementsAre(11U, 12U, 0U, 0U, 0U));
}

TEST_F(EquipmentBuilderTest, CostsAndSkillsAreGatheredInItemOrder)
{
    auto pCommand = item({50, 0});
    pCommand->nativeSkills = {skill("native", 1)};
    // Skill type 3 goes to the passive list and type 1 to the command list; type 2 goes to
    // neither, so "other" must not turn up.
    pCommand->distributableSkills = {skill("passive", 3), skill("other", 2)};
    pCommand->rewritableSkills = {skill("rewritten", 1)};
    // The null entry has to be skipped both by the cost sum and by the skill selection.
    const EquipmentBuilder::ItemList items = {pCommand, nullptr, item({60, 0})};
    EXPECT_EQ(EquipmentBuilder::sumEquipCost(items), 110U);
    SkillOne kept;
    kept.name = "kept";
    // The lists are appended to, not cleared: "kept" stays in front, followed by the native and
    // then the rewritten skill.
    std::vector<SkillOne> command{kept};
    std::vector<SkillOne> passive;
    EquipmentBuilder::selectSkillsGroupByType(items, command, passive);
    std::vector<std::string> names;
    names.reserve(command.size());
    for (const SkillOne& skill : command) {
        names.push_back(skill.name);
    }
    EXPECT_THAT(names, ElementsAre("kept", "native", "rewritten"));
    ASSERT_EQ(passive.size(), 1U);
    EXPECT_EQ(passive[0].name, "passive");
}

} // namespace
} // namespace jqv
