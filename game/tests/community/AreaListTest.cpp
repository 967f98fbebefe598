/*
 * Checks the community board's list of characters in the player's area, from the web request to
 * the rows and the reports the board receives. Characters are placed in the shared
 * CharacterManager, because the list takes the area from the player's own character and the nearby
 * filter works on the positions there. The list asks once when it is created and reports through a
 * callback on a later frame. Each filter choice rebuilds the rows from the answer already held and
 * reports again. A last test covers the record store on its own.
 */
#include "../character/FieldCharacterFixture.h"
#include "CommunityBoardFixture.h"

#include "base/object/CCCapsule.h"
#include "character/CharacterManager.h"
#include "community/AreaList.h"
#include "community/AreaRecord.h"
#include "gui/Button.h"
#include "gui/DropDownList.h"
#include "gui/ScrollArea.h"
#include "hud/port/CommunityJoinCloseInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using charactertest::TestCharacter;
using communitytest::answered;
using communitytest::CommunityBoardFixture;
using communitytest::kOwnCUID;
using communitytest::record;
using communitytest::Report;
using jqv::AreaList;
using jqv::character::CharacterManager;

// Both ids need more than 32 bits. If one were cut to 32 bits on its way through the JSON, the
// rows or the popup, kNear would turn into 1 and no longer match.
constexpr std::uint64_t kNear = 0x0000000800000001ull;
constexpr std::uint64_t kFar = 0x0000000800000002ull;
constexpr std::uint64_t kArea = 77;

std::string areaAnswer(const std::vector<std::string>& bases)
{
    std::string body;
    for (const std::string& base : bases) {
        // The comma goes before each record but the first, since the text is empty only then. An
        // empty list gives a valid answer with an empty body array.
        body += body.empty() ? "" : ",";
        body.append(R"({"base":)").append(base).append("}");
    }
    return R"({"body":[)" + body + "]}";
}

class AreaListTest : public CommunityBoardFixture {
protected:
    void SetUp() override
    {
        startViews();
        manager().initialize();
        manager().setToAddNode(manager().createCharactersNode().get());
    }

    // Releases the list before dropping the reference, and copes with a test that never made one.
    // The manager is a singleton shared by the tests, so its characters and its node are cleared
    // here and do not reach the next test.
    void TearDown() override
    {
        if (m_pList) {
            m_pList->releaseAreaList();
        }
        m_pList.reset();
        manager().terminate();
        manager().setToAddNode(nullptr);
    }

    static CharacterManager& manager() { return CharacterManager::getInstance(); }

    // The player stands at 0 with the others at 100 and 900, one inside and one outside the range
    // of the nearby filter. The area id is set only on the player, the character the list reads it
    // from.
    void placeOwnCharacter()
    {
        add(jqv::character::Type::SelfPlayer, kOwnCUID, 0.0f)->setAreaUID(kArea);
        add(jqv::character::Type::Player, kNear, 100.0f);
        add(jqv::character::Type::Player, kFar, 900.0f);
    }

    TestCharacter* add(jqv::character::Type type, std::uint64_t cuid, float x)
    {
        TestCharacter* pCharacter = TestCharacter::create(type, cuid);
        manager().addCharacter(pCharacter, 10, -1);
        pCharacter->setPosition(engine::Vec2(x, 0.0f));
        return pCharacter;
    }

    // The answer is registered before the list is created, because creating it starts the request.
    // Setting the callback afterwards is early enough, as the report comes on a later frame. Null
    // means that creation failed or that no report arrived in time, and in the second case m_pList
    // stays set for TearDown to release.
    AreaList* open(const std::string& body, int status = 200)
    {
        m_web.answer("/api/area/char_list", answered(status, body));
        m_pList = AreaList::create(m_pStage, container());
        if (!m_pList) {
            return nullptr;
        }
        m_pList->setCallback(m_pSink.get(), &communitytest::ReportSink::onUpdate);
        return runUntil([this] { return !m_pSink->reports.empty(); }) ? m_pList.get() : nullptr;
    }

