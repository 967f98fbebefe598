#include "localworld/FusionWindows.h"

#include "localworld/Pictures.h"

#include "WorldWindowsFixture.h"

#include "gui/Component.h"
#include "gui/Image.h"
#include "item/ItemOne.h"
#include "item/ItemSrcOne.h"
#include "item_fusion/grow/FusionGrowExpGauge.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using jqv::gui::Component;
using localworldtest::boxIn;

// The grow fusion's gauge as the item to grow shows it, over the world's layout and pictures.
class LocalWorldFusionGaugeTest : public localworldtest::WorldWindowsFixture {
protected:
    void SetUp() override
    {
        startWindows({vardel::localworld::pictures(), vardel::localworld::fusionWindows()});
        m_pRoot = Component::create();
        scene().addChild(m_pRoot.get());
    }

    void TearDown() override { m_pRoot->removeFromParent(true); }

    // The part's box in the gauge's space.
    engine::Rect boxOf(const jqv::FusionGrowExpGauge& gauge, const char* name) const
    {
        const Component* pPart = gauge.getLayout()->findChildComponentByName<Component>(name);
        EXPECT_NE(pPart, nullptr) << name;
        return pPart ? boxIn(*gauge.getLayout(), *pPart) : engine::Rect();
    }

    engine::RefPtr<Component> m_pRoot;
};

// The row under the bar reads "NEXT", the experience still wanted and what the chosen materials add,
// each word after the one before with the row's gap, and it starts where the bar starts, inside the
// gauge, not half a word before it over the panel's frame.
TEST_F(LocalWorldFusionGaugeTest, TheNextRowStartsWhereTheBarStartsAndItsWordsFollowInTurn)
{
    const engine::RefPtr<jqv::FusionGrowExpGauge> pGauge(jqv::FusionGrowExpGauge::create(m_pRoot.get()));
    ASSERT_TRUE(pGauge);
    jqv::ItemOne sword(std::make_shared<jqv::ItemSrcOne>());
    sword.level = 1;
    sword.nextLevelRequiredExp = 100;
    sword.levelCap = 50;
    pGauge->setupNowExp(sword);
    pGauge->setupPlusExp(180);
    harness().step();

    const engine::Rect bar = boxOf(*pGauge, "imageExp");
    const engine::Rect next = boxOf(*pGauge, "nextTitle");
    const engine::Rect remain = boxOf(*pGauge, "labelExpRemain");
    const engine::Rect plus = boxOf(*pGauge, "plusSign");
    const engine::Rect added = boxOf(*pGauge, "labelExpPlus");
    EXPECT_FLOAT_EQ(next.getMinX(), bar.getMinX());
    EXPECT_GE(next.getMinX(), 0.0f);
    constexpr float kRowGap = 8.0f;
    constexpr float kPlusGap = 10.0f;
    EXPECT_FLOAT_EQ(remain.getMinX(), next.getMaxX() + kRowGap);
    EXPECT_FLOAT_EQ(plus.getMinX(), remain.getMaxX() + kRowGap);
    EXPECT_FLOAT_EQ(added.getMinX(), plus.getMaxX() + kPlusGap);
    for (const engine::Rect& word : {next, remain, plus, added}) {
        EXPECT_GT(word.size.width, 0.0f);
        EXPECT_FLOAT_EQ(word.getMidY(), next.getMidY()) << "on one line";
    }
}

} // namespace
