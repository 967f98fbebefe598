/*
 * Checks a single friend row and the friend data behind it. friendOf() turns a JSON element into
 * friend info as seen from the own world, param() wraps it with a rank and a tap callback, and
 * row() builds the record and puts it on the stage. The tests read the result back from the named
 * parts of the layout, and several call updateinfo() on the same record to show that nothing of
 * the previous friend remains. The last test feeds the friend info directly, without any view.
 */
#include "PlatformFriendFixture.h"

#include "base/json11/Json.h"
#include "community/platformfriend/gui/PlatformFriendInfo.h"
#include "community/platformfriend/gui/PlatformFriendRecord.h"
#include "gui/Button.h"
#include "gui/FaceIcon.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Label.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using communitytest::inGameFriend;
using communitytest::PlatformFriendFixture;
using jqv::PlatformFriendInfo;
using jqv::PlatformFriendRecord;
using jqv::PlatformFriendRecordCreateParam;

constexpr int kRecordOwnWorld = 3;

// Builds a friend and applies one element of a web answer to it. An element of "{}" carries no
// character, which gives a friend who is not registered.
std::shared_ptr<PlatformFriendInfo> friendOf(const std::string& nickName, const std::string& element)
{
    auto pInfo = std::make_shared<PlatformFriendInfo>(nickName, "OID-" + nickName);
    std::string error;
    pInfo->update(kRecordOwnWorld, json11::Json::parse(element, error));
    return pInfo;
}

// Element of a friend on the own world with power 500; tests vary only the id and the favourite
// mark.
std::string inGame(std::uint64_t cuid, bool favorite = false)
{
    return inGameFriend("x", true, kRecordOwnWorld, cuid, 500, favorite);
}

class PlatformFriendRecordTest : public PlatformFriendFixture {
protected:
    void SetUp() override { startPlatformViews(); }

    // Creates a record and keeps it in m_pRecord, replacing the one before. It joins the stage
    // only if creation succeeded, and the caller has to check for null.
    PlatformFriendRecord* row(const std::shared_ptr<PlatformFriendInfo>& pInfo, std::uint32_t rank)
    {
        m_pRecord = PlatformFriendRecord::create(param(pInfo, rank));
        if (m_pRecord) {
            m_pStage->addChildComponent(m_pRecord.get());
        }
        return m_pRecord.get();
    }

    // The callback stores each tapped id in m_tapped through the fixture pointer, so a record made
    // from this must not be tapped after the fixture is gone.
    PlatformFriendRecordCreateParam param(const std::shared_ptr<PlatformFriendInfo>& pInfo,
                                          std::uint32_t rank)
    {
        return PlatformFriendRecordCreateParam(
            pInfo, jqv::platform_friend::kListViewState_All,
            [this](const std::uint64_t& cuid) { m_tapped.push_back(cuid); }, rank);
    }

    // Returns the image path only if the normal and the highlighted state agree. The marker text
    // otherwise returned equals no path, so a row that changes just one of the two fails the
    // comparison.
    std::string background() const
    {
        auto* pButton = m_pRecord->getRoot()->findChildComponentByName<jqv::gui::Button>("btnBG");
        auto* pImage = dynamic_cast<jqv::gui::Image*>(pButton->getNormalComponent());
        auto* pHighlighted = dynamic_cast<jqv::gui::Image*>(pButton->getHighlightedComponent());
        return pImage->getResourcePath() == pHighlighted->getResourcePath()
                   ? pImage->getResourcePath()
                   : "<normal and highlighted differ>";
    }

    // A hidden icon may still hold the path of an earlier rank, so visibility is checked before
    // the path.
    std::string rankIcon() const
    {
        auto* pImage = m_pRecord->getRoot()->findChildComponentByName<jqv::gui::Image>("imageRank");
        return pImage->isVisible() ? pImage->getResourcePath() : "<hidden>";
    }

