/*
 * Fills the own character's record through the manager's setters and receive calls, then checks
 * that the HUD's adapter, and a home page created while that adapter is installed as the port,
 * give the same values back. The fixture brings the manager singleton up and down around each
 * test, so points and flags set in one test do not carry over to the next. The first two tests ask
 * the adapter directly. The last two install a second adapter, because the page is created from a
 * rectangle alone and has to find its data through the port.
 */
#include "startup/HudOwnCharacter.h"

#include "character/OwnManager.h"
#include "hud/HomeMenuTopPage.h"
#include "system/object/CCCapsule.h"
#include "testing/port/ScopedPort.h"

#include "engine/base/Ref.h"
#include "engine/testing/Harness.h"
#include "protocol/login_social_field.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using jqv::HudOwnCharacter;
using jqv::OwnCharacterPort;
using jqv::OwnManager;

// Members are built before the constructor's body and destroyed after the destructor's. The
// manager therefore starts and ends inside the harness's lifetime, while m_hud exists slightly
// before and after it and cannot rely on it in its own constructor or destructor.
class HudOwnCharacterTest : public ::testing::Test {
protected:
    HudOwnCharacterTest() { OwnManager::initialize(); }
    ~HudOwnCharacterTest() override { OwnManager::terminate(); }

    engine::testing::Harness m_harness;
    HudOwnCharacter m_hud;
};

TEST_F(HudOwnCharacterTest, TheHudReadsTheOwnCharactersPointsFlagsParametersAndPvPRecord)
{
    OwnManager& own = *OwnManager::getInstance();
    own.setPaymentPoint(120, 30);
    own.locallyOnFlag(62);
    GmClProto::t_ObjectParamOne record;
    // The mask names the three fields filled in below. A field added to this record needs its mask
    // bit as well.
    record.ulMask =
        jqv::ObjectParam::kMask_Level | jqv::ObjectParam::kMask_Money | jqv::ObjectParam::kMask_Job;
    record.ulLevel = 42;
    record.ulMoney = 5000;
    record.eJob = 3;
    own.setPlayerParam(record);
    own.receivePvPInfo(10, 2, 7, 5);

    EXPECT_EQ(m_hud.getPaymentPoint(), 120u);
    EXPECT_EQ(m_hud.getFreePaymentPoint(), 30u);
    EXPECT_TRUE(m_hud.isEventFlag(62));
    EXPECT_FALSE(m_hud.isEventFlag(63));
    // A negative flag number has to answer false, just like flag 63, which was not raised.
    EXPECT_FALSE(m_hud.isEventFlag(-1));
    EXPECT_EQ(m_hud.getPlayerParam().level, 42);
    EXPECT_EQ(m_hud.getPlayerParam().money, 5000);
    EXPECT_EQ(m_hud.getPlayerParam().jobID, 3);
    EXPECT_TRUE(m_hud.hasPvPInfo());
    // The job is the last of the four values passed to receivePvPInfo above.
    EXPECT_EQ(m_hud.getPvPJobID(), 5);
}

TEST_F(HudOwnCharacterTest, ListenersHearTheirEventsWithTheHudsViewOfTheParametersUntilRemoved)
{
    OwnManager& own = *OwnManager::getInstance();
    int paymentChanges = 0;
    // Stays empty until an event is heard, which keeps silence distinct from a level of 0.
    std::optional<int> heardLevel;
    m_hud.addPaymentPointListener(this, [&paymentChanges] { ++paymentChanges; });
    m_hud.addEventListener(OwnCharacterPort::kEventPlayerParam, this, [&heardLevel](engine::Ref* pArgument) {
        // The payload arrives as a plain Ref. If it were another type the cast would give null,
        // heardLevel would stay empty and the expectation below would fail.
        if (auto* pParam = dynamic_cast<jqv::CCCapsule<jqv::HudPlayerParam>*>(pArgument)) {
            heardLevel = pParam->getValue().level;
        }
    });

    own.setPaymentPoint(1, 2);
    GmClProto::t_ObjectParamOne record;
    record.ulMask = jqv::ObjectParam::kMask_Level;
    record.ulLevel = 9;
    own.setPlayerParam(record);
    EXPECT_EQ(paymentChanges, 1);
    EXPECT_EQ(heardLevel, 9);

    // Listeners are removed by the owner they were added with, so the same pointer has to be
    // passed in both calls.
    m_hud.removePaymentPointListener(this);
    m_hud.removeEventListener(OwnCharacterPort::kEventPlayerParam, this);
    // The 9 from the first round would otherwise still be here and look like a second event.
    heardLevel.reset();
    own.setPaymentPoint(3, 4);
    own.setPlayerParam(record);
    EXPECT_EQ(paymentChanges, 1);
    EXPECT_FALSE(heardLevel);
}

