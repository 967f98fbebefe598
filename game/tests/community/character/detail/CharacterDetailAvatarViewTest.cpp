/*
 * Feeds a character's data to the avatar view and reads back its labels and job icon.
 * visitDetail() only stores the data, and refresh() writes it to the components, so each test
 * calls them in that order. Fields without a usable value keep what the layout gave them.
 */
#include "DetailFixture.h"

#include "community/character/detail/CharacterDetailEquipmentIcon.h"
#include "community/character/detail/CharacterDetailProfileComment.h"
#include "community_model/CommunityCharInfo.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "network/hostentry/HostEntry.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using jqv::CharacterDetailAvatarView;

class CharacterDetailAvatarViewTest : public chardetailtest::DetailFixture {
protected:
    // The world entries are shared by the whole process and would otherwise reach the next test.
    ~CharacterDetailAvatarViewTest() override { jqv::HostEntry::clear(); }

    // Starts the fixture with the layouts as they are now, so a test has to change m_layouts
    // before calling this. The result is null if the view can't be made, and then nothing is
    // attached.
    std::shared_ptr<CharacterDetailAvatarView> createView()
    {
        startDetail();
        std::shared_ptr<CharacterDetailAvatarView> pView = CharacterDetailAvatarView::create(true);
        if (pView) {
            m_pParent->addChildComponent(pView->getRoot().get());
        }
        return pView;
    }

    static std::string text(const CharacterDetailAvatarView& view, const std::string& name)
    {
        return rankingtest::RankingFixture::text(view.getRoot().get(), name);
    }

    static std::string jobIcon(const CharacterDetailAvatarView& view)
    {
        return view.getRoot()->findChildComponentByName<jqv::gui::Image>("job_icon")->getResourcePath();
    }

    // A second character that differs from the own one in every value checked. Its clan name is
    // set so that a test can tell it is not shown.
    static jqv::CommunityCharInfo otherRecord()
    {
        jqv::CommunityCharInfo other;
        other.m_bodyInfo.m_cuid = chardetailtest::kOtherCUID;
        other.m_bodyInfo.m_name = "Other";
        other.m_bodyInfo.m_level = 30;
        other.m_bodyInfo.m_jobID = 3;
        other.m_bodyInfo.m_hunterRank = 4;
        other.m_bodyInfo.m_hunterID = jqv::HunterID(2, 5);
        other.m_bodyExtra.m_clanName = "Clan of the record";
        return other;
    }
};

TEST_F(CharacterDetailAvatarViewTest, TheLabelsShowTheVisitAfterTheRefreshAndTheClanKeepsItsText)
{
    std::shared_ptr<CharacterDetailAvatarView> pView = createView();
    ASSERT_TRUE(pView);
    const jqv::ICharacterDetailVisitor::CharacterUpdateInfo own = ownUpdate();
    pView->visitDetail(own);
    // Still the text of the layout: the visit alone changes no label.
    EXPECT_EQ(text(*pView, "char_name"), "-");
    pView->refresh();
    EXPECT_EQ(text(*pView, "char_name"), "Own");
    EXPECT_EQ(text(*pView, "char_level"), "12");
    EXPECT_EQ(text(*pView, "hunter_rank"), "7");
    EXPECT_EQ(text(*pView, "player_code"), own.hunterID.toStringPlayerCode());
    EXPECT_EQ(jobIcon(*pView), "gui/common_base/icon/icon_job/jobicon002.png");

    pView->visitDetail(otherRecord());
    pView->refresh();
    EXPECT_EQ(text(*pView, "char_name"), "Other");
    EXPECT_EQ(text(*pView, "char_level"), "30");
    EXPECT_EQ(text(*pView, "hunter_rank"), "4");
    EXPECT_EQ(text(*pView, "player_code"), jqv::HunterID(2, 5).toStringPlayerCode());
    // The job number is padded to three digits in the file name, so job 3 gives jobicon003.
    EXPECT_EQ(jobIcon(*pView), "gui/common_base/icon/icon_job/jobicon003.png");
    // The record names a clan, yet the label keeps the text of the layout.
    EXPECT_EQ(text(*pView, "clan_name"), "clan");
    EXPECT_EQ(pView->getEquipmentIconView()->getTargetCUID(), chardetailtest::kOtherCUID);
}

TEST_F(CharacterDetailAvatarViewTest, LevelZeroAndNoJobLeaveTheirLabelAndIcon)
{
    std::shared_ptr<CharacterDetailAvatarView> pView = createView();
    ASSERT_TRUE(pView);
    jqv::CommunityCharInfo other = otherRecord();
    other.m_bodyInfo.m_level = 0;
    other.m_bodyInfo.m_jobID = CharacterDetailAvatarView::kNoJob;
    pView->visitDetail(other);
    pView->refresh();
    // Both are what the layout holds: level 0 writes no "0", and kNoJob builds no icon path.
    EXPECT_EQ(text(*pView, "char_level"), "lv");
    EXPECT_EQ(jobIcon(*pView), "gui/community/test/frame.png");
}

TEST_F(CharacterDetailAvatarViewTest, TheWorldNameIsShownForTheOwnCharacterOnly)
{
    // The second argument picks the entry called w1, whose title is what the label shows.
    ASSERT_TRUE(
        jqv::HostEntry::loadHostEntryFromText(R"({"world":[{"name":"w1","title":"World One"}]})", "w1"));
    std::shared_ptr<CharacterDetailAvatarView> pView = createView();
    ASSERT_TRUE(pView);
    pView->visitDetail(ownUpdate());
    pView->refresh();
    EXPECT_EQ(text(*pView, "world_name"), "World One");
    pView->visitDetail(otherRecord());
    pView->refresh();
    // The label held "World One" a moment ago, so it must be emptied for another character and not
    // just left alone.
    EXPECT_EQ(text(*pView, "world_name"), "");
}

TEST_F(CharacterDetailAvatarViewTest, WithoutItsProfileCommentTheViewGoesOn)
{
    // This layout has only the equipment group and the name label. Every call below has to get by
    // without the profile comment and the other labels, and the name must still be written.
    m_layouts[CharacterDetailAvatarView::kLayoutPath] = chardetailtest::layouts::script(
        chardetailtest::layouts::root({chardetailtest::layouts::part("kGUI_Group", "EquipmentIconContent"),
                                       chardetailtest::layouts::label("char_name")},
                                      400, 1100));
    std::shared_ptr<CharacterDetailAvatarView> pView = createView();
    ASSERT_TRUE(pView);
    EXPECT_FALSE(pView->getProfileComment());
    pView->visitDetail(ownUpdate());
    pView->setVisibleProfileComment(true);
    pView->refresh();
    pView->startAnimation();
    EXPECT_EQ(text(*pView, "char_name"), "Own");
}

TEST_F(CharacterDetailAvatarViewTest, AMissingLayoutMakesNoView)
{
    // Removed before createView(), which starts the fixture with what is left.
    m_layouts.erase(CharacterDetailAvatarView::kLayoutPath);
    EXPECT_FALSE(createView());
}

} // namespace
