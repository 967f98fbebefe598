/*
 * Tests the own character's record in isolation, without a session or a port: which setters raise
 * an event, what argument the event carries and what the record holds afterwards. The fixture
 * listens to the whole range of event types and stores them in one list, so a test can compare
 * both the order and the absence of events. Further tests cover the kept event flags, the sharing
 * of the PvP objects and the life of the singleton.
 */
#include "character/OwnManager.h"

#include "base/object/CCCapsule.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "engine/testing/Harness.h"
#include "protocol/login_social_field.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using jqv::OwnManager;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The argument is null for events that carry none; otherwise the fixture holds one reference to
// it.
struct Raised {
    OwnManager::EventType type;
    engine::Ref* pArgument;
};

// Every event of the manager, in the order raised, with the argument retained until the test ends.
class OwnManagerTest : public ::testing::Test {
protected:
    OwnManagerTest()
    {
        // Relies on the event types being consecutive numbers between these two ends. An event
        // added outside the range would go unrecorded, and the checks for raised events would not
        // notice it.
        for (int type = OwnManager::UpdateCurrentEP; type <= OwnManager::UpdatePvPBattleRecord; ++type) {
            own.event.addEventListener(
                static_cast<OwnManager::EventType>(type), this, [this, type](engine::Ref* pArgument) {
                    if (pArgument) {
                        // The manager does not keep the argument for the listener, so without this
                        // reference it could be gone by the time the test reads it.
                        pArgument->retain();
                    }
                    raised.push_back({static_cast<OwnManager::EventType>(type), pArgument});
                });
        }
    }
    ~OwnManagerTest() override
    {
        // Gives back the one reference taken for each recorded argument.
        for (const Raised& one : raised) {
            if (one.pArgument) {
                one.pArgument->release();
            }
        }
    }

    std::vector<OwnManager::EventType> types() const
    {
        std::vector<OwnManager::EventType> seen;
        for (const Raised& one : raised) {
            seen.push_back(one.type);
        }
        return seen;
    }

    // Reads the value carried by the event at this position in the raised order; at() throws if
    // there were fewer events. A wrong type fails the test but still returns a default value, so T
    // must be default-constructible.
    template <class T> const T& argument(std::size_t index) const
    {
        const auto* pCapsule = dynamic_cast<const jqv::CCCapsule<T>*>(raised.at(index).pArgument);
        EXPECT_NE(pCapsule, nullptr) << "event " << index << " carries another type";
        static const T s_none{};
        return pCapsule ? pCapsule->getValue() : s_none;
    }

    // Each pair is one 64-bit word with the upper half first, so flag 10 is written as {0, 1u <<
    // 10}.
    static GmClProto::t_EventFlags flags(const std::vector<std::pair<std::uint32_t, std::uint32_t>>& words)
    {
        GmClProto::t_EventFlags list;
        for (const auto& [high, low] : words) {
            list.get().emplace_back(high, low);
        }
        return list;
    }

    // Declared first so that it is built before the manager and destroyed after it.
    engine::testing::Harness harness;
    // A separate object, not the singleton, so each test starts with an empty record.
    OwnManager own;
    std::vector<Raised> raised;
};

// Carries both a sex and a level, and the mask decides which of them is applied: 0x0040 the sex,
// 0x0008 the level.
GmClProto::t_ObjectParamOne record(std::uint32_t mask)
{
    GmClProto::t_ObjectParamOne param;
    param.ulMask = mask;
    param.eSex = 1;
    param.ulLevel = 30;
    return param;
}

TEST_F(OwnManagerTest, ParametersRaiseTheirEventWithACopyAfterTheUpdate)
{
    own.setPlayerParam(record(0x0040));
    own.setPlayerParam(record(0x0008));
    ASSERT_THAT(types(), ElementsAre(OwnManager::UpdatePlayerParam, OwnManager::UpdatePlayerParam));
    EXPECT_EQ(argument<jqv::PlayerParam>(0).getSex(), 1);
    // Still 0 although the second record has raised the level to 30 by now, which shows that the
    // event holds a copy and not the live object.
    EXPECT_EQ(argument<jqv::PlayerParam>(0).getLevel(), 0u);
    EXPECT_EQ(argument<jqv::PlayerParam>(1).getLevel(), 30u);
    EXPECT_EQ(own.getPlayerParam().getLevel(), 30u);
}