    // Null unless the group has exactly one child and that child is a face icon, so a second icon
    // added to a reused row would show up as a failure too.
    jqv::gui::FaceIcon* faceIcon() const
    {
        const auto* pGroup = m_pRecord->getRoot()->findChildComponentByName("groupIcon");
        const auto* pChildren = pGroup->getChildComponents();
        return pChildren && pChildren->size() == 1
                   ? dynamic_cast<jqv::gui::FaceIcon*>(pChildren->front().get())
                   : nullptr;
    }

    engine::RefPtr<PlatformFriendRecord> m_pRecord;
    std::vector<std::uint64_t> m_tapped;
};

TEST_F(PlatformFriendRecordTest, TheRowShowsRankMarksStatusAndTheReasonAFriendDoesNotPlayHere)
{
    struct Case {
        const char* what;
        std::string element;
        std::uint32_t rank;
        const char* background;
        const char* icon;
        const char* rankGroup;
        const char* name;
        bool playing;
        const char* message;
    };
    // The friend on another world is passed rank 1 and power 900 on purpose: neither may bring
    // back the rank marks. Ranks 1 to 3 have images of their own, and from rank 4 on only the
    // number is shown.
    const Case cases[] = {
        {"rank 1", inGame(11), 1, "gui/community/community01_rank1base.png",
         "gui/community/community01_rank1icon.png", "1", "C11(Nick)", true, ""},
        {"rank 2", inGame(12), 2, "gui/community/community01_rank2base.png",
         "gui/community/community01_rank2icon.png", "2", "C12(Nick)", true, ""},
        {"rank 3", inGame(13), 3, "gui/community/community01_rank3base.png",
         "gui/community/community01_rank3icon.png", "3", "C13(Nick)", true, ""},
        {"rank 4", inGame(14), 4, "gui/community/community01_normal.png", "<hidden>", "4", "C14(Nick)", true,
         ""},
        {"another world", inGameFriend("x", true, 9, 15, 900), 1, "gui/community/community01_normal.png",
         "<hidden>", "<hidden>", "Nick", false, "Plays on world 9"},
        {"not registered", "{}", 0, "gui/community/community01_normal.png", "<hidden>", "<hidden>", "Nick",
         false, "Not playing yet"},
    };
    for (const Case& c : cases) {
        // Each case builds a new record, so no case depends on what the one before has left
        // behind.
        ASSERT_TRUE(row(friendOf("Nick", c.element), c.rank)) << c.what;
        EXPECT_EQ(background(), c.background) << c.what;
        EXPECT_EQ(rankIcon(), c.icon) << c.what;
        EXPECT_EQ(visible(m_pRecord->getRoot(), "groupRank") ? text(m_pRecord->getRoot(), "labelRank")
                                                             : "<hidden>",
                  c.rankGroup)
            << c.what;
        EXPECT_EQ(text(m_pRecord->getRoot(), "labelName"), c.name) << c.what;
        EXPECT_EQ(visible(m_pRecord->getRoot(), "groupPlayerStatus"), c.playing) << c.what;
        EXPECT_EQ(visible(m_pRecord->getRoot(), "groupNoPlayPlayerStatus"), !c.playing) << c.what;
        if (c.playing) {
            EXPECT_EQ(text(m_pRecord->getRoot(), "labelOverallPower"), "500") << c.what;
            EXPECT_EQ(text(m_pRecord->getRoot(), "labelJobLevel"), "12") << c.what;
        } else {
            EXPECT_EQ(text(m_pRecord->getRoot(), "labelNoPlayPlayerMessage"), c.message) << c.what;
        }
        // The tap callback must pass on the id of the row's own character. For a friend who does
        // not play here the list of taps has to stay empty.
        m_pRecord->onTapRecord(nullptr, nullptr);
        EXPECT_EQ(m_tapped,
                  c.playing ? std::vector<std::uint64_t>{m_pRecord->getCUID()} : std::vector<std::uint64_t>{})
            << c.what << ": only a friend in game answers a tap";
        // Taps are collected across the cases, so they are cleared here or the next comparison
        // would also see this one.
        m_tapped.clear();
        // row() overwrites the only reference the test holds, so the record leaves the stage first
        // and rows do not pile up there.
        m_pRecord->removeFromParent();
    }
}

