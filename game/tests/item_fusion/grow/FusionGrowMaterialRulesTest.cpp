/*
 * Pins down the rules that decide which items may be fused into a base and what the selection
 * promises: greying, skill and bonus marks, added experience, pointless selections, and the
 * automatic choice with its order. Each test fills the inventory with own(), looks items up by uid
 * and passes them to the free functions under test. The bonus rows live in a shared parameter
 * object, which expBonus() overwrites. Uid 1 is the usual base.
 */
#include "GrowMaterialFixture.h"

#include "item/FilterBase.h"
#include "item/ShallowItemInfo.h"
#include "item/equipment/board/EquipmentBoardListSetting.h"
#include "item_fusion/FusionBonusParam.h"
#include "item_fusion/grow/FusionGrowMaterialRules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

namespace rules = jqv::fusion::grow;
using growtest::Owned;
using jqv::SkillSlotKind;
using jqv::uidItemUID;
using Uids = std::vector<uidItemUID>;

// A second skill, distinct from the native one, for the base's distributable slot and for an item
// that does not match the base.
constexpr std::uint32_t kOtherSkill = 0x010204;

class FusionGrowMaterialRulesTest : public growtest::GrowMaterialFixture {
protected:
    FusionGrowMaterialRulesTest() { startGrow(); }

    // Base 1 (a sword with one native skill) and materials of every kind the rules tell apart.
    void ownKinds(int baseLevel, int skillLevel = 1)
    {
        Owned base{1, growtest::kSword, 2, baseLevel};
        base.skills = {growtest::kSkillId};
        // This gives items 9 and 10 a skill to raise. The base gets no rewritable skill, so item 6
        // has nothing to work on.
        base.distributable = {kOtherSkill};
        base.skillLevel = skillLevel;
        Owned carrier{7, growtest::kSword};
        carrier.skills = {growtest::kSkillId};
        // Items 5 and 8 both target the native skill and differ in ratio, 1.0 being sure and 0.5 a
        // chance; 9 and 10 are the same pair for the distributable skill. Item 7 is an ordinary
        // item carrying the base's own skill.
        own({base,
             {2},
             {3, growtest::kGrowMaterial, 1, 1, 0, jqv::ITEM_BOX_TYPE_INVENTORY, true},
             {4, growtest::kSword, 1, 1, 0, jqv::ITEM_BOX_TYPE_WEAPON},
             skillMaterial(5, {SkillSlotKind::kNative}, 1.0F),
             skillMaterial(6, {SkillSlotKind::kRewritable}, 1.0F),
             carrier,
             skillMaterial(8, {SkillSlotKind::kNative}, 0.5F),
             skillMaterial(9, {SkillSlotKind::kDistributable}, 1.0F),
             skillMaterial(10, {SkillSlotKind::kDistributable}, 0.5F)});
    }

    // The default restriction of 10 lies above the skill levels used here, 1 and 5, so it gets in
    // the way only when a test passes a lower one.
    static Owned skillMaterial(uidItemUID uid, std::vector<SkillSlotKind> targets, float ratio,
                               std::uint32_t levelRestriction = 10)
    {
        Owned material{uid, growtest::kSkillMaterial};
        material.targets = std::move(targets);
        material.ratio = ratio;
        material.levelRestriction = levelRestriction;
        return material;
    }

    std::shared_ptr<jqv::ShallowItemInfo> base() const { return rules::findItem(m_pInventory.get(), 1); }

    // Keeps the order of the uids, which the selection and sorting tests depend on.
    std::vector<std::shared_ptr<jqv::ShallowItemInfo>> infos(const Uids& uids) const
    {
        std::vector<std::shared_ptr<jqv::ShallowItemInfo>> found;
        for (const uidItemUID uid : uids) {
            found.push_back(rules::findItem(m_pInventory.get(), uid));
        }
        return found;
    }

    static Uids uidsOf(const std::vector<std::shared_ptr<jqv::ShallowItemInfo>>& items)
    {
        Uids uids;
        for (const auto& pInfo : items) {
            uids.push_back(pInfo->uid);
        }
        return uids;
    }

