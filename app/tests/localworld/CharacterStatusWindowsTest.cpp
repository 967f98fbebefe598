/*
 * Feeds status values to the two status views and reads back what their windows show and where the
 * parts stand. Both tests follow the same path: create the view on the fixture's parent, hand it
 * an update with visitDetail(), call refresh(), then look up parts by name below the view's root.
 * Positions are compared in world space, because the parts compared have different parents.
 */
#include "localworld/CharacterStatusWindows.h"

#include "game/tests/community/character/detail/DetailViewsFixture.h"

#include "community/character/detail/CharacterDetailStatusElementView.h"
#include "community/character/detail/CharacterDetailStatusParamView.h"
#include "gui/Label.h"
#include "gui/RadarChart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

using Info = jqv::ICharacterDetailVisitor::CharacterUpdateInfo;

// The status page's two boxes as the views build them, over the world's own layouts and pictures.
class LocalWorldCharacterStatusWindowsTest : public detailviewstest::DetailViewsFixture {
protected:
    void SetUp() override
    {
        // The layouts are filled in before startViews(), so the views created later in the tests
        // are built from them.
        for (const auto& [path, bytes] : vardel::localworld::characterStatusWindows()) {
            m_layouts[path] = bytes;
        }
        startViews();
    }

    // The search goes through the frame first because names such as "value" occur in several
    // frames. The result is null when either the frame or the part is absent.
    static jqv::gui::Component* part(jqv::gui::Component* pRoot, const std::string& frame, const char* name)
    {
        jqv::gui::Component* pFrame = pRoot->findChildComponentByName(frame);
        return pFrame ? pFrame->findChildComponentByName(name) : nullptr;
    }

    static std::string value(jqv::gui::Component* pRoot, const std::string& frame)
    {
        const auto* pLabel = dynamic_cast<const jqv::gui::Label*>(part(pRoot, frame, "value"));
        return pLabel ? pLabel->getText() : "<none>";
    }

    // The part's left and right edges in the screen's space.
    static std::pair<float, float> edges(const jqv::gui::Component& component)
    {
        // Converting both corners brings in the scale of the part and its parents. An unrotated
        // part 200 wide at scale 0.5 with its left edge at 100 gives 100 and 200.
        const engine::Size& size = component.getContentSize();
        return {component.convertToWorldSpace(engine::Vec2(0.0F, 0.0F)).x,
                component.convertToWorldSpace(engine::Vec2(size.width, size.height)).x};
    }
};

TEST_F(LocalWorldCharacterStatusWindowsTest, TheStatusBoxShowsEachValueAndAFullBarFillsItsGroove)
{
    const std::shared_ptr<jqv::CharacterDetailStatusParamView> pView =
        jqv::CharacterDetailStatusParamView::create(m_pParent);
    ASSERT_TRUE(pView);
    Info info;
    info.cuid = communitytest::kOwnCUID;
    info.status.attack = 20000;
    // The hit rate is not shown raw: 1500 here is expected to read 500 below.
    info.status.hitRate = 1500;
    pView->visitDetail(info);
    pView->refresh();
    jqv::gui::Component* pRoot = pView->getRoot();
    EXPECT_EQ(value(pRoot, "attack_frame"), "20000");
    EXPECT_EQ(value(pRoot, "hitrate_frame"), "500");
    // The expected power is computed from the same status, so it follows the values set above.
    EXPECT_EQ(value(pRoot, "allover_frame"), std::to_string(info.status.calcOverallPower()));

    const jqv::gui::Component* pBar = part(pRoot, "attack_frame", "bar");
    const jqv::gui::Component* pGroove = part(pRoot, "attack_frame", "groove");
    ASSERT_NE(pBar, nullptr);
    ASSERT_NE(pGroove, nullptr);
    // The edges can match the groove only when the bar is full, so the test stops here unless an
    // attack of 20000 gives a scale of exactly 1.
    ASSERT_FLOAT_EQ(pBar->getScaleX(), 1.0F);
    EXPECT_NEAR(edges(*pBar).first, edges(*pGroove).first, 0.5F);
    EXPECT_NEAR(edges(*pBar).second, edges(*pGroove).second, 0.5F);
}

TEST_F(LocalWorldCharacterStatusWindowsTest, TheElementBoxShowsEachValueInsideTheBoxAndClearOfTheChart)
{
    const std::shared_ptr<jqv::CharacterDetailStatusElementView> pView =
        jqv::CharacterDetailStatusElementView::create(m_pParent);
    ASSERT_TRUE(pView);
    Info info;
    // The six values all differ, so a value shown in the wrong frame is noticed, and the 0 checks
    // that a zero is still written out.
    info.status.waterAttack = 10;
    info.status.fireAttack = 40;
    info.status.earthAttack = 0;
    info.status.windAttack = 20;
    info.status.lightAttack = 30;
    info.status.darkAttack = 5;
    pView->visitDetail(info);
    pView->refresh();
    jqv::gui::Component* pRoot = pView->getRoot();
    // Anchors are applied through the whole tree before any position is read, as the checks below
    // depend on the final places.
    pRoot->applyToTransformFromAnchorRecursive();
    const jqv::RadarChart& chart = *pView->getRadarChart();
    const engine::Vec2 centre = chart.convertToWorldSpace(engine::Vec2(0.0F, 0.0F));
    // The reach is in the chart's own units while the distances below are in world space, so the
    // comparison holds for a chart shown at scale 1.
    const float reach = chart.getSegment(0).outerPoint.y;
    const engine::Size& box = pRoot->getContentSize();
    // The frame names have to match the layout letter for letter, "watar_frame" included, because
    // part() finds them by name.
    const std::pair<const char*, const char*> elements[] = {{"watar_frame", "10"}, {"fire_frame", "40"},
                                                            {"earth_frame", "0"},  {"wind_frame", "20"},
                                                            {"light_frame", "30"}, {"dark_frame", "5"}};
    for (const auto& [frame, shown] : elements) {
        SCOPED_TRACE(frame);
        EXPECT_EQ(value(pRoot, frame), shown);
        const jqv::gui::Component* pValue = part(pRoot, frame, "value");
        const engine::Vec2 at = pValue->convertToWorldSpace(engine::Vec2(0.0F, 0.0F));
        // The straight distance from the chart's origin counts: a label 30 across and 40 up is 50
        // away, which passes only if the reach is below 50.
        EXPECT_GT(std::hypot(at.x - centre.x, at.y - centre.y), reach);
        // The point goes back into the root's space, where the box runs from 0 to its width and
        // height. The point tested is the label's local origin, not its whole extent.
        const engine::Vec2 inBox = pRoot->convertToNodeSpace(at);
        EXPECT_GT(inBox.x, 0.0F);
        EXPECT_LT(inBox.x, box.width);
        EXPECT_GT(inBox.y, 0.0F);
        EXPECT_LT(inBox.y, box.height);
    }
}

} // namespace
