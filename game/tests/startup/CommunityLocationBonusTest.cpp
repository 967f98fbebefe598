/*
 * Runs the quest enchant screen against the community's implementation of LocationBonusPort. A tap
 * on the location button goes from the screen through the port to a GpsBoard, and closing goes
 * back through the same port. Layouts are read from disk, while the board's two pictures are
 * generated as plain white images.
 */
#include "../quest/gui/QuestEnchantFixture.h"

#include "community/GpsBoard.h"
#include "community/GpsBoardRecord.h"
#include "gui/WindowManager.h"
#include "network/port/FeaturePorts.h"
#include "quest/gui/board/QuestEnchantBonus.h"
#include "startup/CommunityLocationBonus.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

using jqv::GpsBoard;
using jqv::gui::WindowManager;

constexpr int kQuest = 41;

std::string fixture(const std::string& name)
{
    // A file that cannot be opened raises no error here: the result is an empty string, and the
    // trouble shows only when the layout is used.
    std::ifstream in(std::string(VARDEL_COMMUNITY_LAYOUT_DIR) + "/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The quest enchantment choice over the community's location bonus and its board.
class CommunityLocationBonusTest : public questgui::QuestEnchantFixture {
protected:
    void SetUp() override
    {
        resourcetest::StorageContents package;
        package.file(GpsBoard::kLayoutPath, fixture("guiGpsBoard.lua"))
            .file(jqv::GpsBoardRecord::kLayoutPath, fixture("guiGpsBoardRecord.lua"))
            .file("gui/quest/board/gps/frame.png", png(30, 30, engine::Color4B(255, 255, 255, 255)))
            .file("gui/quest/board/gps/mark.png", png(20, 20, engine::Color4B(255, 255, 255, 255)));
        // The package must be filled before this call, which moves it away; the enchants, quest
        // and issue are then set on the started fixture.
        startEnchants(std::move(package));
        questgui::setEnchants({30, 50, 70});
        // The mask 0x7 sets the three lowest bits, as many as there are enchant values above.
        addQuests({questgui::enchantQuest(kQuest, 0x7)});
        addIssue(kQuest, true);
        points().paid = 1000;
    }

    testkit::ScopedPort<jqv::LocationBonusPort> m_location{std::make_unique<jqv::CommunityLocationBonus>()};
};

TEST_F(CommunityLocationBonusTest, TheEnchantChoicesLocationButtonOpensTheBoardAndTheScreenClosesIt)
{
    const auto pBonus = onStage(jqv::QuestEnchantBonus::create({kQuest}));
    ASSERT_NE(pBonus, nullptr);
    pBonus->onTapGPS(nullptr, nullptr);
    harness().step(30);
    const auto pBoard = WindowManager::searchWindow<GpsBoard>();
    ASSERT_NE(pBoard, nullptr) << "the location bonus opened the board";
    // No location setting can be asked for here: the fix fails, and the board closes having answered
    // the screen with nobody.
    EXPECT_FALSE(pBoard->isRequest());
    EXPECT_TRUE(pBonus->getNearbyCharacters().empty());

    // The close goes through the port, as a screen would do it, and not to the board found above.
    // The board is looked up again after two frames, so no stale pointer is used.
    jqv::FeaturePorts::get<jqv::LocationBonusPort>().closeGpsBoard();
    harness().step(2);
    EXPECT_EQ(WindowManager::searchWindow<GpsBoard>(), nullptr);
}

} // namespace
