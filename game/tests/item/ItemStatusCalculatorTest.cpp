/*
 * Checks the calculators that combine an item's base status, its current status, its cores, a
 * ratio, passive enhancements and a category into one status. The tests either fill each field
 * with the same number and compare whole statuses, or set only the attack and follow the
 * arithmetic by hand. The job calculators also need the job abilities and the logged-in character,
 * which come through ports that a test replaces with the small classes below.
 */
#include "item/ItemAuxiliaryStatusCalculator.h"
#include "item/ItemAuxiliaryStatusPrefixDifferenceCalculator.h"
#include "item/ItemGrowStatusCalculator.h"
#include "item/ItemJobAbilityAndPassiveSkillEnhancementStatusCalculator.h"
#include "item/ItemPassiveSkillEnhancementStatusCalculator.h"
#include "item/ItemPvPEquipmentStatusCalculator.h"
#include "item/ItemReturnStatusCalculator.h"
#include "item/ItemShapeStatusCalculator.h"
#include "item/ItemShapeStatusPrefixDifferenceCalculator.h"
#include "item/ItemStatusPrefixDifferenceCalculator.h"
#include "item/port/JobAbilityStatusPort.h"
#include "network/port/OwnPort.h"

#include "game/testing/port/ScopedPort.h"

#include <gtest/gtest.h>

#include <memory>