TEST_F(OwnManagerTest, EachSetterRaisesItsEventWithItsValue)
{
    own.setCurrentEP(7);
    // The sum is 0x100000010, which does not fit in 32 bits; the event carries the remainder 0x10,
    // while the two parts stay stored unchanged.
    own.setPaymentPoint(0xFFFFFFF0u, 0x20u);
    own.setProfile("hello");
    own.receiveGiftUpdateInfo(jqv::GiftUpdateInfo(3, 4));
    jqv::ShapeInfo shape;
    own.setShapeInfo(shape);
    ASSERT_THAT(types(),
                ElementsAre(OwnManager::UpdateCurrentEP, OwnManager::UpdatePaymentPoint,
                            OwnManager::UpdateProfile, OwnManager::UpdateGift, OwnManager::UpdateShapeInfo));
    EXPECT_EQ(argument<int>(0), 7);
    // One unsigned sum, wrapping as the counter does.
    EXPECT_EQ(argument<unsigned int>(1), 0x10u);
    EXPECT_EQ(own.getPaymentPoint().point, 0xFFFFFFF0u);
    EXPECT_EQ(own.getPaymentPoint().freePoint, 0x20u);
    EXPECT_EQ(argument<std::string>(2), "hello");
    const auto* pGift = dynamic_cast<const jqv::CCCapsule<jqv::GiftUpdateInfo>*>(raised[3].pArgument);
    ASSERT_NE(pGift, nullptr);
    EXPECT_EQ(pGift->getValue().iGiftNum, 3);
    EXPECT_EQ(pGift->getValue().iCharacterGiftNum, 4);
    // Only the type of the argument is checked here, not the shape's contents.
    EXPECT_NE(dynamic_cast<const jqv::CCCapsule<jqv::ShapeInfo>*>(raised[4].pArgument), nullptr);
}

TEST_F(OwnManagerTest, IdentityAndFieldSettersRaiseNothing)
{
    own.setLoginCUID(0x0000000700000008ull);
    own.setName("Aki");
    own.setNamePrefix(jqv::character::NamePrefix("Crew", 1));
    own.setFieldID(3);
    own.setAreaID(4);
    own.setChNumber(5);
    own.setFieldName("Harbour");
    EXPECT_THAT(raised, IsEmpty());
    EXPECT_TRUE(own.isSelfCUID(0x0000000700000008ull));
    // 8 is just the lower half of the id, so this fails if only 32 bits are compared.
    EXPECT_FALSE(own.isSelfCUID(8));
    EXPECT_EQ(own.getName(), "Aki");
    EXPECT_EQ(own.getNamePrefix(), jqv::character::NamePrefix("Crew", 1));
    // Puts the three numbers into different decimal places, 300 + 40 + 5, so a mix-up between the
    // setters changes the result.
    EXPECT_EQ(own.getFieldID() * 100 + own.getAreaID() * 10 + own.getChNumber(), 345);
    EXPECT_EQ(own.getFieldName(), "Harbour");
}

TEST_F(OwnManagerTest, OnlyTheKeptFlagsAreTakenInTheirListOrder)
{
    // Flag 110 is bit 46 of word 1; flags 10 and 15 are bits of word 0, whose low half comes second.
    own.receiveEventFlags(flags({{0, (1u << 10) | (1u << 15)}, {1u << (46 - 32), 0}}));
    EXPECT_THAT(own.getEventFlags(), ElementsAre(10u, 110u));
    EXPECT_TRUE(own.isEventFlagStand(110));
    EXPECT_FALSE(own.isEventFlagStand(15));
    EXPECT_THAT(types(), ElementsAre(OwnManager::UpdateEventFlags));
    // This event brings no argument, so a listener has to read the flags from the manager.
    EXPECT_EQ(raised[0].pArgument, nullptr);
}

TEST_F(OwnManagerTest, EveryFlagSetGivesTheWholeListInItsOrder)
{
    // Two full words set flags 0 to 127, of which 46 are kept.
    own.receiveEventFlags(flags({{~0u, ~0u}, {~0u, ~0u}}));
    EXPECT_THAT(own.getEventFlags(), ElementsAreArray(OwnManager::keptEventFlags()));
    EXPECT_EQ(OwnManager::keptEventFlags().size(), 46u);
    // The kept order is not ascending, as 90 and 91 come before 20, so code that uses the flags
    // must not expect sorted numbers.
    EXPECT_THAT(std::vector<jqv::e_EventFlagsType>(OwnManager::keptEventFlags().begin(),
                                                   OwnManager::keptEventFlags().begin() + 8),
                ElementsAre(10u, 11u, 12u, 13u, 14u, 90u, 91u, 20u));
}

TEST_F(OwnManagerTest, AnEmptyFlagListClearsEveryFlagAndStillRaisesItsEvent)
{
    own.receiveEventFlags(flags({{0, 1u << 10}}));
    // A message replaces the whole set instead of adding to it, so flag 10 from the first one is
    // gone.
    own.receiveEventFlags(GmClProto::t_EventFlags());
    EXPECT_THAT(own.getEventFlags(), IsEmpty());
    EXPECT_THAT(types(), ElementsAre(OwnManager::UpdateEventFlags, OwnManager::UpdateEventFlags));
}