    // Each row pairs a rarity with a rate. The whole set is replaced, so rows from an earlier case
    // do not linger.
    static void expBonus(std::vector<jqv::FusionBonusParam::CampaignBonus> rows)
    {
        jqv::FusionBonusParam::GrowCofe grow;
        grow.exp_bonus = std::move(rows);
        jqv::FusionBonusParam::getInstance().replace(grow, {}, {}, {}, 0);
    }
};

TEST_F(FusionGrowMaterialRulesTest, TheGreyFilterFreesOrdinaryItemsBelowTheCapAndSkillRaisersAtIt)
{
    struct Case {
        int baseLevel;
        uidItemUID uid;
        bool choosable;
    };
    const Case cases[] = {
        {5, 2, true},   // a free ordinary item
        {5, 3, false},  // protected
        {5, 4, false},  // equipped
        {5, 5, true},   // a skill grow material raising the base's native skill
        {5, 6, false},  // a skill grow material raising none of its skills
        {5, 7, true},   // an ordinary item, whatever its skills
        {50, 2, false}, // at the cap experience no longer counts
        {50, 5, true},  {50, 6, false}, {50, 7, true}, // it carries the base's skill
        {50, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.baseLevel << ", item " << c.uid);
        // The inventory is rebuilt for every case, because the base's level decides whether
        // ordinary items still count.
        ownKinds(c.baseLevel);
        const std::shared_ptr<jqv::FilterBase> pFilter = rules::grayScaleFilter(base());
        ASSERT_TRUE(pFilter);
        EXPECT_EQ((*pFilter)(rules::findItem(m_pInventory.get(), c.uid)), c.choosable);
    }
    EXPECT_FALSE(rules::grayScaleFilter(nullptr)) << "no base greys nothing";
}

TEST_F(FusionGrowMaterialRulesTest, SkillGrowBitsKeepTheDecidedMarkOverTheChance)
{
    struct Case {
        Uids selection;
        int bits;
    };
    // Each kind of slot has two bits, one for a chance and one for a sure raise: 1 and 2 for
    // native, 4 and 8 for distributable. A sure raise drops the chance bit of its own kind, so 5
    // with 8 gives 2 and not 3, in either order. Different kinds add up: 8 with 10 gives 1 + 4 =
    // 5, and 5 with 9 gives 2 + 8 = 10. The unowned 99 adds nothing.
    const Case cases[] = {
        {{}, 0},  {{2}, 0},  {{5}, 2},     {{8}, 1},     {{5, 8}, 2},  {{8, 5}, 2},
        {{9}, 8}, {{10}, 4}, {{10, 9}, 8}, {{8, 10}, 5}, {{5, 9}, 10}, {{99}, 0},
    };
    ownKinds(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.selection));
        EXPECT_EQ(rules::skillGrowMark(m_pInventory.get(), 1, c.selection), c.bits);
    }
    EXPECT_EQ(rules::skillGrowMark(m_pInventory.get(), 42, {5}), 0) << "no base";
}

TEST_F(FusionGrowMaterialRulesTest, TheBonusMarkNeedsARateAboveOne)
{
    using Row = jqv::FusionBonusParam::CampaignBonus;
    struct Case {
        std::vector<Row> rows;
        Uids selection;
        bool mark;
    };
    // Item 2 has rarity 1. A rate of exactly 1.0 earns no mark and 1.01 does; with two rows for
    // one rarity a single rate above one is enough. A row for rarity 3 does not touch the item,
    // and an empty selection has nothing to mark.
    const Case cases[] = {
        {{{1, 1.0F}}, {2}, false}, {{{1, 1.01F}}, {2}, true}, {{{1, 1.0F}, {1, 1.5F}}, {2}, true},
        {{{3, 1.5F}}, {2}, false}, {{{1, 1.5F}}, {}, false},
    };
    ownKinds(5);
    for (const Case& c : cases) {
        expBonus(c.rows);
        EXPECT_EQ(rules::isExpBonusMark(m_pInventory.get(), 1, c.selection), c.mark);
    }
    EXPECT_FALSE(rules::isExpBonusMark(m_pInventory.get(), 42, {2})) << "no base";
}

