#include "localworld/EquipmentWindowsDetail.h"

#include "localworld/Pictures.h"

#include "DecodedPicture.h"
#include "WorldWindowsFixture.h"
#include "game/tests/item_gui/detail/DetailWindowFixture.h"

#include "base/object/CCMakeShared.h"
#include "garage/gui/GarageStockCountView.h"
#include "gui/BMFontLabelNumber.h"
#include "item/ItemPassiveSkillEnhancementStatusCalculator.h"
#include "item/ItemSkillDetailTable.h"
#include "item_gui/EquipmentSkillDetailWindow.h"
#include "item_gui/ItemCostGui.h"
#include "item_gui/detail/EquipmentDetailWindow.h"
#include "sprite/Sprite.h"

#include "engine/pictures/PixelFormat.h"
#include "engine/pictures/Texture.h"

#include "protocol/item_fusion_garage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using jqv::EquipmentSkillDetailWindow;

jqv::SkillOne skill(std::uint32_t id, const std::string& name)
{
    jqv::SkillOne one;
    one.name = name;
    one.skillID = jqv::MultiID(id);
    one.level = 2;
    return one;
}

// The skill's detail as the game server answers it.
void answer(std::uint32_t id, const std::string& explanation)
{
    GmClProto::t_SkillDetail detail;
    detail.iSkillID = static_cast<int>(id);
    detail.strName = "Skill " + std::to_string(id);
    detail.strExplain = explanation;
    jqv::ItemSkillDetailTable::Session::receiveSkillDetailResponse(0, static_cast<int>(id), true, detail);
}

// The lowest and the highest y of the component's box in the screen's space.
std::pair<float, float> heights(const jqv::gui::Component& component)
{
    const engine::Size& size = component.getContentSize();
    return {component.convertToWorldSpace(engine::Vec2(0.0F, 0.0F)).y,
            component.convertToWorldSpace(engine::Vec2(size.width, size.height)).y};
}

// The equipment detail's windows over the world's own layouts and pictures.
class LocalWorldEquipmentWindowsDetailTest : public detailtest::DetailWindowFixture {
protected:
    void SetUp() override
    {
        const vardel::localworld::Files files = vardel::localworld::equipmentDetailWindows();
        for (const auto& [path, bytes] : files) {
            m_extra.file(path, bytes);
        }
        startDetail(
            files.at("gui/Equipment/equipment_detail.lua"), files.at(EquipmentSkillDetailWindow::kLayoutFile),
            files.at(EquipmentSkillDetailWindow::kRowLayoutFile), files.at(jqv::ItemCostGui::kLayoutFile));
    }
};

// The skill detail stacks the skills before a change above the arrow and those after it below, each
// skill clear of the next, and its paper pops up around them once their details are in.
TEST_F(LocalWorldEquipmentWindowsDetailTest, TheSkillDetailStacksTheSkillsOnItsPaperAroundTheArrow)
{
    std::shared_ptr<EquipmentSkillDetailWindow> pWindow;
    EquipmentSkillDetailWindow::createOrOpen(
        {skill(1, "Slash"), skill(2, "Guard")}, true,
        [&pWindow](const std::shared_ptr<EquipmentSkillDetailWindow>& pOpened) { pWindow = pOpened; },
        {skill(3, "Thrust")});
    settle();
    ASSERT_TRUE(pWindow);
    for (std::uint32_t id : {1U, 2U, 3U}) {
        answer(id, "Strikes the foe ahead for a heavy blow.");
    }
    harness().runFor(1.0);
    ASSERT_TRUE(pWindow->getAwaitedIDs().empty());
    EXPECT_TRUE(pWindow->getWindowImage()->isVisible());
    EXPECT_TRUE(pWindow->getArrow()->isVisible());

    const auto paper = heights(*pWindow->getWindowImage());
    std::vector<const jqv::gui::Component*> stacked;
    for (const auto* pRecords : {&pWindow->getFirstRecords(), &pWindow->getSecondRecords()}) {
        for (const auto& pRecord : *pRecords) {
            stacked.push_back(pRecord->getView());
        }
    }
    stacked.insert(stacked.begin() + 2, pWindow->getArrow());
    ASSERT_EQ(stacked.size(), 4u);
    for (std::size_t at = 0; at < stacked.size(); ++at) {
        SCOPED_TRACE(at);
        const auto [low, high] = heights(*stacked[at]);
        EXPECT_GT(high, low);
        EXPECT_GE(low, paper.first);
        EXPECT_LE(high, paper.second);
        if (at > 0) {
            EXPECT_LE(high, heights(*stacked[at - 1]).first + 0.5F)
                << "each part stands below the one before";
        }
    }
}