TEST_F(OwnManagerTest, LocalFlagsAreAddedOnceAndRemovedWithoutAnEvent)
{
    own.locallyOnFlag(62);
    own.locallyOnFlag(62);
    own.locallyOnFlag(63);
    EXPECT_THAT(own.getEventFlags(), ElementsAre(62u, 63u));
    own.locallyFallFlag(62);
    // Flag 99 was never set; removing it changes nothing.
    own.locallyFallFlag(99);
    EXPECT_THAT(own.getEventFlags(), ElementsAre(63u));
    EXPECT_THAT(raised, IsEmpty());
}

TEST_F(OwnManagerTest, ASecondPvPInformationOverwritesTheHeldObject)
{
    own.receivePvPInfo(100, 2, 0x0000000100000002ull, 4);
    // Keeps the first object as a user of the record would, to see whether the next message
    // reaches it.
    const std::shared_ptr<jqv::PvPInfo> pHeld = own.getPvPInfo();
    ASSERT_NE(pHeld, nullptr);
    own.receivePvPInfo(120, 3, 0x0000000100000002ull, 5);
    // The same object is filled again, so whoever holds the pointer sees the new values without
    // fetching it anew.
    EXPECT_EQ(own.getPvPInfo(), pHeld);
    EXPECT_EQ(pHeld->getBattlePoint(), 120);
    EXPECT_EQ(pHeld->getWinningStreakCount(), 3);
    EXPECT_EQ(pHeld->getJobID(), 5);
    EXPECT_EQ(pHeld->getTeamUID(), 0x0000000100000002ull);
    EXPECT_THAT(types(), ElementsAre(OwnManager::UpdatePvPInfo, OwnManager::UpdatePvPInfo));
}

TEST_F(OwnManagerTest, AWarpDropsThePvPInformationUntilTheNextArrives)
{
    own.receivePvPInfo(100, 2, 1, 4);
    // Holding the old object also keeps its address in use, so the different pointer checked below
    // can only belong to a new object.
    const std::shared_ptr<jqv::PvPInfo> pOld = own.getPvPInfo();
    own.onWarpBegan();
    EXPECT_EQ(own.getPvPInfo(), nullptr);
    own.receivePvPInfo(90, 0, 1, 4);
    ASSERT_NE(own.getPvPInfo(), nullptr);
    EXPECT_NE(own.getPvPInfo(), pOld);
    // The manager only let go of the old object; its holder still reads the values from before the
    // warp.
    EXPECT_EQ(pOld->getBattlePoint(), 100);
    // Three events for two messages: the warp raises one as well, when the information becomes
    // null.
    EXPECT_THAT(types(),
                ElementsAre(OwnManager::UpdatePvPInfo, OwnManager::UpdatePvPInfo, OwnManager::UpdatePvPInfo));
}

TEST_F(OwnManagerTest, TheBattleRecordIsShared)
{
    auto pRecord = std::make_shared<jqv::character::PvPBattleRecord>(1500, -20);
    own.receivePvPBattleRecord(pRecord);
    EXPECT_EQ(own.getPvPBattleRecord(), pRecord);
    EXPECT_EQ(own.getPvPBattleRecord()->now, 1500);
    EXPECT_EQ(own.getPvPBattleRecord()->gain, -20);
    EXPECT_THAT(types(), ElementsAre(OwnManager::UpdatePvPBattleRecord));
}

TEST_F(OwnManagerTest, ARemovedListenerHearsNothingMore)
{
    // Removes the listener for this one type only; the same target stays registered for the
    // others, so the profile's event still arrives.
    own.event.removeEventListener(OwnManager::UpdateCurrentEP, this);
    own.setCurrentEP(1);
    own.setProfile("p");
    EXPECT_THAT(types(), ElementsAre(OwnManager::UpdateProfile));
}

TEST(OwnManagerSingleton, ASecondInitializeKeepsTheRecord)
{
    OwnManager::initialize();
    OwnManager::getInstance()->setName("Aki");
    // The name set before this call must survive, so the second call may not replace the existing
    // object.
    OwnManager::initialize();
    EXPECT_EQ(OwnManager::getInstance()->getName(), "Aki");
    OwnManager::terminate();
    EXPECT_FALSE(OwnManager::isInitialized());
    // After terminate() the pointer is null, so callers that may run that late have to check it.
    EXPECT_EQ(OwnManager::getInstance(), nullptr);
    // No frame runs here: the drain at a frame's end frees the statuses the managers let go.
    engine::AutoreleasePool::getInstance().clear();
}

} // namespace