namespace jqv {
namespace {

using common::gmcl::BasicStatus;
using common::gmcl::BasicStatusRatio;
using common::gmcl::PassiveSkillStatusEnhancement;

// With one value in each field, comparing whole statuses also finds a field that a calculator
// skipped.
BasicStatus filled(std::int32_t value)
{
    std::array<std::int32_t, BasicStatus::kFieldCount> fields{};
    fields.fill(value);
    BasicStatus status;
    status.setFields(fields);
    return status;
}

BasicStatusRatio filledRatio(float value)
{
    std::array<float, BasicStatus::kFieldCount> fields{};
    fields.fill(value);
    BasicStatusRatio ratio;
    ratio.setFields(fields);
    return ratio;
}

CoreInfo noCores()
{
    CoreInfo info;
    // The uniform bonus is a factor, so 1 is the value that changes nothing.
    info.uniformBonus = 1.0F;
    return info;
}

// The job abilities of job 3 add 10 attack and half again to category 42 of character 77.
class FixedJobs : public JobAbilityStatusPort {
public:
    // For another character, job or category the enhancement keeps its default, which the tests
    // below expect to leave the status alone.
    common::gmcl::JobAbilityStatusEnhancement calcItemStatusEnhancement(std::uint64_t cuid, int jobID,
                                                                        std::uint32_t category) override
    {
        common::gmcl::JobAbilityStatusEnhancement enhancement;
        if (cuid == 77 && jobID == 3 && category == 42) {
            enhancement.additionalStatus.attack = 10;
            enhancement.statusRatio.attack = 1.5F;
        }
        return enhancement;
    }
};

// The calculators are given only the job, in their constructor; the character id comes from this
// port and has to be the 77 that `FixedJobs` answers to.
class LoggedIn : public OwnPort {
public:
    std::uint64_t getLoginCUID() const override { return 77; }
};

TEST(ItemStatusCalculatorTest, ItemWithoutCoresKeepsItsFigure)
{
    // The base is 1 and the status 40, so a result of 40 shows that the base was not used. The
    // prefix difference covers only what the cores add, and without cores that is nothing.
    const BasicStatus status = filled(40);
    const PassiveSkillStatusEnhancement passive;
    EXPECT_EQ(
        ItemReturnStatusCalculator().calculate(filled(1), status, noCores(), filledRatio(2.0F), passive, 0),
        status);
    EXPECT_EQ(
        ItemGrowStatusCalculator().calculate(filled(1), status, noCores(), BasicStatusRatio(), passive, 0),
        status);
    EXPECT_EQ(ItemPassiveSkillEnhancementStatusCalculator().calculate(filled(1), status, noCores(),
                                                                      BasicStatusRatio(), passive, 0),
              status);
    EXPECT_EQ(ItemStatusPrefixDifferenceCalculator(false).calculate(filled(1), status, noCores(),
                                                                    BasicStatusRatio(), passive, 0),
              BasicStatus());
}

TEST(ItemStatusCalculatorTest, JobAbilitiesApplyThroughTheJobsPort)
{
    testkit::ScopedPort<JobAbilityStatusPort> jobs{std::make_unique<FixedJobs>()};
    testkit::ScopedPort<OwnPort> own{std::make_unique<LoggedIn>()};
    BasicStatus status;
    status.attack = 100;
    const PassiveSkillStatusEnhancement passive;
    const ItemJobAbilityAndPassiveSkillEnhancementStatusCalculator job(3);
    // The ratio applies before the addition: 100 x 1.5 + 10 = 160, where the other order would
    // give 165.
    EXPECT_EQ(job.calculate(BasicStatus(), status, noCores(), BasicStatusRatio(), passive, 42).attack, 160);
    // A category without abilities gives the passive-skill figure.
    EXPECT_EQ(job.calculate(BasicStatus(), status, noCores(), BasicStatusRatio(), passive, 41),
              ItemPassiveSkillEnhancementStatusCalculator().calculate(BasicStatus(), status, noCores(),
                                                                      BasicStatusRatio(), passive, 41));

    // PvP starts from the base status: two grown items of one kind count alike.
    BasicStatus base;
    base.attack = 20;
    const ItemPvPEquipmentStatusCalculator pvp(3);
    // 20 x 1.5 + 10 = 40. The next check puts 999 in the status and still gets 40, since only the
    // base counts.
    EXPECT_EQ(pvp.calculate(base, status, noCores(), BasicStatusRatio(), passive, 42).attack, 40);
    EXPECT_EQ(pvp.calculate(base, filled(999), noCores(), BasicStatusRatio(), passive, 42).attack, 40);
}

TEST(ItemStatusCalculatorTest, WithoutTheJobsTheEnhancementIsNeutral)
{
    // This test installs no ports, so there are no abilities to apply and the attack stays at 100.
    BasicStatus status;
    status.attack = 100;
    EXPECT_EQ(ItemJobAbilityAndPassiveSkillEnhancementStatusCalculator(3)
                  .calculate(BasicStatus(), status, noCores(), BasicStatusRatio(),
                             PassiveSkillStatusEnhancement(), 42)
                  .attack,
              100);
}

TEST(ItemStatusCalculatorTest, AuxiliaryTruncatesEachProduct)
{
    CoreInfo cores = noCores();
    cores.status = filled(19);
    const BasicStatus status = filled(57);
    const BasicStatusRatio tenth = filledRatio(0.1F);
    const BasicStatus result = ItemAuxiliaryStatusCalculator().calculate(BasicStatus(), status, cores, tenth,
                                                                         PassiveSkillStatusEnhancement(), 0);
    // Status and cores are multiplied and cut separately: 57 x 0.1 gives 5 and 19 x 0.1 gives 1,
    // together 6. Adding first would give 76 x 0.1, cut to 7. The prefix difference below is the
    // cores' share alone, which is 1.
    EXPECT_EQ(result, filled(static_cast<int>(57.0F * 0.1F) + static_cast<int>(19.0F * 0.1F)));
    EXPECT_EQ(ItemAuxiliaryStatusPrefixDifferenceCalculator().calculate(BasicStatus(), status, cores, tenth,
                                                                        PassiveSkillStatusEnhancement(), 0),
              filled(1));
}

TEST(ItemStatusCalculatorTest, ShapesAddNothing)
{
    // Status, cores and ratio are all filled with something here, so an empty result cannot come
    // from empty input.
    CoreInfo cores = noCores();
    cores.status = filled(5);
    EXPECT_EQ(ItemShapeStatusCalculator().calculate(filled(3), filled(4), cores, filledRatio(3.0F),
                                                    PassiveSkillStatusEnhancement(), 0),
              BasicStatus());
    EXPECT_EQ(ItemShapeStatusPrefixDifferenceCalculator().calculate(
                  filled(3), filled(4), cores, filledRatio(3.0F), PassiveSkillStatusEnhancement(), 0),
              BasicStatus());
}

TEST(ItemStatusCalculatorTest, PrefixDifferenceCountsTheCoresOnTheChosenStatus)
{
    CoreInfo cores;
    cores.status.attack = 5;
    cores.passiveSkillEnhancement.statusRatio.attack = 1.5F;
    // 1.1 has no exact float value and the product is cut to an integer, so the expected figures
    // repeat the same float expression instead of a written-out number.
    cores.uniformBonus = 1.1F;
    BasicStatus base;
    base.attack = 10;
    BasicStatus status;
    status.attack = 100;
    const PassiveSkillStatusEnhancement passive;
    // 5 + trunc(100 x 0.5) + trunc(100 x (1.1 - 1))
    EXPECT_EQ(ItemStatusPrefixDifferenceCalculator(false)
                  .calculate(base, status, cores, BasicStatusRatio(), passive, 0)
                  .attack,
              5 + 50 + static_cast<int>(100.0F * (1.1F - 1.0F)));
    // The constructor flag picks the status the cores are counted on: false takes the current 100,
    // which gives 5 + 50 + 10 = 65, and true takes the base 10, which gives 5 + 5 + 1 = 11.
    EXPECT_EQ(ItemStatusPrefixDifferenceCalculator(true)
                  .calculate(base, status, cores, BasicStatusRatio(), passive, 0)
                  .attack,
              5 + 5 + static_cast<int>(10.0F * (1.1F - 1.0F)));
}

} // namespace
} // namespace jqv
