/*
 * Sends fusion campaign notices through a receiver session and checks that the shared
 * FusionBonusParam object takes over their values. It then checks that ItemOne uses them when it
 * works out material experience. The fixture installs one port that receives notices and one that
 * reads the parameters. The parameter object outlives a single test, so the fixture clears it at
 * the end.
 */
#include "../network/ReceiverTestSession.h"

#include "item/ItemOne.h"
#include "item/port/FusionBonusParamPort.h"
#include "item_fusion/FusionBonusParam.h"
#include "item_fusion/FusionBonusParamReader.h"
#include "item_fusion/FusionCampaignReceiver.h"
#include "network/port/FusionPort.h"

#include <memory>

namespace {

using G = ClientGmClProtoProcedureBinaryGenerator;
using jqv::FusionBonusParam;

// Rows keep the order given, and a rarity may appear twice. The test of the first matching row
// relies on both.
GmClProto::campaign_bonus_table table(std::initializer_list<std::pair<unsigned, float>> rows)
{
    GmClProto::campaign_bonus_table result;
    for (const auto& [rarity, rate] : rows) {
        result.add(GmClProto::campaign_bonus(rarity, rate));
    }
    return result;
}

// A notice through the real session reaches the singleton, and the item model reads its table.
class FusionBonusParamTest : public ReceiverTestSession {
protected:
    // Without this reset, the test that expects zeros before a notice would depend on which test
    // ran earlier.
    ~FusionBonusParamTest() override { FusionBonusParam::getInstance().replace({}, {}, {}, {}, 0); }

    // Only the grow part and the gem count vary. The other coefficients run from 5 to 16 without a
    // repeat, so two swapped fields would show as a wrong number.
    void notify(const GmClProto::grow_coef& grow, unsigned gems)
    {
        receive(G::FUNCTION_ID_S_GMCL_NOTIFY_FUSION_CAMPAIGN_BONUS, grow,
                GmClProto::extend_coef(5.0F, 6.0F, 7.0F, 8.0F, table({{2, 1.25F}})),
                GmClProto::evolve_coef(9.0F, 10.0F, 11.0F, 12.0F),
                GmClProto::derive_coef(13.0F, 14.0F, 15.0F, 16.0F, table({{3, 2.5F}})), gems);
    }

    testkit::ScopedPort<jqv::FusionPort> m_port{std::make_unique<jqv::FusionCampaignReceiver>()};
    testkit::ScopedPort<jqv::FusionBonusParamPort> m_reader{std::make_unique<jqv::FusionBonusParamReader>()};
};

TEST_F(FusionBonusParamTest, BeforeANoticeEverythingIsZeroAndEmpty)
{
    const FusionBonusParam& param = FusionBonusParam::getInstance();
    EXPECT_EQ(param.grow.cost_bonus, 0.0F);
    EXPECT_TRUE(param.grow.exp_bonus.empty());
    EXPECT_TRUE(param.extend.rate_bonus.empty());
    EXPECT_EQ(param.gems_required_to_lotcore, 0U);
    EXPECT_TRUE(FusionBonusParam::initialize());
    EXPECT_TRUE(FusionBonusParam::terminate());
}

TEST_F(FusionBonusParamTest, ANoticeReplacesAllFiveMembersInWireOrder)
{
    notify(GmClProto::grow_coef(1.0F, 2.0F, 3.0F, 4.0F, table({{1, 1.5F}}), table({{5, 1.5F}, {5, 9.0F}})),
           30U);

    const FusionBonusParam& param = FusionBonusParam::getInstance();
    EXPECT_EQ(param.grow.cost_tangent, 1.0F);
    EXPECT_EQ(param.grow.cost_shift, 2.0F);
    EXPECT_EQ(param.grow.cost_bonus, 3.0F);
    EXPECT_EQ(param.grow.rality_tangent, 4.0F);
    ASSERT_EQ(param.grow.rate_bonus.size(), 1U);
    // Both rows for rarity 5 are kept. The receiver stores the table as it came and leaves the
    // choice between them to the reader.
    ASSERT_EQ(param.grow.exp_bonus.size(), 2U);
    EXPECT_EQ(param.grow.exp_bonus[1].rarity, 5U);
    EXPECT_EQ(param.grow.exp_bonus[1].rate, 9.0F);
    EXPECT_EQ(param.extend.cost_tangent, 5.0F);
    EXPECT_EQ(param.extend.rality_tangent, 8.0F);
    ASSERT_EQ(param.extend.rate_bonus.size(), 1U);
    EXPECT_EQ(param.extend.rate_bonus[0].rate, 1.25F);
    EXPECT_EQ(param.evolve.cost_bonus, 11.0F);
    EXPECT_EQ(param.derive.cost_shift, 14.0F);
    ASSERT_EQ(param.derive.rate_bonus.size(), 1U);
    EXPECT_EQ(param.gems_required_to_lotcore, 30U);
    EXPECT_FALSE(log.contains("not wired"));

    // The next notice replaces the tables wholly.
    notify(GmClProto::grow_coef(), 0U);
    EXPECT_TRUE(FusionBonusParam::getInstance().grow.exp_bonus.empty());
    EXPECT_EQ(FusionBonusParam::getInstance().grow.cost_tangent, 0.0F);
}

// The item model's material experience reads the first row of the material's rarity.
TEST_F(FusionBonusParamTest, TheItemModelTakesTheFirstRowOfItsRarity)
{
    auto pSrc = std::make_shared<jqv::ItemSrcOne>();
    pSrc->rarity = 5;
    jqv::ItemOne material(pSrc);
    material.fusedExp = 7;
    // With no campaign rows the experience is the item's own fusedExp, unchanged.
    EXPECT_EQ(material.getGrowMaterialExp(), 7U);

    notify(GmClProto::grow_coef(0.0F, 0.0F, 0.0F, 0.0F, {}, table({{4, 3.0F}, {5, 1.5F}, {5, 9.0F}})), 12U);
    // The first row for rarity 5 gives 7 × 1.5 = 10.5, cut down to 10. The row for rarity 4 would
    // have given 21 and the second row for rarity 5 would have given 63.
    EXPECT_EQ(material.getGrowMaterialExp(), 10U);
    EXPECT_EQ(jqv::FeaturePorts::get<jqv::FusionBonusParamPort>().getGemsRequiredToLotcore(), 12U);

    // A rate that is not a number is ignored, and the result falls back to the plain 7.
    notify(GmClProto::grow_coef(0.0F, 0.0F, 0.0F, 0.0F, {},
                                table({{5, std::numeric_limits<float>::quiet_NaN()}})),
           0U);
    EXPECT_EQ(material.getGrowMaterialExp(), 7U);
}

} // namespace