    std::vector<std::uint64_t> rows() const
    {
        std::vector<std::uint64_t> ids;
        for (const auto& pRow : m_pList->getRows()) {
            ids.push_back(pRow->getInfo()->getCUIDto64());
        }
        return ids;
    }

    std::string filterLabel() const
    {
        auto* pButton = m_pList->getRoot()->findChildComponentByName<jqv::gui::Button>("btnFilter");
        // The marker text keeps a missing button or label apart from a label that is merely empty.
        return pButton && pButton->getNormalLabel() ? pButton->getNormalLabel()->getText() : "<none>";
    }

    engine::RefPtr<AreaList> m_pList;
};

TEST_F(AreaListTest, AsksForTheOwnAreaAndListsEveryoneButTheOwnCharacterByPower)
{
    placeOwnCharacter();
    // The own record has the highest power, 999, so it would be the first row if it were not left
    // out. The other two arrive as 300 and 500 and are listed with 500 first.
    ASSERT_TRUE(open(areaAnswer({record(kNear, 300), record(kOwnCUID, 999), record(kFar, 500)})));
    const auto requests = m_web.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].target, "/api/area/char_list?areauid=" + std::to_string(kArea) +
                                      "&requester_cuid=" + std::to_string(kOwnCUID));
    EXPECT_EQ(rows(), (std::vector<std::uint64_t>{kFar, kNear}));
    // The second value is the number of rows and the third the HTTP status. Reports caused by a
    // filter choice, as in the next test, carry status 0 and false in the fourth place instead.
    EXPECT_EQ(m_pSink->reports, (std::vector<Report>{{4, 2, 200, true, 0}}));
    EXPECT_EQ(text(m_pList->getRows()[0]->getGUIRoot(), "labelOverallPower"), "500");
    EXPECT_TRUE(m_pList->getScrollArea()->isVisible());
}

TEST_F(AreaListTest, TheNearbyFilterKeepsTheCharactersInRangeAndEveryChoiceRebuildsAndReports)
{
    placeOwnCharacter();
    ASSERT_TRUE(open(areaAnswer({record(kNear, 300), record(kFar, 500)})));
    m_pList->callBackBtnFilter(nullptr, nullptr);
    jqv::gui::DropDownList* pDropDown = m_pList->getDropDownList();
    ASSERT_NE(pDropDown, nullptr);
    ASSERT_EQ(pDropDown->getEntries().size(), 2u);
    EXPECT_EQ(pDropDown->getEntries()[0].text, "Everyone");
    EXPECT_EQ(pDropDown->getEntries()[1].text, "Nearby");
    m_pList->callBackBtnFilter(nullptr, nullptr);
    EXPECT_EQ(m_pList->getDropDownList(), pDropDown) << "made once";

    // Drops the report of the opening, so that only those of the three choices below are counted.
    m_pSink->reports.clear();
    m_pList->callbackSelectDropDownListFilter("Nearby");
    EXPECT_EQ(m_pList->getFilterIndex(), AreaList::kFilter_Limit);
    EXPECT_EQ(rows(), (std::vector<std::uint64_t>{kNear}));
    EXPECT_EQ(filterLabel(), "Showing nearby");
    // Choosing the same entry again and choosing an unknown one both leave the filter as it is,
    // yet each still rebuilds and reports. That makes three equal reports with one row each.
    m_pList->callbackSelectDropDownListFilter("Nearby");
    m_pList->callbackSelectDropDownListFilter("something else");
    EXPECT_EQ(m_pList->getFilterIndex(), AreaList::kFilter_Limit) << "an unknown entry keeps the filter";
    EXPECT_EQ(m_pSink->reports, (std::vector<Report>(3, Report{4, 1, 0, false, 1})));

    // Moving the character does not touch the list by itself. The next choice measures the
    // distance anew, finds 2000 out of range and leaves no rows, which also hides the scroll area.
    manager().getCharacter(kNear)->setPosition(engine::Vec2(2000.0f, 0.0f));
    m_pList->callbackSelectDropDownListFilter("Nearby");
    EXPECT_TRUE(rows().empty());
    EXPECT_FALSE(m_pList->getScrollArea()->isVisible());
    EXPECT_EQ(m_pSink->reports.back(), (Report{4, 0, 0, false, 1}));
}

