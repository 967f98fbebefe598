/*
 * Checks that a character's own status adds up the items in its equipped boxes and is told when
 * they change. Items arrive through ItemBoxManager as if sent by the server, the adapter under
 * test supplies their sum, and a recording handler on the CharacterStatus keeps what is reported.
 * A job port that yields zero leaves the items as the only source of the totals.
 */
#include "startup/adapters/character/CharacterEquippedItemStatus.h"

#include "character/CharacterStatus.h"
#include "character/CharacterStatusChangeHandler.h"
#include "character/port/JobStatusPort.h"
#include "item/ItemBoxManager.h"

#include "engine/testing/Harness.h"
#include "game/testing/port/ScopedPort.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using jqv::ItemBoxManager;

// Every job has a zero base status.
class ZeroJobs : public jqv::JobStatusPort {
public:
    std::optional<GmClProto::t_GmBasicStatus>
    calcCharacterStatus(std::uint64_t, int, const jqv::SixthSenseJobAbilityStatusEnhancement&) override
    {
        return GmClProto::t_GmBasicStatus();
    }
    // The callback is dropped, so no job table change can cause a status report in these tests.
    void watchJobTables(const std::function<void()>&) override {}
};

// Builds an item whose attack is the only status value set; the auxiliary ratio of 1 counts it in
// full unless a test passes a smaller one.
std::shared_ptr<jqv::ItemOne> item(jqv::uidItemUID uid, int attack, float auxiliary = 1.0F)
{
    auto pItem = std::make_shared<jqv::ItemOne>(std::make_shared<jqv::ItemSrcOne>());
    pItem->itemUID = uid;
    pItem->stackCount = 1;
    pItem->status.attack = attack;
    pItem->coreInfo.uniformBonus = 1.0F;
    // As the server sends it for an item without passive skills: no field has a fixed value.
    pItem->passiveSkillStatusEnhancement = common::gmcl::PassiveSkillStatusEnhancement();
    pItem->auxiliaryRatio.attack = auxiliary;
    return pItem;
}

// Keeps every reported status, so a test can check how often the handler was called as well as the
// values.
class Heard : public jqv::CharacterStatusChangeHandler {
public:
    void onStatusChanged(const GmClProto::t_GmBasicStatus& status) override { statuses.push_back(status); }
    std::vector<GmClProto::t_GmBasicStatus> statuses;
};

class CharacterEquippedItemStatusTest : public ::testing::Test {
protected:
    // The harness and both ports are members, so they exist before the item boxes are initialized
    // and remain until after they are terminated.
    CharacterEquippedItemStatusTest() { ItemBoxManager::initialize(); }
    ~CharacterEquippedItemStatusTest() override { ItemBoxManager::terminate(); }

    engine::testing::Harness harness;
    testkit::ScopedPort<jqv::JobStatusPort> jobs{std::make_unique<ZeroJobs>()};
    testkit::ScopedPort<jqv::EquippedItemStatusPort> equipped{
        std::make_unique<jqv::CharacterEquippedItemStatus>()};
};

TEST_F(CharacterEquippedItemStatusTest, TheOwnStatusSumsTheEquippedBoxesAndHearsTheirChanges)
{
    engine::RefPtr<jqv::CharacterStatus> pStatus(jqv::CharacterStatus::create());
    Heard heard;
    pStatus->setChangeHandler(&heard);
    pStatus->setJobID(1);
    // Boxes created after the status started watching are watched too; the inventory is not.
    ItemBoxManager::receiveItemBoxInfo(
        7, {jqv::ITEM_BOX_TYPE_INVENTORY, jqv::ITEM_BOX_TYPE_WEAPON, jqv::ITEM_BOX_TYPE_AUXILIARY});
    // An attack of 1000 would stand out at once if the inventory were counted.
    ItemBoxManager::receiveItemInfo(7, jqv::ITEM_BOX_TYPE_INVENTORY, {item(1, 1000)});
    harness.runFor(2.0);
    EXPECT_TRUE(heard.statuses.empty());

    ItemBoxManager::receiveItemInfo(7, jqv::ITEM_BOX_TYPE_WEAPON, {item(2, 30), item(3, 12)});
    // 57 at a ratio of 0.1 is 5.7, which counts as 5 because the fraction is dropped; with the
    // weapons' 30 and 12 the total is 47.
    ItemBoxManager::receiveItemInfo(7, jqv::ITEM_BOX_TYPE_AUXILIARY, {item(4, 57, 0.1F)});
    harness.runFor(2.0);
    // Both boxes changed before any frame ran, and the two changes arrive as one report.
    ASSERT_EQ(heard.statuses.size(), 1U);
    // The weapons through the job's calculator, the auxiliary item at a tenth.
    EXPECT_EQ(heard.statuses[0].attack, 30 + 12 + 5);
    EXPECT_EQ(heard.statuses[0].defense, 0);
    // Locals are destroyed in reverse order, so heard would go before pStatus; letting go of the
    // status here comes while its handler still exists.
    pStatus = nullptr;
}

} // namespace
