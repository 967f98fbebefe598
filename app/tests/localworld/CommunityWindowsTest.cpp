#include "localworld/CommunityWindows.h"
#include "localworld/Pictures.h"

#include "game/tests/community/CommunityBoardFixture.h"

#include "community/CommunityBoard.h"
#include "gui/Button.h"
#include "gui/Label.h"
#include "gui/Tab.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using jqv::CommunityBoard;

// The board the game opens on the local world's own layouts and pictures.
class LocalWorldCommunityWindowsTest : public communitytest::CommunityBoardFixture {
protected:
    engine::RefPtr<CommunityBoard> openWorldBoard()
    {
        for (const auto& [path, text] : vardel::localworld::communityWindows()) {
            m_layouts[path] = text;
        }
        for (const auto& [path, bytes] : vardel::localworld::pictures()) {
            package().file(path, bytes);
        }
        startViews();
        engine::RefPtr<CommunityBoard> pBoard(CommunityBoard::create(kRect));
        if (pBoard) {
            m_pStage->addChildComponent(pBoard.get());
        }
        return pBoard;
    }

    static void expectCentredOn(const jqv::gui::Label* pLabel, const jqv::gui::Component& plate)
    {
        ASSERT_NE(pLabel, nullptr);
        const engine::Size& size = plate.getContentSize();
        EXPECT_GT(size.width, 0.0f);
        EXPECT_FLOAT_EQ(pLabel->getPosition().x, size.width / 2.0f);
        EXPECT_FLOAT_EQ(pLabel->getPosition().y, size.height / 2.0f);
    }
};

TEST_F(LocalWorldCommunityWindowsTest, TheBoardsCloseCaptionAndItsTabsWordsSitCentredOnTheirPlates)
{
    const engine::RefPtr<CommunityBoard> pBoard = openWorldBoard();
    ASSERT_NE(pBoard, nullptr);

    auto* pClose = pBoard->getRoot()->findChildComponentByName<jqv::gui::Button>("btnEnd");
    ASSERT_NE(pClose, nullptr);
    ASSERT_NE(pClose->getNormalLabel(), nullptr);
    ASSERT_NE(pClose->getNormalComponent(), nullptr);
    EXPECT_EQ(pClose->getNormalLabel()->getText(), "Close");
    expectCentredOn(pClose->getNormalLabel(), *pClose->getNormalComponent());

    const std::pair<CommunityBoard::BoardType, const char*> tabs[] = {
        {CommunityBoard::kBoardType_PlatformFriend, "Platform"},
        {CommunityBoard::kBoardType_Friend, "Friends"},
        {CommunityBoard::kBoardType_Party, "Party"},
        {CommunityBoard::kBoardType_Clan, "Clan"},
        {CommunityBoard::kBoardType_Area, "Area"},
    };
    for (const auto& [type, caption] : tabs) {
        SCOPED_TRACE(caption);
        jqv::gui::Tab* pTab = pBoard->getTab(type);
        ASSERT_NE(pTab->getOffLabel(), nullptr);
        ASSERT_NE(pTab->getOnLabel(), nullptr);
        EXPECT_EQ(pTab->getOffLabel()->getText(), caption);
        EXPECT_EQ(pTab->getOnLabel()->getText(), caption);
        expectCentredOn(pTab->getOffLabel(), *pTab);
        expectCentredOn(pTab->getOnLabel(), *pTab);
    }
    pBoard->removeFromParent();
}

} // namespace
