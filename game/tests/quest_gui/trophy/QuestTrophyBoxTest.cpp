/*
 * Checks the trophy box and the rows it is built from. Single rows are created directly to test
 * their icon lines, height, name and the items they refuse; the box is given a mixed list to test
 * its filtering and order, and is put on the stage to test its title. The fixture replaces the
 * default package with small layouts for both, started in the constructor so that create() finds
 * them.
 */
#include "quest_gui/trophy/QuestTrophyBox.h"

#include "TrophyFixture.h"

#include "gui/Group.h"
#include "gui/Label.h"
#include "gui/WindowAttribute.h"
#include "quest_gui/trophy/QuestTrophyItemOpen.h"

#include <gtest/gtest.h>

namespace {

using jqv::QuestTrophyBox;
using jqv::QuestTrophyItemOpen;
using questgui::trophy;

std::string rowLayout()
{
    return questgui::layout(questgui::root({questgui::group("vgroupItem"), questgui::label("labelTrophyName"),
                                            questgui::image("imageTrophyTitle")},
                                           600, 200));
}

std::string boxLayout()
{
    return questgui::layout(questgui::root(
        {questgui::button("btnEnd"), questgui::scrollArea("scrollAreaList"), questgui::image("imageTitle")},
        720, 1104));
}

class QuestTrophyBoxTest : public questgui::TrophyFixture {
protected:
    QuestTrophyBoxTest()
    {
        startTrophies(
            {{QuestTrophyItemOpen::kLayoutPath, rowLayout()}, {QuestTrophyBox::kLayoutPath, boxLayout()}});
    }

