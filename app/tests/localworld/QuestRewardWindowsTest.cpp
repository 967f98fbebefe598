#include "localworld/QuestRewardWindows.h"

#include "LocalWorldSetup.h"
#include "localworld/Pictures.h"
#include "localworld/QuestBoardWindows.h"

#include "game/tests/quest_gui/QuestEnchantFixture.h"

#include "gui/BMFontLabelNumber.h"
#include "gui/GridView.h"
#include "quest_gui/board/QuestAccept.h"
#include "quest_gui/icon/QuestRewardIconBoard.h"

#include "engine/gfx/SoftwareDevice.h"
#include "game/testing/quest/QuestBoardAnswers.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using jqv::QuestAccept;
using testkit::QuestBoardAnswers;

// The world's quest in the accept window, over the world's board windows, reward icons and pictures.
class LocalWorldQuestRewardTest : public questgui::QuestEnchantFixture {
protected:
    void SetUp() override
    {
        for (const vardel::localworld::Files& files :
             {vardel::localworld::pictures(), vardel::localworld::questBoardWindows(),
              vardel::localworld::questRewardWindows()}) {
            for (const auto& [path, bytes] : files) {
                m_replacedFiles[path] = bytes;
            }
        }
        startEnchants();
        addQuests({QuestBoardAnswers::scenarioQuest(vardel::localworld::questReward())});
        addIssue(QuestBoardAnswers::kQuest, true);
    }

    std::shared_ptr<QuestAccept> openAccept()
    {
        QuestAccept::createOrOpen(std::make_shared<QuestAccept::CreateParam>(
            engine::Rect(0, 0, 720, 1104), QuestBoardAnswers::kQuest, QuestAccept::kViewMode_Own,
            GmClProto::t_CUID(), GmClProto::e_CommunityRelationKind(), [] {},
            [](unsigned, unsigned, const QuestAccept::Characters&) {}, jqv::MercenaryListBody()));
        harness().runFor(1.0);
        std::shared_ptr<QuestAccept> pWindow = jqv::gui::WindowManager::searchWindow<QuestAccept>();
        // The window hangs from the middle of its top edge: its lower-left corner on the screen's.
        if (pWindow) {
            pWindow->setPosition(360.0f, 1104.0f);
        }
        return pWindow;
    }

    // The reward icons the grid shows, in their order.
    static std::vector<jqv::QuestRewardIconBoard*> rewardIcons(const QuestAccept& window)
    {
        std::vector<jqv::QuestRewardIconBoard*> icons;
        for (const auto& pChild : *window.getRewardGrid()->getChildComponents()) {
            if (auto* pIcon = dynamic_cast<jqv::QuestRewardIconBoard*>(pChild.get())) {
                icons.push_back(pIcon);
            }
        }
        return icons;
    }
};

// The reward grid shows the poro, its coin and its count drawn within the icon's cell, then the grow
// stone as an item.
TEST_F(LocalWorldQuestRewardTest, TheAcceptWindowShowsThePoroAndTheStoneTheQuestPromises)
{
    const engine::gfx::SoftwareDevice& pixels = harness().usePixels();
    const std::shared_ptr<QuestAccept> pWindow = openAccept();
    ASSERT_NE(pWindow, nullptr);
    const std::vector<jqv::QuestRewardIconBoard*> icons = rewardIcons(*pWindow);
    ASSERT_EQ(icons.size(), 2U);

    jqv::QuestRewardIconBoard& poro = *icons[0];
    EXPECT_TRUE(poro.getImageBG()->isVisible());
    EXPECT_TRUE(poro.getLabelNumber()->isVisible());
    EXPECT_EQ(poro.getLabelNumber()->getNumber(), vardel::localworld::questReward().poro);
    // The coin's middle, high on its tile, in the cell's own space.
    harness().step(2);
    const engine::Vec2 coin = poro.convertToWorldSpace(engine::Vec2(46.0f, 57.0f));
    const engine::Color4B colour = pixels.screenPixel(static_cast<int>(coin.x), static_cast<int>(coin.y));
    EXPECT_EQ(colour.r, 240);
    EXPECT_EQ(colour.g, 200);
    EXPECT_EQ(colour.b, 60);

    EXPECT_NE(icons[1]->getItemIcon(), nullptr);
    EXPECT_FALSE(icons[1]->getImageBG()->isVisible());
}

} // namespace