// The item detail's dimming, as the window lays it over the render root that covers the screen: the
// window is scaled down into the rectangle it is given, and the dimming still reaches every edge.
TEST_F(LocalWorldEquipmentWindowsDetailTest, TheDetailsDimmingCoversTheScreen)
{
    jqv::EquipmentDetailWindow::Parameter parameter;
    parameter.before = jqv::EquipmentDetailWindow::ItemData(equipmenttest::item(11, 101, 1002003, 3));
    parameter.calculator = std::make_shared<jqv::ItemPassiveSkillEnhancementStatusCalculator>();
    std::shared_ptr<jqv::EquipmentDetailWindow> pWindow;
    jqv::EquipmentDetailWindow::createOrOpen(
        false, jqv::cc_make_shared(jqv::EquipmentDetailWindow::Event::create()), parameter,
        [&pWindow](const std::shared_ptr<jqv::EquipmentDetailWindow>& pOpened) { pWindow = pOpened; });
    settle();
    harness().runFor(1.0);
    ASSERT_TRUE(pWindow);
    ASSERT_LT(pWindow->getScale(), 1.0F) << "scaled down into the rectangle";

    const engine::Rect screen(0.0F, 0.0F, 720.0F, 1280.0F);
    const engine::Rect dimming = localworldtest::boxIn(*m_pWindows, *pWindow->getBackground());
    localworldtest::expectInside(screen, dimming);
}

// The item's count in the garage as the detail shows it, over the world's detail panel.
class LocalWorldStockCountTest : public localworldtest::WorldWindowsFixture {
protected:
    void SetUp() override
    {
        startWindows({vardel::localworld::pictures(), vardel::localworld::equipmentDetailWindows()});
    }

    static int brightness(int red, int green, int blue)
    {
        return (299 * red + 587 * green + 114 * blue) / 1000;
    }

    // The brightness of each opaque pixel the digit draws, by how many pixels draw it.
    static std::map<int, int> drawnBrightness(const jqv::Sprite& digit)
    {
        const engine::Texture& texture = *digit.getTexture();
        const engine::Rect& rect = digit.getTextureRect();
        const engine::Color3B& tint = digit.getDisplayedColor();
        std::map<int, int> counts;
        for (int y = static_cast<int>(rect.getMinY()); y < static_cast<int>(rect.getMaxY()); ++y) {
            for (int x = static_cast<int>(rect.getMinX()); x < static_cast<int>(rect.getMaxX()); ++x) {
                const std::uint8_t* pTexel =
                    &texture.getData()[4 * (static_cast<std::size_t>(y) * texture.getPixelsWide() + x)];
                if (pTexel[3] > 128) {
                    ++counts[brightness(pTexel[0] * tint.r / 255, pTexel[1] * tint.g / 255,
                                        pTexel[2] * tint.b / 255)];
                }
            }
        }
        return counts;
    }
};

// The digits' face, what most of each digit draws, is the darkest of it, so that no darker shadow
// hides its shape, and it stands out dark on the light panel.
TEST_F(LocalWorldStockCountTest, TheCountsDigitsStandOutDarkOnTheLightPanel)
{
    const engine::RefPtr<jqv::garage::GarageStockCountView> pCount(
        jqv::garage::GarageStockCountView::create(3, false));
    ASSERT_TRUE(pCount);
    const std::vector<engine::RefPtr<jqv::Sprite>>& digits = pCount->getStockCountLabel()->getDigitSprites();
    ASSERT_FALSE(digits.empty());
    const localworldtest::DecodedPicture panel(m_files.at("gui/Equipment/detail_window.png"));
    const auto paper = panel.at(panel.width() / 2, panel.height() / 2);
    for (const engine::RefPtr<jqv::Sprite>& pDigit : digits) {
        ASSERT_EQ(pDigit->getTexture()->getPixelFormat(), engine::PixelFormat::RGBA8888);
        const std::map<int, int> drawn = drawnBrightness(*pDigit);
        ASSERT_FALSE(drawn.empty());
        const auto face = std::max_element(drawn.begin(), drawn.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
        EXPECT_EQ(face->first, drawn.begin()->first) << "a darker shadow than the face";
        EXPECT_LT(face->first + 120, brightness(paper[0], paper[1], paper[2]));
    }
}

} // namespace