TEST_F(FusionGrowMaterialRulesTest, AddedExperienceSumsTheCampaignExperienceWithoutOverflow)
{
    Owned big{2};
    // One such item already exceeds a signed 32-bit integer, and ten of them exceed an unsigned
    // one.
    big.fusedExp = 4000000000U;
    std::vector<Owned> items = {{1, growtest::kSword, 2, 5}, {3}, {4, growtest::kGrowMaterial, 2}};
    for (uidItemUID uid = 10; uid < 20; ++uid) {
        big.uid = uid;
        items.push_back(big);
    }
    own(items);
    expBonus({{2, 1.5F}});
    EXPECT_EQ(rules::addedExp(m_pInventory.get(), {}), 0);
    // Item 3 gives 10. Item 4 has rarity 2, so its 10 becomes 15 at the rate of 1.5. The unowned
    // 99 gives nothing.
    EXPECT_EQ(rules::addedExp(m_pInventory.get(), {3, 4, 99}), 10 + 15);
    // The sum of 40000000000 must stop at the largest signed value instead of wrapping round to a
    // small or negative one.
    EXPECT_EQ(rules::addedExp(m_pInventory.get(), {10, 11, 12, 13, 14, 15, 16, 17, 18, 19}),
              std::numeric_limits<std::int32_t>::max());
}

TEST_F(FusionGrowMaterialRulesTest, ASelectionIsPointlessWhenItsSureMaterialsRaiseNothing)
{
    struct Case {
        const char* what;
        int skillLevel;
        std::vector<Owned> materials;
        bool pointless;
    };
    // A skill has to be below a material's restriction to be raised, so level 1 against a
    // restriction of 1 raises nothing. A chance material is never the reason for a warning here.
    // With the skill at level 5, a material for one kind is not reported but one for two kinds is,
    // so the two go by different checks.
    const Case cases[] = {
        {"no material", 1, {}, false},
        {"an ordinary material", 1, {{20}}, false},
        {"one kind within its level", 1, {skillMaterial(20, {SkillSlotKind::kNative}, 1.0F)}, false},
        {"one kind past its level", 1, {skillMaterial(20, {SkillSlotKind::kNative}, 1.0F, 1)}, true},
        {"a chance material past its level",
         1,
         {skillMaterial(20, {SkillSlotKind::kNative}, 0.5F, 1)},
         false},
        {"two kinds past their level",
         1,
         {skillMaterial(20, {SkillSlotKind::kNative, SkillSlotKind::kDistributable}, 1.0F, 1)},
         true},
        {"two kinds, one of them within",
         1,
         {skillMaterial(20, {SkillSlotKind::kNative, SkillSlotKind::kDistributable}, 1.0F, 3)},
         false},
        {"one kind with every skill at its maximum",
         5,
         {skillMaterial(20, {SkillSlotKind::kNative}, 1.0F)},
         false},
        {"two kinds with every skill at its maximum",
         5,
         {skillMaterial(20, {SkillSlotKind::kNative, SkillSlotKind::kDistributable}, 1.0F)},
         true},
        {"the lower restriction goes first",
         1,
         {skillMaterial(20, {SkillSlotKind::kNative}, 1.0F, 3),
          skillMaterial(21, {SkillSlotKind::kNative}, 1.0F, 2)},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Owned base{1, growtest::kSword, 2, 5};
        // The base has just a native skill, so the distributable half of a two-kind material finds
        // nothing to raise.
        base.skills = {growtest::kSkillId};
        base.skillLevel = c.skillLevel;
        std::vector<Owned> items = {base};
        Uids selection;
        for (const Owned& material : c.materials) {
            items.push_back(material);
            // The selection keeps the order of the case. In the last one the restriction of 3
            // comes before that of 2, though the material with 2 has to be used first: it takes
            // the skill from 1 to 2, and the other then still fits. The other way round the skill
            // would already stand at 2 when its turn came.
            selection.push_back(material.uid);
        }
        own(items);
        EXPECT_EQ(rules::isSkillMaterialMeaningless(m_pInventory.get(), 1, selection), c.pointless);
    }
}

TEST_F(FusionGrowMaterialRulesTest, TheAutomaticSelectionPicksFreshFreeItemsOfAnAdmittedRarity)
{
    using Flag = jqv::ItemAutoSelectOptionFlag;
    struct Case {
        std::vector<Flag> flags;
        int baseLevel;
        Uids picked;
    };
    // A rarity flag is an upper limit, not an exact match: the flag for 4 admits rarities 1, 3 and
    // 2, the flag for 2 leaves out item 7. With both set the higher one counts, and with none
    // nothing is picked. At level 50 only item 8 remains, because it carries the base's skill.
    const Case cases[] = {
        {{jqv::kAutoSelectRarity4}, 5, {2, 7, 8}},
        {{jqv::kAutoSelectRarity2}, 5, {2, 8}},
        {{jqv::kAutoSelectRarity2, jqv::kAutoSelectRarity4}, 5, {2, 7, 8}},
        {{}, 5, {}},
        {{jqv::kAutoSelectRarity4}, 50, {8}},
    };
    Owned owner{1, growtest::kSword, 2, 5};
    owner.skills = {growtest::kSkillId};
    Owned carrier{8, growtest::kSword, 2};
    carrier.skills = {growtest::kSkillId};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.picked));
        owner.level = c.baseLevel;
        // Items 3 to 6 each break one condition: 3 has level 2, 4 has a 5 where fresh items have
        // 0, 5 is protected and 6 is equipped. Item 9 is as good as item 2 and drops out only
        // through the exclusion list in the call below.
        own({owner,
             {2},
             {3, growtest::kGrowMaterial, 1, 2},
             {4, growtest::kGrowMaterial, 1, 1, 5},
             {5, growtest::kGrowMaterial, 1, 1, 0, jqv::ITEM_BOX_TYPE_INVENTORY, true},
             {6, growtest::kSword, 1, 1, 0, jqv::ITEM_BOX_TYPE_WEAPON},
             {7, growtest::kGrowMaterial, 3},
             carrier,
             {9}});
        jqv::EquipmentBoardListSetting setting(
            1, 0, 2, jqv::ItemFilterInfoTable::kAll, jqv::EquipmentBoardOneView::kStatusOne,
            static_cast<jqv::LocalStorageUserDataCategory>(0), "key", {{}});
        jqv::ItemAutoSelectOptionFlags flags;
        for (const Flag flag : c.flags) {
            flags.set(flag);
        }
        setting.setAutoSelectOptionFlags(flags);
        // The picks come back in the order offered: carrier 8 stays last, although bestItemsSort()
        // would put it first.
        EXPECT_EQ(uidsOf(rules::bestItemsSelect(infos({2, 3, 4, 5, 6, 7, 8, 9}), base(), {9}, setting)),
                  c.picked);
    }
    // Without a base there is nothing to choose for, so even a suitable item is not picked.
    EXPECT_TRUE(rules::bestItemsSelect(infos({2}), nullptr, {},
                                       jqv::EquipmentBoardListSetting(
                                           1, 0, 2, jqv::ItemFilterInfoTable::kAll,
                                           jqv::EquipmentBoardOneView::kStatusOne,
                                           static_cast<jqv::LocalStorageUserDataCategory>(0), "key", {{}}))
                    .empty());
}

