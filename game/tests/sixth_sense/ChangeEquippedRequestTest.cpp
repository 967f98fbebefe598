/*
 * Follows a request to equip or unequip a sixth sense from its bytes on the wire to the callback
 * and the equipped state. A request is matched to its answer by request id, and the equipped value
 * changes only on a success. Refusal, silence, a lost connection and a missing one each end in a
 * single Failure that leaves the equipped value alone.
 */
#include "sixth_sense/ChangeEquippedRequest.h"

#include "SixthSenseNetworkFixture.h"

#include <gtest/gtest.h>

namespace jqv::sixth_sense {
namespace {

using sixthsensetest::hex;
using sixthsensetest::Ids;
using sixthsensetest::unhex;

constexpr std::uint32_t kChange = Ids::FUNCTION_ID_C_GMCL_CHANGE_EQUIPPED_SIXTH_SENSES;
constexpr std::uint32_t kChangeAnswer = Ids::FUNCTION_ID_C_GMCL_CHANGE_EQUIPPED_SIXTH_SENSES_Response;

class ChangeEquippedRequestTest : public sixthsensetest::SixthSenseNetworkFixture {
protected:
    // Appends one status per call, so the size of m_answers also shows whether a request called
    // back twice.
    ChangeEquippedRequest::Callback recorder()
    {
        return [this](const std::shared_ptr<ChangeEquippedRequest>& pRequest) {
            m_answers.push_back(pRequest->getStatus());
        };
    }

    std::vector<ResultStatus> m_answers;
};

TEST_F(ChangeEquippedRequestTest, EquipAndUnequipBodiesAndTheirAnswers)
{
    login();
    ChangeEquippedRequest::requestAsync(5, EquippedRegion::Default, recorder());
    ASSERT_TRUE(waitSent(kChange, 1));
    // Numbers are little-endian: request id 1, a flag byte of 1 for equipping, sixth sense 5, then
    // region 0 for Default. The unequip body below has flag 0, id 0 and region 1 for PvP.
    EXPECT_EQ(hex(sent(kChange)[0]), hex(unhex("0a3b7f63 01000000 01 05000000 00000000")));
    // Request id 9 belongs to nobody here, so this success must be passed over.
    answer(kChangeAnswer, 9U, GmClProto::item_result(0));
    EXPECT_TRUE(m_answers.empty());
    answer(kChangeAnswer, 1U, GmClProto::item_result(0));
    EXPECT_EQ(m_answers, (std::vector<ResultStatus>{ResultStatus::Success}));
    EXPECT_EQ(getEquippedSixthSense(EquippedRegion::Default), 5U);
    EXPECT_TRUE(m_log.contains("Change equipped sixth sense, OK..."));

    // Starts from a value other than 0, so that a refused unequip can be told from one that went
    // through.
    setEquippedSixthSense(EquippedRegion::PvP, 8);
    ChangeEquippedRequest::requestAsync(0, EquippedRegion::PvP, recorder());
    ASSERT_TRUE(waitSent(kChange, 2));
    EXPECT_EQ(hex(sent(kChange)[1]), hex(unhex("0a3b7f63 02000000 00 00000000 01000000")));
    answer(kChangeAnswer, 2U, GmClProto::item_result(3));
    EXPECT_EQ(m_answers.back(), ResultStatus::Failure);
    EXPECT_EQ(getEquippedSixthSense(EquippedRegion::PvP), 8U);
    EXPECT_TRUE(m_log.contains("Change equipped sixth sense, failed... code:NOT_FOUND"));
}

TEST_F(ChangeEquippedRequestTest, WithoutAConnectionItFailsAtOnce)
{
    const auto pRequest = ChangeEquippedRequest::requestAsync(5, EquippedRegion::Default, recorder());
    // The callback has already run when requestAsync returns; no frame is stepped in between.
    EXPECT_EQ(m_answers, (std::vector<ResultStatus>{ResultStatus::Failure}));
    EXPECT_FALSE(m_log.contains("Change equipped sixth sense"));
    EXPECT_EQ(getEquippedSixthSense(EquippedRegion::Default), 0U);
}

TEST_F(ChangeEquippedRequestTest, SilenceAndDisconnectionFailItOnce)
{
    login();
    ChangeEquippedRequest::requestAsync(5, EquippedRegion::Default, recorder());
    ASSERT_TRUE(waitSent(kChange, 1));
    // 890 frames are still within the waiting time, and 12 more go past it.
    m_harness.step(890);
    EXPECT_TRUE(m_answers.empty());
    m_harness.step(12);
    EXPECT_EQ(m_answers, (std::vector<ResultStatus>{ResultStatus::Failure}));
    // The late success must neither call back again nor equip 5 after the failure was reported.
    m_game.peer().sendGameProcedure(itemtest::procedure(kChangeAnswer, 1U, GmClProto::item_result(0)));
    m_harness.step(20);
    EXPECT_EQ(m_answers.size(), 1U);
    EXPECT_EQ(getEquippedSixthSense(EquippedRegion::Default), 0U);

    ChangeEquippedRequest::requestAsync(6, EquippedRegion::PvP, recorder());
    ASSERT_TRUE(waitSent(kChange, 2));
    m_game.network().close();
    // Closing the connection fails the request on the spot, without waiting for a frame.
    EXPECT_EQ(m_answers.size(), 2U);
    EXPECT_EQ(m_answers.back(), ResultStatus::Failure);
    m_harness.step(2);
    EXPECT_EQ(m_answers.size(), 2U);
}

} // namespace
} // namespace jqv::sixth_sense
