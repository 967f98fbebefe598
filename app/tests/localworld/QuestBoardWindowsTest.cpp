#include "localworld/QuestBoardWindows.h"

#include "WorldWindowsFixture.h"

#include "localworld/Pictures.h"

#include "gui/BMFontLabelNumber.h"
#include "gui/Button.h"
#include "gui/Component.h"
#include "gui/Image.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

using jqv::gui::Component;
using localworldtest::boxIn;
using localworldtest::expectInside;

// The quest board's layouts as the local world packages them, built by the window factory as the
// board's windows build them, over the world's pictures.
class LocalWorldQuestBoardWindowsTest : public localworldtest::WorldWindowsFixture {
protected:
    void SetUp() override
    {
        startWindows({vardel::localworld::pictures(), vardel::localworld::questBoardWindows()});
    }
};

// The accept window, at the height it takes for a quest without enchants, hides the board's return
// under it: the board's windows have the same place on the screen.
TEST_F(LocalWorldQuestBoardWindowsTest, TheAcceptWindowCoversTheBoardsReturn)
{
    const engine::RefPtr<Component> pBoard = build("gui/quest/board/guiQuestBoard.lua");
    const engine::RefPtr<Component> pAccept = build("gui/quest/board/guiQuestAccept.lua");
    ASSERT_TRUE(pBoard);
    ASSERT_TRUE(pAccept);
    auto* pGroup = pAccept->findChildComponentByName<Component>("groupAccept");
    const auto* pReturn = pBoard->findChildComponentByName<jqv::gui::Button>("btnReturn");
    ASSERT_NE(pGroup, nullptr);
    ASSERT_NE(pReturn, nullptr);
    ASSERT_NE(pReturn->getNormalComponent(), nullptr);
    pGroup->setContentSize(engine::Size(680.0f, 1020.0f));

    const engine::Rect accept = boxIn(*pAccept, *pGroup);
    const engine::Rect returnButton = boxIn(*pBoard, *pReturn->getNormalComponent());
    EXPECT_GT(returnButton.size.width, 0.0f);
    expectInside(returnButton, accept);
}

// A chapter row's band, for a chapter not yet cleared and for one all cleared, covers the whole row.
TEST_F(LocalWorldQuestBoardWindowsTest, AChapterRowsBandIsAsLargeAsTheRow)
{
    const engine::RefPtr<Component> pRow = build("gui/quest/board/guiQuestChapterRecordNormal.lua");
    ASSERT_TRUE(pRow);
    for (const char* band :
         {"gui/quest/board/questboard_03_shitaji.dds", "gui/quest/board/questboard_04_shitaji.dds"}) {
        SCOPED_TRACE(band);
        const engine::RefPtr<jqv::gui::Image> pBand(jqv::gui::Image::create(band));
        ASSERT_TRUE(pBand);
        EXPECT_EQ(pBand->getContentSize(), pRow->getContentSize());
    }
}

// A scenario chapter's number, on its row and on the board's title, is drawn in the board's digits.
TEST_F(LocalWorldQuestBoardWindowsTest, TheChapterNumbersDrawTheirDigits)
{
    const std::pair<const char*, const char*> numbers[] = {
        {"gui/quest/board/guiQuestChapterRecordNormal.lua", "bmFontIndex"},
        {"gui/quest/board/guiQuestBoard.lua", "bmFontChapterNumber"}};
    for (const auto& [layout, name] : numbers) {
        SCOPED_TRACE(name);
        const engine::RefPtr<Component> pRoot = build(layout);
        ASSERT_TRUE(pRoot);
        auto* pNumber = pRoot->findChildComponentByName<jqv::gui::BMFontLabelNumber>(name);
        ASSERT_NE(pNumber, nullptr);
        pNumber->setNumber(1, true);
        EXPECT_GT(pNumber->getContentSize().width, 0.0F);
    }
}

} // namespace