TEST_F(FusionGrowMaterialRulesTest, CarriersOfTheBaseSkillComeFirstThenTheLowerRarity)
{
    Owned owner{1, growtest::kSword, 2, 5};
    owner.skills = {growtest::kSkillId};
    Owned carrier{4, growtest::kSword, 4};
    carrier.skills = {growtest::kSkillId};
    Owned other{5, growtest::kSword, 1};
    other.skills = {kOtherSkill};
    Owned bare{6, growtest::kSword, 1};
    own({owner, {2, growtest::kGrowMaterial, 3}, {3, growtest::kGrowMaterial, 1}, carrier, other, bare});
    auto candidates = infos({2, 3, 4, 5});
    rules::bestItemsSort(candidates, base());
    // Carrier 4 leads in spite of its rarity of 4. Items 3 and 5 tie at rarity 1 and keep their
    // order, since another skill counts no more than none, and item 2 with rarity 3 comes last.
    EXPECT_EQ(uidsOf(candidates), (Uids{4, 3, 5, 2}));
    // The sort works in place, so the list is built anew before the second base is tried.
    candidates = infos({2, 3, 4, 5});
    rules::bestItemsSort(candidates, rules::findItem(m_pInventory.get(), 6));
    EXPECT_EQ(uidsOf(candidates), (Uids{2, 3, 4, 5})) << "a base without skills keeps the shown order";
}

} // namespace
