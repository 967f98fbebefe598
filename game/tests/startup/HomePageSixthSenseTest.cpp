#include "sixth_sense/HomeSixthSense.h"

#include "../sixth_sense/ModelRecords.h"
#include "../sixth_sense/SixthSenseNetworkFixture.h"

#include "character/OwnManager.h"
#include "game/testing/port/ScopedPort.h"
#include "hud/HomeMenuTopPage.h"
#include "hud/port/HomePagePort.h"
#include "item/ItemBoxManager.h"
#include "item/ItemOne.h"
#include "item/ItemRarityInfoTable.h"
#include "item/ItemSrcOne.h"
#include "sixth_sense/ItemSet.h"
#include "sixth_sense/SixthSense.h"

#include "protocol/item_fusion_garage.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using sixthsensetest::ability;
using sixthsensetest::Ids;
using sixthsensetest::source;

constexpr std::uint64_t kOwner = 7;
constexpr int kFire = 4;
// The server's id of the job-ability ability.
constexpr int kJobAbility = 20;
constexpr int kAttack = 4;
constexpr int kDefense = 5;

// Master rarity 4 is sixth-sense rarity 3; any other master rarity is missing from the table.
constexpr const char* kRarities = R"({"version_1": [{"id": 4, "name": "R4", "sort_priority": 6,
    "level_cap_release": true, "option_release": true, "sixth_sense_rarity": 3,
    "icon": {"frame_image": "frame/4.png"},
    "record": {"background_image": "board/bg4.png", "parts_image": "board/parts4.png"}}]})";

std::shared_ptr<jqv::ItemOne> weapon(jqv::uidItemUID uid, int rarity, int element)
{
    auto pSrc = std::make_shared<jqv::ItemSrcOne>();
    pSrc->rarity = rarity;
    pSrc->element = element;
    auto pItem = std::make_shared<jqv::ItemOne>(pSrc);
    pItem->itemUID = uid;
    pItem->stackCount = 1;
    return pItem;
}

GmClProto::sixth_sense_status_list statuses(unsigned sixthSenseId, const std::vector<int>& itemIds)
{
    GmClProto::sixth_sense_status_list list;
    for (const int itemId : itemIds) {
        list.add(sixthsensetest::status(itemId, sixthSenseId));
    }
    return list;
}

struct WeaponCase {
    const char* name;
    std::vector<std::shared_ptr<jqv::ItemOne>> weapons;
    // The box's slots by uid, 0 for an empty one.
    std::vector<jqv::uidItemUID> order;
    // Set 8's item the own status takes: 80 for a rarity-3 fire weapon, else the default 81.
    int statusAttack;
    bool rarityMissing;
};

void PrintTo(const WeaponCase& c, std::ostream* pOut)
{
    *pOut << c.name;
}