TEST_F(PlatformFriendRecordTest, AFriendWithoutACharacterShowsTheSharedDefaultAppearance)
{
    ASSERT_TRUE(row(friendOf("Nick", "{}"), 0));
    jqv::gui::FaceIcon* pIcon = faceIcon();
    ASSERT_NE(pIcon, nullptr);
    const jqv::ShapeInfo& shape = pIcon->getShapeInfo();
    EXPECT_EQ(shape.getSex().getID(), 0);
    EXPECT_EQ(shape.getHairColor().getID(), 251);
    EXPECT_EQ(shape.getSkinColor().getID(), 251);
    EXPECT_EQ(shape.getMotionObject().getID(), 251);
    EXPECT_EQ(shape.getSites().size(), jqv::ShapeInfo::kSiteCount);

    // The same record now gets a friend with a character. The icon must be kept and only its shape
    // replaced, which the pointer comparison proves.
    m_pRecord->updateinfo(param(friendOf("Nick", inGame(21)), 1));
    EXPECT_EQ(faceIcon(), pIcon) << "one icon per row";
    EXPECT_EQ(pIcon->getShapeInfo().getHairColor().getID(), 4) << "the character's own appearance";
}

TEST_F(PlatformFriendRecordTest, ANameWiderThanTheRowIsShrunkToFitAndANarrowOneKeepsItsScale)
{
    ASSERT_TRUE(row(friendOf(std::string(80, 'W'), "{}"), 0));
    auto* pName = m_pRecord->getRoot()->findChildComponentByName<jqv::gui::Label>("labelName");
    // The content size does not include the scale, so scale times width is the width on screen. A
    // name twice as wide as the limit would get scale 0.5.
    const float width = pName->getContentSize().width;
    ASSERT_GT(width, PlatformFriendRecord::kNameWidthMax);
    EXPECT_FLOAT_EQ(pName->getScale() * width, PlatformFriendRecord::kNameWidthMax);

    // A short name leaves no reason to shrink, so the scale set for the long name must be undone
    // explicitly; otherwise "Al" would stay small.
    m_pRecord->updateinfo(param(friendOf("Al", "{}"), 0));
    ASSERT_LT(pName->getContentSize().width, PlatformFriendRecord::kNameWidthMax);
    EXPECT_FLOAT_EQ(pName->getScale(), 1.0f) << "a reused row starts again from scale 1";
}

TEST_F(PlatformFriendRecordTest, AReusedRowHidesTheMarksThePreviousFriendShowed)
{
    ASSERT_TRUE(row(friendOf("Nick", inGame(31, true)), 1));
    EXPECT_TRUE(visible(m_pRecord->getRoot(), "imageFavorite"));
    ASSERT_EQ(rankIcon(), "gui/community/community01_rank1icon.png");

    // Starts the entry action and then refills the row without a step in between. updateinfo()
    // itself therefore has to bring back full opacity, as no time passes in which the action could
    // finish.
    m_pRecord->setRecordAction(0.0f);
    // The new friend has no character and rank 0, so each mark set by the first friend must be
    // cleared: favourite, rank icon, rank group, player status and background.
    m_pRecord->updateinfo(param(friendOf("Other", "{}"), 0));
    EXPECT_EQ(m_pRecord->getRoot()->getOpacity(), 255) << "a row staged in before is shown at once";
    EXPECT_FALSE(visible(m_pRecord->getRoot(), "imageFavorite"));
    EXPECT_EQ(rankIcon(), "<hidden>");
    EXPECT_FALSE(visible(m_pRecord->getRoot(), "groupRank"));
    EXPECT_FALSE(visible(m_pRecord->getRoot(), "groupPlayerStatus"));
    EXPECT_EQ(background(), "gui/community/community01_normal.png");
    EXPECT_EQ(text(m_pRecord->getRoot(), "labelName"), "Other");
    EXPECT_EQ(m_pRecord->getCUID(), 0u);
}