    // Kind and item ID together are enough to tell the test items apart, so rarity is left out of
    // the comparison.
    static std::vector<std::pair<int, int>> order(const QuestTrophyBox& box)
    {
        std::vector<std::pair<int, int>> rows;
        for (const auto& pRow : box.getRows()) {
            rows.emplace_back(pRow->getItem().kind, pRow->getItem().itemID);
        }
        return rows;
    }
};

TEST_F(QuestTrophyBoxTest, IconsFillRowsOfFiveAndTheRowGrowsWithThem)
{
    struct Case {
        int count;
        int lines;
        float height;
    };
    // Lines are the count divided by five, rounded up, and the height is 75 plus 95 per line:
    // seven icons make two lines and 75 + 190 = 265. The layout's own height of 200 is not kept.
    for (const Case& c : {Case{1, 1, 170}, Case{5, 1, 170}, Case{7, 2, 265}, Case{11, 3, 360}}) {
        engine::RefPtr<QuestTrophyItemOpen> pRow(QuestTrophyItemOpen::create(trophy(5, 300, 1, c.count)));
        ASSERT_NE(nullptr, pRow.get()) << c.count;
        EXPECT_EQ(c.lines, pRow->getItemLineNum()) << c.count;
        EXPECT_FLOAT_EQ(c.height, pRow->getComponent()->getContentSize().height) << c.count;
        auto* pLast =
            dynamic_cast<jqv::gui::Group*>(pRow->getComponent()
                                               ->findChildComponentByName<jqv::gui::Group>("vgroupItem")
                                               ->getChildren()
                                               .back());
        // What is left after the full lines: 7 - 5 = 2 and 11 - 10 = 1, while 5 keeps all five and
        // leaves no empty line behind.
        const int inLast = c.count - 5 * (c.lines - 1);
        EXPECT_EQ(static_cast<std::size_t>(inLast), pLast->getChildren().size()) << c.count;
    }
}

TEST_F(QuestTrophyBoxTest, AServerCountBeyondAHundredShowsAHundredIconsAndTheFullCount)
{
    // A hundred icons at five a line make 20 lines. The cap limits only the icons; the label still
    // gives the number received.
    engine::RefPtr<QuestTrophyItemOpen> pRow(QuestTrophyItemOpen::create(trophy(5, 300, 1, 1000000)));
    ASSERT_NE(nullptr, pRow.get());
    EXPECT_EQ(20, pRow->getItemLineNum());
    EXPECT_EQ("Fang x 1000000",
              pRow->getComponent()->findChildComponentByName<jqv::gui::Label>("labelTrophyName")->getText());
}

TEST_F(QuestTrophyBoxTest, UnknownRaritiesAndEmptyCountsMakeNoRow)
{
    EXPECT_EQ(nullptr, QuestTrophyItemOpen::create(trophy(5, 300, 3, 2)));
    EXPECT_EQ(nullptr, QuestTrophyItemOpen::create(trophy(5, 300, 1, 0)));
    // Rarity 3 is refused, yet this far larger value is accepted, so a plain upper bound on the
    // rarity would break it.
    EXPECT_NE(nullptr, QuestTrophyItemOpen::create(trophy(5, 300, 0xFFFFFFFFU, 2)));
}

TEST_F(QuestTrophyBoxTest, ALongNameIsShrunkToThreeHundredPoints)
{
    engine::RefPtr<QuestTrophyItemOpen> pRow(
        QuestTrophyItemOpen::create(trophy(5, 300, 1, 2, std::string(40, 'W'))));
    auto* pName = pRow->getComponent()->findChildComponentByName<jqv::gui::Label>("labelTrophyName");
    const float width = pName->getContentSize().width;
    // Makes sure the name really is too wide; a name 600 wide would then get a scale of 0.5.
    ASSERT_GT(width, 300.0F);
    EXPECT_FLOAT_EQ(300.0F / width, pName->getScale());
}

TEST_F(QuestTrophyBoxTest, KindSeventeenFollowsKindFiveAndEachSortsByRarityThenItemID)
{
    engine::RefPtr<QuestTrophyBox> pBox(QuestTrophyBox::create(engine::Rect(0, 0, 720, 1104)));
    ASSERT_NE(nullptr, pBox.get());
    EXPECT_TRUE(pBox->getRows().empty());
    // The attributes are a set of bits, so only the exclusive one is tested.
    EXPECT_NE(0U, pBox->getAttributes() & jqv::gui::kWindowAttribute_Exclusive);

    // Six of the nine items remain: kind 4, rarity 3 and the count of 0 are dropped. Within a kind
    // the higher rarity comes first, then the higher item ID, so 300 precedes 120. The item with
    // rarity 0xFFFFFFFF comes after the one with rarity 0, as if it were -1. Kind 17 is first in
    // the input but follows kind 5 in the result.
    pBox->recvTrophyInfo({trophy(17, 900, 2, 1), trophy(5, 120, 2, 1), trophy(4, 50, 2, 1),
                          trophy(5, 300, 2, 1), trophy(5, 700, 0, 1), trophy(5, 800, 0xFFFFFFFFU, 1),
                          trophy(17, 10, 1, 1), trophy(5, 999, 3, 1), trophy(5, 400, 1, 0)});

    EXPECT_EQ((std::vector<std::pair<int, int>>{{5, 300}, {5, 120}, {5, 700}, {5, 800}, {17, 900}, {17, 10}}),
              order(*pBox));
}

TEST_F(QuestTrophyBoxTest, TheTitleShowsAtItsPlaceOnceItHasSlidIn)
{
    engine::RefPtr<QuestTrophyBox> pBox(QuestTrophyBox::create(engine::Rect(0, 0, 720, 1104)));
    jqv::gui::Image* pTitle = pBox->getTitle();
    // The resting place is read before the box goes on the stage, because the slide then moves the
    // title and has to end at this same x.
    const float x = pTitle->getPositionX();
    EXPECT_EQ(0, pTitle->getOpacity());
    addRoot()->addChildComponent(pBox.get());
    harness().runFor(0.3);
    EXPECT_NEAR(x, pTitle->getPositionX(), 0.01F);
    EXPECT_EQ(255, pTitle->getOpacity());
}

} // namespace
