#include "localworld/EquipmentWindowsDetail.h"

#include "game/tests/item_gui/detail/DetailWindowFixture.h"

#include "item/ItemSkillDetailTable.h"
#include "item_gui/EquipmentSkillDetailWindow.h"
#include "item_gui/ItemCostGui.h"

#include "protocol/item_fusion_garage.h"

#include <gtest/gtest.h>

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

} // namespace