// Starts the views only inside createWithout(), after the row layout has been replaced by one
// lacking the given parts. The tests use the returned pointer just to see whether a record was
// made.
class PlatformFriendRecordLayoutTest : public PlatformFriendFixture {
protected:
    PlatformFriendRecord* createWithout(const std::vector<std::string>& parts)
    {
        m_layouts[PlatformFriendRecord::kLayoutPath] = communitytest::layouts::platformFriendRow(parts);
        startPlatformViews();
        auto pInfo = std::make_shared<PlatformFriendInfo>("Nick", "OID");
        return PlatformFriendRecord::create(
            PlatformFriendRecordCreateParam(pInfo, jqv::platform_friend::kListViewState_All, nullptr, 1));
    }
};

TEST_F(PlatformFriendRecordLayoutTest, ARowLayoutWithoutARequiredPartIsNotCreated)
{
    EXPECT_EQ(createWithout({"labelNoPlayPlayerMessage"}), nullptr);
}

TEST_F(PlatformFriendRecordLayoutTest, TheRankPartsMayBeMissing)
{
    // Unlike the message label above, the three rank parts are optional, so the record must cope
    // with not finding them.
    EXPECT_NE(createWithout({"imageRank", "groupRank", "labelRank"}), nullptr);
}

TEST(PlatformFriendInfoTest, TheCharacterIsReadFromTheAnswerAndMissingPartsKeepTheFields)
{
    PlatformFriendInfo info("Nick", "OID");
    std::string error;
    // Most values here are awkward on purpose: numbers stand in for booleans, the id is text with
    // trailing letters, the job id is unknown and the power is negative. Read as unsigned 32 bits,
    // -1 becomes 4294967295.
    info.update(
        2, json11::Json::parse(R"({"extra":{"registered":1,"world":2},"base":{"cuid":"12ab","name":"Cara",
        "jobid":77777,"joblevel":9,"overallpower":-1,"favorite":1}})",
                               error));
    EXPECT_TRUE(info.isInGameChara());
    EXPECT_EQ(info.getCUID(), 12u) << "digits up to the first other character";
    EXPECT_EQ(info.getCharName(), "Cara(Nick)");
    EXPECT_EQ(info.getInGameCharName(), "Cara");
    EXPECT_EQ(info.getLevel(), 9);
    EXPECT_EQ(info.getOverallPower(), 0xffffffffu) << "the power is read as the server's unsigned 32 bits";
    EXPECT_TRUE(info.isFavoriteFriend());
    EXPECT_EQ(info.getJobName(), "") << "an unknown job keeps the name it had";

    // The second update keeps what belongs to the absent "extra" part: world 2 stays, and compared
    // with own world 5 it no longer matches. The "base" part is present, so its missing cuid is
    // reset to 0. Although the name is now Cora, the friend is not in game here and shows only the
    // nickname.
    info.update(5, json11::Json::parse(R"({"base":{"name":"Cora"}})", error));
    EXPECT_TRUE(info.isRegistered()) << "no \"extra\": registration and world stay";
    EXPECT_FALSE(info.isWorldNumber()) << "the own world now differs";
    EXPECT_FALSE(info.isInGameChara());
    EXPECT_EQ(info.getCharName(), "Nick");
    EXPECT_EQ(info.getCUID(), 0u) << "a missing cuid reads as 0";
    // Addresses are compared, not values: a friend who is not in game refers to the one shared
    // default shape instead of a copy.
    EXPECT_EQ(&info.getShapeInfo(), &PlatformFriendInfo::defaultShapeInfo());
}

} // namespace