// Varies the sex and keeps the other ten values fixed, so two shapes made with the same sex
// compare equal and can serve as both input and expectation.
jqv::ShapeInfo shapeOfSex(int sex)
{
    jqv::ShapeInfo shape;
    shape.setShapeInfo(sex, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1.0f);
    return shape;
}

TEST_F(HudOwnCharacterTest, TheHomePageSnapshotsTheOwnCharactersRankLookProfileAndGifts)
{
    OwnManager& own = *OwnManager::getInstance();
    GmClProto::t_ObjectParamOne record;
    record.ulMask = jqv::ObjectParam::kMask_Level | jqv::ObjectParam::kMask_HunterRank;
    record.ulLevel = 40;
    record.HunterRank = 17;
    own.setPlayerParam(record);
    own.setShapeInfo(shapeOfSex(1));
    own.setProfile("Out hunting");
    own.receiveGiftUpdateInfo(jqv::GiftUpdateInfo(4, 2));
    // Declared before the page, so it is destroyed after it and the page still has its port while
    // it is being released.
    testkit::ScopedPort<OwnCharacterPort> port{std::make_unique<HudOwnCharacter>()};

    const engine::RefPtr<jqv::HomeMenuTopPage> pPage(
        jqv::HomeMenuTopPage::create(engine::Rect(0.0f, 0.0f, 720.0f, 1104.0f)));
    ASSERT_TRUE(pPage);
    // Nothing changes after the page is created, so these values must come from reading the port
    // and not from a change event.
    const jqv::HomeCharacterUpdateInfo& info = pPage->getCharacterUpdateInfo();
    EXPECT_EQ(info.level, 40);
    EXPECT_EQ(info.hunterRank, 17);
    EXPECT_TRUE(info.shape.equals(shapeOfSex(1)));
    EXPECT_EQ(info.profile, "Out hunting");
    // The test sets no status, so the expected attack is taken from the manager itself.
    EXPECT_EQ(info.status.attack, own.getCharacterStatus().attack);
    EXPECT_EQ(pPage->getGiftUpdateInfo().iGiftNum, 4);
    EXPECT_EQ(pPage->getGiftUpdateInfo().iCharacterGiftNum, 2);
}

TEST_F(HudOwnCharacterTest, TheStatusLookAndGiftEventsReachTheHomePageAsItReadsThem)
{
    OwnManager& own = *OwnManager::getInstance();
    testkit::ScopedPort<OwnCharacterPort> port{std::make_unique<HudOwnCharacter>()};
    const engine::RefPtr<jqv::HomeMenuTopPage> pPage(
        jqv::HomeMenuTopPage::create(engine::Rect(0.0f, 0.0f, 720.0f, 1104.0f)));
    ASSERT_TRUE(pPage);
    // The page is created before the changes and then entered, so the values checked below must
    // have reached it afterwards.
    pPage->onEnter();

    GmClProto::t_GmBasicStatus status;
    status.magicDefense = 77;
    own.onStatusChanged(status);
    own.setShapeInfo(shapeOfSex(1));
    own.receiveGiftUpdateInfo(jqv::GiftUpdateInfo(9, 5));
    EXPECT_TRUE(pPage->isDirty());
    EXPECT_EQ(pPage->getCharacterUpdateInfo().status.magicDefense, 77);
    EXPECT_TRUE(pPage->getCharacterUpdateInfo().shape.equals(shapeOfSex(1)));
    EXPECT_EQ(pPage->getGiftUpdateInfo().iGiftNum, 9);
    EXPECT_EQ(pPage->getGiftUpdateInfo().iCharacterGiftNum, 5);

    pPage->onExit();
    // The page has left by now, so it has to keep the 9 it last heard and ignore this 1.
    own.receiveGiftUpdateInfo(jqv::GiftUpdateInfo(1, 1));
    EXPECT_EQ(pPage->getGiftUpdateInfo().iGiftNum, 9);
}

} // namespace