// The real home page over the sixth-sense model, its sources served by the scripted game server:
// set 5 (level 3) reaches its job ability, set 7 (level 1) does not, set 8 (level 10, equipped)
// reaches it and holds the items 80 (rarity 3, fire) and 81 (the default).
class HomePageSixthSenseTest : public sixthsensetest::SixthSenseNetworkFixture,
                               public ::testing::WithParamInterface<WeaponCase> {
protected:
    HomePageSixthSenseTest()
    {
        jqv::OwnManager::initialize();
        jqv::ItemBoxManager::initialize();
        std::string error;
        EXPECT_TRUE(jqv::ItemRarityInfoTable::parse(json11::Json::parse(kRarities, error)));
    }

    ~HomePageSixthSenseTest() override
    {
        jqv::ItemRarityInfoTable::terminate();
        jqv::ItemBoxManager::terminate();
        jqv::OwnManager::terminate();
    }

    void holdWeapons(const std::vector<std::shared_ptr<jqv::ItemOne>>& weapons,
                     const std::vector<jqv::uidItemUID>& order)
    {
        jqv::ItemBoxManager::receiveItemBoxInfo(kOwner, {jqv::ITEM_BOX_TYPE_WEAPON});
        jqv::ItemBoxManager::receiveItemInfo(kOwner, jqv::ITEM_BOX_TYPE_WEAPON,
                                             std::vector<std::shared_ptr<jqv::ItemOne>>(weapons));
        jqv::ItemBoxManager::receiveItemBoxCapacity(jqv::ITEM_BOX_TYPE_WEAPON, 3, 3);
        jqv::ItemBoxManager::receiveLoadWeaponOrder(std::vector<jqv::uidItemUID>(order));
    }

    static void ownSets()
    {
        using jqv::sixth_sense::getItemContainer;
        getItemContainer().touch(5, 3, 0, 0)->visit(statuses(5, {50}));
        getItemContainer().touch(7, 1, 0, 0)->visit(statuses(7, {70}));
        getItemContainer().touch(8, 10, 0, 0)->visit(statuses(8, {80, 81}));
        jqv::sixth_sense::setEquippedSixthSense(jqv::sixth_sense::EquippedRegion::Default, 8);
    }

    engine::RefPtr<jqv::HomeMenuTopPage> openPage()
    {
        return engine::RefPtr<jqv::HomeMenuTopPage>(
            jqv::HomeMenuTopPage::create(engine::Rect(0.0F, 0.0F, 720.0F, 1104.0F)));
    }

    void answerSources()
    {
        ASSERT_TRUE(waitSent(Ids::FUNCTION_ID_C_GMCL_GET_AVAILABLE_SIXTH_SENSES, 1));
        GmClProto::sixth_senses_t list;
        list.add(source(5, {{50, 0, 0, true}}, {{kAttack, 7.0F}}, {ability(1, kJobAbility, 0.0F)}));
        list.add(source(7, {{70, 0, 0, true}}, {{kDefense, 100.0F}}, {ability(5, kJobAbility, 0.0F)}));
        list.add(source(8, {{80, 3, kFire, false}, {81, 0, 0, true}}, {{kAttack, 4.0F}, {kDefense, 12.0F}},
                        {ability(1, 10, 1.0F), ability(5, 13, 1.0F), ability(10, kJobAbility, 0.0F)}));
        answer(Ids::FUNCTION_ID_C_GMCL_GET_AVAILABLE_SIXTH_SENSES_Response, 1U, GmClProto::item_result(0),
               list);
        m_harness.step(2);
    }

    testkit::ScopedPort<jqv::HomePagePort> m_homePage{std::make_unique<jqv::sixth_sense::HomeSixthSense>()};
};

TEST_P(HomePageSixthSenseTest, TheOwnCharacterTakesTheEquippedItemsStatusAndTheReachedJobAbilities)
{
    const WeaponCase& c = GetParam();
    login();
    holdWeapons(c.weapons, c.order);
    ownSets();

    const auto pPage = openPage();
    ASSERT_TRUE(pPage);
    answerSources();

    const jqv::OwnManager& own = *jqv::OwnManager::getInstance();
    EXPECT_EQ(own.getSixthSenseStatus().attack, c.statusAttack);
    // Sets 5 and 8 reached their job ability; set 7's is still ahead of its level.
    const jqv::SixthSenseJobAbilityStatusEnhancement& enhancement = own.getSixthSenseEnhancement();
    EXPECT_EQ(enhancement.status.attack, 7 + 4);
    EXPECT_EQ(enhancement.status.defense, 12);
    // Ratios combine as (a + b) - 1, so three neutral ones stay neutral.
    EXPECT_FLOAT_EQ(enhancement.ratio.attack, 1.0F);
    EXPECT_EQ(m_log.contains("Not found sixth sense rarity."), c.rarityMissing);
}

INSTANTIATE_TEST_SUITE_P(
    LeadingWeapons, HomePageSixthSenseTest,
    // The leading weapon is the first held one in slot order, whatever its uid.
    ::testing::Values(WeaponCase{"FireRarity4", {weapon(1, 9, 0), weapon(2, 4, kFire)}, {0, 2, 1}, 80, false},
                      WeaponCase{"NoWeapon", {}, {0, 0, 0}, 81, false},
                      WeaponCase{
                          "RarityMissing", {weapon(3, 4, kFire), weapon(5, 9, kFire)}, {5, 3}, 81, true}),
    [](const ::testing::TestParamInfo<WeaponCase>& info) { return std::string(info.param.name); });

} // namespace