TEST_F(AreaListTest, OnlyStatus200IsAListAndAnyOtherStatusShowsNoRows)
{
    placeOwnCharacter();
    // The body is a good list with one record, so the missing row can only come from the status
    // 201. The report still passes that status on.
    ASSERT_TRUE(open(areaAnswer({record(kNear, 300)}), 201));
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(m_pSink->reports, (std::vector<Report>{{4, 0, 201, true, 0}}));
}

TEST_F(AreaListTest, WithoutTheOwnCharacterOnTheFieldNothingIsAskedAndTheBoardHearsOfAFailedList)
{
    // The list is made here without the open helper, which would run frames until a report arrives
    // and hide that none is sent during creation.
    m_pList = AreaList::create(m_pStage, container());
    ASSERT_TRUE(m_pList);
    m_pList->setCallback(m_pSink.get(), &communitytest::ReportSink::onUpdate);
    EXPECT_TRUE(m_pSink->reports.empty()) << "reported on the next frame, not from inside the creation";
    harness().step(2);
    EXPECT_EQ(m_pSink->reports, (std::vector<Report>{{4, 0, AreaList::kStatusNoFieldCharacter, true, 0}}));
    EXPECT_EQ(m_web.requestCount(), 0u);
}

TEST_F(AreaListTest, ARowTapBeforeAnyAnswerDoesNothingAndAClosedPopupUpdatesTheFavouriteMark)
{
    placeOwnCharacter();
    m_web.answer("/api/area/char_list", answered(200, areaAnswer({record(kNear, 300)})));
    m_pList = AreaList::create(m_pStage, container());
    ASSERT_TRUE(m_pList);
    // The tap and the closed popup both come before there are any records to act on. The popup's
    // favourite flag is not kept for later, so the mark is still hidden once the answer is in.
    m_pList->callbackItemSelect(jqv::cc_make_capsule(std::to_string(kNear)));
    m_pList->callbackCommunityJoinClose(jqv::CommunityJoinCloseInfo::create(kNear, false, true, true));
    m_pList->setCallback(m_pSink.get(), &communitytest::ReportSink::onUpdate);
    ASSERT_TRUE(runUntil([this] { return !m_pSink->reports.empty(); }));
    const jqv::gui::Component* pRow = m_pList->getRows().at(0)->getGUIRoot();
    EXPECT_FALSE(visible(pRow, "imageFavorite"));
    // The same information as before now finds its record, and both the visible row and the stored
    // record have to change.
    m_pList->callbackCommunityJoinClose(jqv::CommunityJoinCloseInfo::create(kNear, false, true, true));
    EXPECT_TRUE(visible(pRow, "imageFavorite"));
    EXPECT_TRUE(m_pList->getAreaInfo()->getBodyInfoOne(kNear)->getIsFavorite());
}

TEST(AreaInfo, AppendsTheRecordsOfAnArrayBodyAndIgnoresAnyOtherBody)
{
    jqv::Areaweb::AreaInfo info;
    std::string error;
    info.updateInfo(json11::Json::parse(areaAnswer({record(1, 10), record(2, 20)}), error));
    // Here the body is a single object instead of an array, so its record 3 must not be taken in.
    info.updateInfo(json11::Json::parse(R"({"body":{"base":{"cuid":"3"}}})", error));
    // Records are appended without removing duplicates: 2 from the first answer and 1 from this
    // one make 3. A lookup of id 2 finds the earlier record, with power 20 and not 30.
    info.updateInfo(json11::Json::parse(areaAnswer({record(2, 30)}), error));
    ASSERT_EQ(info.getBody().size(), 3u);
    EXPECT_EQ(info.getBodyInfoOne(2)->getOverallPower(), 20) << "the first record of an id";
    EXPECT_EQ(info.getBodyInfoOne(3), nullptr);
    info.clear();
    EXPECT_TRUE(info.getBody().empty());
}

} // namespace
