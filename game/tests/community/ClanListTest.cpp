/*
 * Checks the clan list at three levels: the record filled from parsed JSON, the manager that takes
 * the member request, and the view that ranks a record and reports to its callback. Since the
 * member request gets no answer, the view's success and failure handlers are called by hand with a
 * record built from member and parsed. SetUp starts the views before the manager, and TearDown
 * terminates the manager before the fixture's destructor removes the stage.
 */
#include "CommunityBoardFixture.h"

#include "base/utility/CoreJsonUtility.h"
#include "community/ClanList.h"
#include "community/ClanListItem.h"
#include "community_model/clan/ClanManager.h"
#include "community_model/clan/ClanMemberInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using communitytest::CommunityBoardFixture;
using jqv::ClanList;
using jqv::ClanManager;
using jqv::ClanMemberInfo;
using jqv::CommunityBoard;

// A parse error is recorded with EXPECT, so the test goes on with whatever the value then holds.
tavol::JSON::Value parsed(const std::string& text)
{
    tavol::JSON::Value value;
    EXPECT_TRUE(jqv::json::parse(value, text)) << text;
    return value;
}

// The cuid is written as a quoted string and the power as a number; member(2, 20) gives cuid "2",
// name M2 and power 20.
std::string member(std::uint64_t cuid, int power)
{
    return R"({"unique":{"titleid":5},"base":{"cuid":")" + std::to_string(cuid) + R"(","name":"M)" +
           std::to_string(cuid) + R"(","jobid":2,"joblevel":9,"overallpower":)" + std::to_string(power) +
           R"(,"quest":[]}})";
}

class ClanListTest : public CommunityBoardFixture {
protected:
    void SetUp() override
    {
        startViews();
        ClanManager::getInstance()->initialize();
    }

    // The manager test has already terminated the manager itself, so this call has to cope with
    // being the second one.
    void TearDown() override { ClanManager::getInstance()->terminate(); }
};

TEST_F(ClanListTest, TheMemberRecordReadsOnlyWellTypedKeysAndReplacesTheMembersOnlyByAnArray)
{
    engine::RefPtr<ClanMemberInfo> pInfo(ClanMemberInfo::create());
    EXPECT_EQ(pInfo->getMemberCount(), 0);
    EXPECT_EQ(pInfo->getMemberList(), nullptr);

    pInfo->updateClanMemberInfoHeader(parsed(R"({"result":3,"cuid":"18446744073709551615"})"));
    // Both keys have the wrong type here, a string result and a numeric cuid, so neither may
    // replace the values read before. The earlier cuid is the largest 64-bit value, which a signed
    // or floating-point detour would spoil.
    pInfo->updateClanMemberInfoHeader(parsed(R"({"result":"x","cuid":7})"));
    ASSERT_NE(pInfo->getClanMemberInfoHeader(), nullptr);
    EXPECT_EQ(pInfo->getClanMemberInfoHeader()->getResult(), 3);
    EXPECT_EQ(pInfo->getClanMemberInfoHeader()->getCUID(), 18446744073709551615ull);

    pInfo->updateClanMemberInfoOwner(parsed(R"({"cuid":"9","name":"Ann","clan_name":"Owls"})"));
    EXPECT_EQ(pInfo->getClanMemberInfoOwner()->getClanName(), "Owls");

    pInfo->updateClanMemberInfoList(
        parsed(R"({"header":{"listmax":30},"body":[)" + member(1, 10) + "," + member(2, 20) + "]}"));
    EXPECT_EQ(pInfo->getMemberCount(), 2);
    ASSERT_NE(pInfo->getClanMemberInfoOne("2"), nullptr);
    // The title id comes from the "unique" part of the row, the other values from its "base" part.
    EXPECT_EQ(pInfo->getClanMemberInfoOne("2")->getTitleID(), 5u);

    pInfo->setFavorite(2, true);
    EXPECT_TRUE(pInfo->getClanMemberInfoOne("2")->getCommunityInfo().getIsFavorite());

    // None of these holds an array under "body": four are not objects at all and the last has an
    // object there. They must leave the two members alone, whereas the empty array below is a real
    // list and clears them.
    for (const char* nothing : {"null", "false", "0", R"("")", R"({"body":{"a":1}})"}) {
        pInfo->updateClanMemberInfoList(parsed(nothing));
        EXPECT_EQ(pInfo->getMemberCount(), 2) << nothing;
    }
    pInfo->updateClanMemberInfoList(parsed(R"({"body":[]})"));
    EXPECT_EQ(pInfo->getMemberCount(), 0);
}

