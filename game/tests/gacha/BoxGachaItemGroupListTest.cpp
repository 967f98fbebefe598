/*
 * Checks the box gacha's item groups at three levels: one group's remaining count, the sorted and
 * summed list of a gacha, and the table that requests and caches such lists. The list tests build
 * their input directly and need no connection. The table tests log in, ask for lists by gacha id
 * and play the server by handing answers to the operation object, which passes them on to the
 * table. Answers made this way name no gacha, so the order of the requests decides where each one
 * is stored.
 */
#include "GachaFixture.h"

#include "gacha/BoxGachaItemGroupList.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace gachatest {
namespace {

// Reduces a list to its indexes, so that one comparison covers both its content and its order.
std::vector<std::uint32_t> indexesOf(const jqv::BoxGachaItemGroupList::GroupVector& list)
{
    std::vector<std::uint32_t> indexes;
    for (const auto& pGroup : list) {
        indexes.push_back(pGroup->getIndex());
    }
    return indexes;
}

TEST(BoxGachaItemGroupList, SortsEachCategoryByOrderThenIndexHigherFirstAndListsCategoriesAscending)
{
    // The numbers given to group() are index, total, remaining, category and order. In category 2,
    // indexes 4 and 7 have order 9 while 1 and 8 have order 3; the higher order goes first and the
    // higher index breaks ties, which gives 7, 4, 8, 1.
    const auto pList = jqv::BoxGachaItemGroupList::create(
        5, groups({group(1, 1, 1, 2, 3), group(2, 1, 1, 0, 9), group(4, 1, 1, 2, 9), group(6, 1, 1, 1, 0),
                   group(7, 1, 1, 2, 9), group(8, 1, 1, 2, 3)}));
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(pList->getCategories(), (std::vector<std::uint32_t>{0, 1, 2}));
    // A category without groups gives an empty optional and not an empty list, so presence is
    // asserted before the value is used.
    ASSERT_TRUE(pList->getItemGroupListByCategory(2).has_value());
    EXPECT_EQ(indexesOf(pList->getItemGroupListByCategory(2)->get()),
              (std::vector<std::uint32_t>{7, 4, 8, 1}));
    // Category 0 is the pickup category, so index 2 is the one group expected here.
    ASSERT_TRUE(pList->getPickupItemGroupList().has_value());
    EXPECT_EQ(indexesOf(pList->getPickupItemGroupList()->get()), (std::vector<std::uint32_t>{2}));
    EXPECT_FALSE(pList->getItemGroupListByCategory(3).has_value());
}

TEST(BoxGachaItemGroupList, KeepsTheFirstGroupOfAnIndexAndEqualGroupsInTheirWireOrder)
{
    // Two groups share index 3 and differ in their item id, the sixth number, which tells them
    // apart below.
    const auto pList = jqv::BoxGachaItemGroupList::create(
        5, groups({group(3, 4, 4, 1, 1, 0x100), group(3, 2, 2, 1, 1, 0x200), group(5, 1, 1, 1, 1)}));
    EXPECT_EQ(pList->getItemGroupByIndex(3)->getItemIDs()[0].getValue(), 0x100u);
    // The second group of index 3 can't be reached by index, but it stays in the full list and in
    // its category.
    EXPECT_EQ(pList->getItemGroups().size(), 3u);
    const auto& ordered = pList->getItemGroupListByCategory(1)->get();
    // All three have order 1, so index 5 leads. The two groups of index 3 compare equal and must
    // stay as received, 0x100 before 0x200, which a sort that is not stable would not guarantee.
    ASSERT_EQ(ordered.size(), 3u);
    EXPECT_EQ(ordered[1]->getItemIDs()[0].getValue(), 0x100u);
    EXPECT_EQ(ordered[2]->getItemIDs()[0].getValue(), 0x200u);
    EXPECT_EQ(pList->getItemGroupByIndex(9), nullptr);
}

TEST(BoxGachaItemGroupList, SumsCountsPerCategoryAndSaturatesAtTheIntRange)
{
    struct Case {
        std::vector<GmClProto::box_gacha_item_group_t> records;
        std::int32_t total;
        std::int32_t remain;
        std::int32_t totalOfOne;
        std::int32_t remainOfOne;
        bool allOfOne;
    };
    // The sums clamp at both ends instead of wrapping: INT_MAX plus 5 stays INT_MAX, and INT_MIN
    // plus INT_MIN stays INT_MIN. In the first row category 1 holds just the second group, hence 5
    // and 2 out of 9 and 3. The last row has nothing in category 1: its counts are 0, yet it does
    // not count as all acquired.
    const Case cases[] = {
        {{group(1, 1, 1, 0), group(2, 5, 2, 1), group(3, 3, 0, 2)}, 9, 3, 5, 2, false},
        {{group(1, INT_MAX, INT_MAX, 1), group(2, INT_MAX, 5, 1)}, INT_MAX, INT_MAX, INT_MAX, INT_MAX, false},
        {{group(1, INT_MIN, INT_MIN, 1), group(2, INT_MIN, 0, 1)}, INT_MIN, INT_MIN, INT_MIN, INT_MIN, false},
        {{group(1, 2, 0, 1), group(2, 3, 0, 1)}, 5, 0, 5, 0, true},
        {{group(1, 2, 0, 0)}, 2, 0, 0, 0, false},
    };
    for (const Case& test : cases) {
        const auto pList = jqv::BoxGachaItemGroupList::create(1, groups(test.records));
        EXPECT_EQ(pList->getTotalCount(), test.total);
        EXPECT_EQ(pList->getRemainCount(), test.remain);
        EXPECT_EQ(pList->getTotalCount(1), test.totalOfOne);
        EXPECT_EQ(pList->getRemainCount(1), test.remainOfOne);
        EXPECT_EQ(pList->isAllAcquired(1), test.allOfOne);
        // Over the whole list a remaining sum of zero is enough, so the last row is all acquired
        // here although its empty category 1 is not.
        EXPECT_EQ(pList->isAllAcquired(), test.remain == 0);
    }
}

TEST(BoxGachaItemGroupOne, StopsAtZeroAndTakesOnlyZeroAsAllAcquired)
{
    jqv::BoxGachaItemGroupOne one(group(1, 2, 1, 0));
    EXPECT_TRUE(one.isPickupCategory());
    // The one remaining item is taken, 1 to 0, and the call reports true. The next call finds
    // nothing left, reports false and must not take the count to -1.
    EXPECT_TRUE(one.acquired());
    EXPECT_FALSE(one.acquired());
    EXPECT_EQ(one.getRemainCount(), 0);
    EXPECT_TRUE(one.isAllAcquired());

    // A negative count is neither drawable nor finished: acquired() refuses it, and
    // isAllAcquired() compares with zero exactly.
    jqv::BoxGachaItemGroupOne negative(group(2, 2, -1, 4));
    EXPECT_FALSE(negative.acquired());
    EXPECT_FALSE(negative.isAllAcquired());
    EXPECT_FALSE(negative.isPickupCategory());
}

class BoxGachaItemGroupListTableTest : public GachaFixture {};

TEST_F(BoxGachaItemGroupListTableTest, LogsItsStartAndSendsOneRequestForCallersOfOneGacha)
{
    log().clear();
    // The table is ended and started again after the log was cleared, so the line found below must
    // come from this start.
    jqv::BoxGachaItemGroupListTable::terminate();
    jqv::BoxGachaItemGroupListTable::initialize();
    EXPECT_TRUE(log().contains("[ boxgacha item group list table ] initialize."));
    startGacha();
    logIn();
    std::vector<std::string> calls;
    std::shared_ptr<jqv::BoxGachaItemGroupList> pFirst;
    table().requestList(5, [&](const std::shared_ptr<jqv::BoxGachaItemGroupList>& pList) {
        calls.push_back("a");
        pFirst = pList;
    });
    table().requestList(5, [&](const std::shared_ptr<jqv::BoxGachaItemGroupList>& pList) {
        calls.push_back(pList == pFirst ? "b same" : "b other");
    });
    // The second caller joins the request under way for gacha 5, so there is one pending entry and
    // one waiting answer for two callbacks.
    EXPECT_EQ(table().getPendingCount(), 1u);
    EXPECT_EQ(operation().getWaitingBoxItemListCount(), 1u);
    operation().receiveBoxGachaItemList(boxAnswer(groups({group(1, 2, 2, 0)})));
    // The callers are answered in the order they asked, and both get the same list object, not
    // copies of it.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b same"}));

    // A cached gacha answers inside the call.
    bool answered = false;
    table().requestList(
        5, [&](const std::shared_ptr<jqv::BoxGachaItemGroupList>& pList) { answered = pList == pFirst; });
    // No frame is run between the call and this check, so the callback must have run before
    // requestList() returned.
    EXPECT_TRUE(answered);
    EXPECT_EQ(operation().getWaitingBoxItemListCount(), 0u);
}

TEST_F(BoxGachaItemGroupListTableTest, TakesAnswersByOrderKeepsTheCacheOnAFailureAndDropsAnUnaskedAnswer)
{
    startGacha();
    logIn();
    std::vector<std::shared_ptr<jqv::BoxGachaItemGroupList>> answers;
    const auto keep = [&](const std::shared_ptr<jqv::BoxGachaItemGroupList>& pList) {
        answers.push_back(pList);
    };
    table().requestList(5, keep);
    table().requestList(7, keep);
    // Gacha 5 was asked for first, so the total of 3 belongs to it and the total of 8 to gacha 7.
    operation().receiveBoxGachaItemList(boxAnswer(groups({group(1, 3, 3, 0)})));
    operation().receiveBoxGachaItemList(boxAnswer(groups({group(1, 8, 8, 0)})));
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(table().getCachedList(5)->getTotalCount(), 3);
    EXPECT_EQ(table().getCachedList(7)->getTotalCount(), 8);

    const auto pCached = table().getCachedList(5);
    // With the cache emptied, the next request for gacha 5 has to go out again and can meet a
    // failure.
    jqv::BoxGachaItemGroupListTable::reset();
    EXPECT_EQ(table().getCachedList(5), nullptr);
    table().requestList(5, keep);
    operation().receiveBoxGachaItemList(boxAnswer({}, GmClProto::item_result::NOT_FOUND));
    ASSERT_EQ(answers.size(), 3u);
    // A failure still calls back, with a null list, so that the caller is not left waiting.
    // Nothing is cached, and the request no longer counts as pending.
    EXPECT_EQ(answers[2], nullptr);
    EXPECT_EQ(table().getCachedList(5), nullptr);
    EXPECT_EQ(table().getPendingCount(), 0u);

    // Handed to the table directly with no request open, the answer has no gacha to belong to: it
    // is neither stored nor passed to a callback.
    table().receiveItemGroupList(boxAnswer(groups({group(1, 1, 1, 0)})));
    EXPECT_EQ(table().getCachedList(5), nullptr);
    EXPECT_EQ(answers.size(), 3u);
}

TEST_F(BoxGachaItemGroupListTableTest, AnswersAtOnceWithAnEmptyListWhenTheRequestCannotBeSent)
{
    startGacha();
    // The serial is read before the attempt, so that the test does not depend on where the
    // numbering stands. There has been no login yet, so the request can't leave.
    const std::uint32_t serial = jqv::GachaRpcOperation::getRequestSerial();
    int emptyAnswers = 0;
    table().requestList(
        9, [&](const std::shared_ptr<jqv::BoxGachaItemGroupList>& pList) { emptyAnswers += !pList; });
    EXPECT_EQ(emptyAnswers, 1);
    EXPECT_EQ(table().getPendingCount(), 0u);
    // A request that was not sent must not use up a number; the first one sent below carries this
    // same serial.
    EXPECT_EQ(jqv::GachaRpcOperation::getRequestSerial(), serial);

    // After the connection the next answer is cached under the gacha asked for then.
    logIn();
    table().requestList(4, [](const std::shared_ptr<jqv::BoxGachaItemGroupList>&) {});
    ASSERT_TRUE(waitFor(Ids::FUNCTION_ID_C_GMCL_BOX_GACHA_ITEM_LIST_REQ, 1));
    testkit::GameProcedureReader sent(received(Ids::FUNCTION_ID_C_GMCL_BOX_GACHA_ITEM_LIST_REQ)[0]);
    EXPECT_EQ(sent.u32(), serial);
    EXPECT_EQ(sent.i32(), 4);
    operation().receiveBoxGachaItemList(boxAnswer(groups({group(1, 1, 1, 0)})));
    EXPECT_NE(table().getCachedList(4), nullptr);
    // Had the failed request for gacha 9 stayed in the queue, it would have taken this answer in
    // place of gacha 4.
    EXPECT_EQ(table().getCachedList(9), nullptr);
}

TEST_F(BoxGachaItemGroupListTableTest, DropsItsWaitingRequestsWhenTheConnectionIsLost)
{
    startGacha();
    logIn();
    std::vector<std::string> calls;
    table().requestList(9,
                        [&](const std::shared_ptr<jqv::BoxGachaItemGroupList>&) { calls.push_back("lost"); });
    ASSERT_TRUE(waitFor(Ids::FUNCTION_ID_C_GMCL_BOX_GACHA_ITEM_LIST_REQ, 1));
    m_game.peer().closeClient();
    // The client notices the closed connection some frames later, and the table drops its requests
    // after that, so the two are waited for in turn.
    ASSERT_TRUE(harness().runUntil([] { return jqv::NetworkManager::getGmCl() == nullptr; }));
    EXPECT_TRUE(harness().runUntil([] { return table().getPendingCount() == 0; }));

    // After the relogin the gacha is asked for again and its answer reaches the new caller only.
    logIn();
    table().requestList(9, [&](const std::shared_ptr<jqv::BoxGachaItemGroupList>& pList) {
        calls.push_back(pList ? "new " + std::to_string(pList->getTotalCount()) : "new empty");
    });
    // The count runs across both connections: the first request was sent before the loss, the
    // second after the relogin.
    ASSERT_TRUE(waitFor(Ids::FUNCTION_ID_C_GMCL_BOX_GACHA_ITEM_LIST_REQ, 2));
    operation().receiveBoxGachaItemList(boxAnswer(groups({group(1, 4, 4, 0)})));
    // "lost" must not appear: the dropped caller is neither told of the loss nor given the later
    // answer.
    EXPECT_EQ(calls, (std::vector<std::string>{"new 4"}));
    EXPECT_EQ(table().getCachedList(9)->getTotalCount(), 4);
}

TEST_F(BoxGachaItemGroupListTableTest, LowersTheCachedCountsOfSuccessfulDrawsOnly)
{
    startGacha();
    logIn();
    table().requestList(5, [](const std::shared_ptr<jqv::BoxGachaItemGroupList>&) {});
    operation().receiveBoxGachaItemList(
        boxAnswer(groups({group(3, 5, 4, 1), group(8, 2, 1, 2), group(9, 1, 1, 2)})));
    const auto pList = table().getCachedList(5);
    ASSERT_NE(pList, nullptr);

    // Group 3 goes from 4 to 2. Group 8 has one left, so its second draw changes nothing, and
    // index 77 is not in the box and is passed over. With group 9 untouched, 2 + 0 + 1 leaves 3.
    operation().receiveGachaLotResult(lotResult(5, {drawn(3), drawn(3), drawn(8), drawn(8), drawn(77)}));
    EXPECT_EQ(pList->getItemGroupByIndex(3)->getRemainCount(), 2);
    EXPECT_EQ(pList->getItemGroupByIndex(8)->getRemainCount(), 0);
    EXPECT_EQ(pList->getRemainCount(), 3);

    // Neither a failed result for this gacha nor a good one for gacha 6 may touch group 9, which
    // still has its one item.
    operation().receiveGachaLotResult(lotResult(5, {drawn(9)}, false));
    operation().receiveGachaLotResult(lotResult(6, {drawn(9)}));
    EXPECT_EQ(pList->getItemGroupByIndex(9)->getRemainCount(), 1);
    // Counting again from the groups must give the same sum as before, so the total and the groups
    // have not drifted apart.
    pList->updateRemainCount();
    EXPECT_EQ(pList->getRemainCount(), 3);
}

} // namespace
} // namespace gachatest
