/*
 * Checks a single trophy row: the frames chosen for its rarity, the cover shown in the recovery
 * state, and the refusal of an incomplete layout. Each test calls startTrophies itself, since the
 * last one needs a different layout in the package.
 */
#include "quest_gui/trophy/QuestTrophyItem.h"

#include "TrophyFixture.h"

#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Label.h"

#include <gtest/gtest.h>

namespace {

using jqv::QuestTrophyItem;

class QuestTrophyItemTest : public questgui::TrophyFixture {};

TEST_F(QuestTrophyItemTest, TheFramesFollowTheRarityAndKeepTheirPlaceInTheLayout)
{
    startTrophies();
    struct Case {
        unsigned rarity;
        float iconWidth;
        float frameWidth;
    };
    // The fixture's pictures are 10 wider for each step of rarity, from 80 for the icon frame and
    // 500 for the background, so a width tells which file was loaded. Rarity 0xFFFFFFFF uses the
    // frames of rarity 2.
    for (const Case& c :
         {Case{0, 80, 500}, Case{1, 90, 510}, Case{2, 100, 520}, Case{0xFFFFFFFFU, 100, 520}}) {
        engine::RefPtr<QuestTrophyItem> pRow(
            QuestTrophyItem::create(questgui::trophy(5, 300, c.rarity, 3), QuestTrophyItem::kViewState_List));
        ASSERT_NE(nullptr, pRow.get());
        auto* pIcon = pRow->getComponent()->findChildComponentByName<jqv::gui::Image>("imageIcon");
        auto* pFrame = pRow->getComponent()->findChildComponentByName<jqv::gui::Image>("imageFlame");
        EXPECT_FLOAT_EQ(c.iconWidth, pIcon->getContentSize().width) << c.rarity;
        EXPECT_FLOAT_EQ(c.frameWidth, pFrame->getContentSize().width) << c.rarity;
        EXPECT_EQ("Fang x 3",
                  pRow->getComponent()->findChildComponentByName<jqv::gui::Label>("labelName")->getText());
    }
}

TEST_F(QuestTrophyItemTest, OnlyTheRecoveryStateShowsTheCover)
{
    startTrophies();
    engine::RefPtr<QuestTrophyItem> pRow(
        QuestTrophyItem::create(questgui::trophy(5, 300, 1, 2), QuestTrophyItem::kViewState_List));
    auto* pCover = pRow->getComponent()->findChildComponentByName<jqv::gui::Group>("groupRevocationCover");
    EXPECT_FALSE(pCover->isVisible());

    pRow->setViewState(QuestTrophyItem::kViewState_Recovery);
    EXPECT_TRUE(pCover->isVisible());
    // Going back to the list state checks that the cover is also taken away, not only added.
    pRow->setViewState(QuestTrophyItem::kViewState_List);
    EXPECT_FALSE(pCover->isVisible());
}

TEST_F(QuestTrophyItemTest, AMissingPartMakesNoRow)
{
    // This layout replaces the default one at the same path and holds only two of its parts, so
    // create() has to return null and not a half-built row.
    startTrophies(
        {{QuestTrophyItem::kLayoutPath,
          questgui::layout(questgui::root({questgui::image("imageIcon"), questgui::label("labelName")}))}});
    EXPECT_EQ(nullptr,
              QuestTrophyItem::create(questgui::trophy(5, 300, 1, 2), QuestTrophyItem::kViewState_List));
}

} // namespace