TEST_F(ClanListTest, TheManagerAcceptsTheMemberRequestWithoutKeepingItAndRemovesNothingFromAnEmptyList)
{
    ClanManager* pManager = ClanManager::getInstance();
    // SetUp has initialised the manager already, so this also checks that a repeated call
    // succeeds.
    ASSERT_TRUE(pManager->initialize());
    ASSERT_NE(pManager->getMemberInfo(), nullptr);
    EXPECT_EQ(pManager->getMemberInfo()->getMemberCount(), 0);
    int calls = 0;
    // Success and failure raise the same counter, so a zero at the end rules out both.
    auto* pCallback = ClanManager::ClanMemberInfoCallback::create(
        nullptr, [&calls](engine::Ref*) { ++calls; }, [&calls](engine::Ref*) { ++calls; });
    // The request is accepted, yet nothing becomes pending, so the later removal of this callback
    // has nothing to find.
    EXPECT_TRUE(pManager->requestClamMemberList(7, pCallback));
    EXPECT_EQ(pManager->getPendingCount(), 0u);
    EXPECT_EQ(pManager->getMemberInfoCallBack(""), nullptr);
    pManager->removeCallBack(pCallback);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(pManager->terminate());
}

TEST_F(ClanListTest, ADeliveredRecordIsRankedByPowerAndEachOutcomeIsReportedToTheBoard)
{
    engine::RefPtr<ClanList> pList(ClanList::create(container()));
    ASSERT_TRUE(pList);
    pList->setCallback(m_pSink.get(), &communitytest::ReportSink::onUpdate);
    harness().step(3);
    EXPECT_TRUE(m_pSink->reports.empty()) << "the member request is never answered";

    engine::RefPtr<ClanMemberInfo> pInfo(ClanMemberInfo::create());
    pInfo->updateClanMemberInfoList(
        parsed(R"({"body":[)" + member(10, 400) + "," + member(11, 500) + "," + member(12, 500) + "]}"));
    pList->onCallBackClanMemberListReqSuccess(pInfo.get());

    std::vector<std::pair<std::uint64_t, std::uint32_t>> ranks;
    for (const auto& pItem : pList->getItems()) {
        ranks.emplace_back(pItem->getInfoOne()->getCommunityInfo().getCUIDto64(), pItem->getRank());
    }
    // Equal powers share a rank and the next rank is skipped: 500, 500 and 400 become 1, 1 and 3.
    // The tied members come out as 12 before 11, the reverse of the order they were delivered in.
    const std::vector<std::pair<std::uint64_t, std::uint32_t>> expected{{12, 1}, {11, 1}, {10, 3}};
    EXPECT_EQ(ranks, expected);
    EXPECT_TRUE(visible(pList->getItems()[0]->getGUIRoot(), "imageRank"));
    EXPECT_EQ(text(pList->getItems()[2]->getGUIRoot(), "labelRank"), "3");
    EXPECT_EQ(text(pList->getItems()[2]->getGUIRoot(), "labelOverallPower"), "400");

    pList->onCallbackClanMemberListReqFailure(nullptr);
    // A failure keeps the rows already shown, so the second report still counts 3 and differs only
    // in its status.
    const std::vector<communitytest::Report> reports{{3, 3, 200, true, 0},
                                                     {3, 3, ClanList::kStatusFailure, true, 0}};
    EXPECT_EQ(m_pSink->reports, reports);

    pList->releaseClanList();
    EXPECT_TRUE(pList->getItems().empty());
    // After the release a failure is no longer reported, and the count stays at 2.
    pList->onCallbackClanMemberListReqFailure(nullptr);
    EXPECT_EQ(m_pSink->reports.size(), 2u);
}

} // namespace
