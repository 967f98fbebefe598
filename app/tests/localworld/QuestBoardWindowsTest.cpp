#include "localworld/QuestBoardWindows.h"
#include "localworld/Pictures.h"

#include "game/tests/gui/PictureFixture.h"

#include "gui/BMFontLabelNumber.h"
#include "gui/Button.h"
#include "gui/Component.h"
#include "gui/Image.h"
#include "gui/WindowFactory.h"
#include "gui/lua/GuiLuaSupport.h"

#include "engine/base/RefPtr.h"
#include "engine/lua/LuaEngine.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

using jqv::gui::Component;

// The quest board's layouts as the local world packages them, built by the window factory as the
// board's windows build them, over the world's pictures.
class LocalWorldQuestBoardWindowsTest : public PictureFixture {
protected:
    ~LocalWorldQuestBoardWindowsTest() override
    {
        jqv::gui::WindowFactory::terminate();
        engine::lua::LuaEngine::destroyInstance();
    }

    void SetUp() override
    {
        resourcetest::StorageContents package;
        for (const vardel::localworld::Files& files :
             {vardel::localworld::pictures(), vardel::localworld::questBoardWindows()}) {
            for (const auto& [path, bytes] : files) {
                package.file(path, bytes);
            }
        }
        startWith(package);
        engine::lua::LuaEngine::destroyInstance();
        tolua_gui_open(engine::lua::LuaEngine::getInstance()->state());
        jqv::gui::WindowFactory::initialize();
    }

    static engine::RefPtr<Component> build(const std::string& path)
    {
        return engine::RefPtr<Component>(jqv::gui::WindowFactory::getInstance()->createWindowFromFile(path));
    }

    // The part's rectangle in its root's space.
    static engine::Rect rectIn(const Component& root, const Component& part)
    {
        const engine::Vec2 lowerLeft = root.convertToNodeSpace(part.convertToWorldSpace(engine::Vec2()));
        return {lowerLeft, part.getContentSize()};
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

    const engine::Rect accept = rectIn(*pAccept, *pGroup);
    const engine::Rect returnButton = rectIn(*pBoard, *pReturn->getNormalComponent());
    EXPECT_GT(returnButton.size.width, 0.0f);
    EXPECT_LE(accept.getMinX(), returnButton.getMinX());
    EXPECT_GE(accept.getMaxX(), returnButton.getMaxX());
    EXPECT_LE(accept.getMinY(), returnButton.getMinY());
    EXPECT_GE(accept.getMaxY(), returnButton.getMaxY());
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
