/*
 * Checks HudOwnCharacter, the HUD's reading side of the own character, against the real OwnManager
 * rather than a fake. State goes in through the manager's setters and receivers and is read back
 * through the adapter's getters, through its listeners, or through a HomeMenuTopPage that finds
 * the adapter as the installed OwnCharacterPort. The second fixture runs the started game instead
 * and drives a DepositBonus row from a character that appears, walks, stops and is removed. The
 * managers involved are singletons, so each fixture initializes them on construction and
 * terminates them on destruction.
 */
#include "startup/adapters/hud/HudOwnCharacter.h"

#include "../../StartupFixture.h"

#include "base/object/CCCapsule.h"
#include "base/object/CCMakeShared.h"
#include "character/Character.h"
#include "character/CharacterManager.h"
#include "character/OwnManager.h"
#include "game/testing/port/ScopedPort.h"
#include "gui/Group.h"
#include "hud/HomeMenuTopPage.h"
#include "hud/deposit/DepositBonus.h"
#include "hud/deposit/DepositBonusTable.h"
#include "network/field/PlayerAppear.h"

#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "protocol/common/ObjectUID.h"
#include "protocol/login_social_field.h"
#include "protocol/runtime/PairValue.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using jqv::HudOwnCharacter;
using jqv::OwnCharacterPort;
using jqv::OwnManager;

class HudOwnCharacterTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so m_hud already exists when the manager is
    // initialized. On the way out the manager is terminated first and m_hud is destroyed after it.
    HudOwnCharacterTest() { OwnManager::initialize(); }
    ~HudOwnCharacterTest() override { OwnManager::terminate(); }

    engine::testing::Harness m_harness;
    HudOwnCharacter m_hud;
};

TEST_F(HudOwnCharacterTest, TheHudReadsTheOwnCharactersPointsFlagsParametersAndPvPRecord)
{
    OwnManager& own = *OwnManager::getInstance();
    own.setPaymentPoint(120, 30);
    // The paid and free amounts differ, 120 and 30, so swapped getters would fail below.
    own.locallyOnFlag(62);
    GmClProto::t_ObjectParamOne record;
    // The mask names the three fields filled in below it; a field added to this record needs its
    // mask bit as well.
    record.ulMask =
        jqv::ObjectParam::kMask_Level | jqv::ObjectParam::kMask_Money | jqv::ObjectParam::kMask_Job;
    record.ulLevel = 42;
    record.ulMoney = 5000;
    record.eJob = 3;
    own.setPlayerParam(record);
    // Of these four numbers the test reads back the last, as the PvP job. It is 5 while the
    // parameters' job is 3, so reading the job from the wrong record would show.
    own.receivePvPInfo(10, 2, 7, 5);

    EXPECT_EQ(m_hud.getPaymentPoint(), 120u);
    EXPECT_EQ(m_hud.getFreePaymentPoint(), 30u);
    EXPECT_TRUE(m_hud.isEventFlag(62));
    // Flag 63 is the unset neighbour of 62, which catches an index that is off by one. A negative
    // index has to read as not set.
    EXPECT_FALSE(m_hud.isEventFlag(63));
    EXPECT_FALSE(m_hud.isEventFlag(-1));
    EXPECT_EQ(m_hud.getPlayerParam().level, 42);
    EXPECT_EQ(m_hud.getPlayerParam().money, 5000);
    EXPECT_EQ(m_hud.getPlayerParam().jobID, 3);
    EXPECT_TRUE(m_hud.hasPvPInfo());
    EXPECT_EQ(m_hud.getPvPJobID(), 5);
}

TEST_F(HudOwnCharacterTest, ListenersHearTheirEventsWithTheHudsViewOfTheParametersUntilRemoved)
{
    OwnManager& own = *OwnManager::getInstance();
    int paymentChanges = 0;
    std::optional<int> heardLevel;
    // The fixture's address is the key under which both listeners are registered and later
    // removed. The callbacks hold references to locals of this test, so they must be gone before
    // it returns.
    m_hud.addPaymentPointListener(this, [&paymentChanges] { ++paymentChanges; });
    // The event hands over a plain engine::Ref. The cast checks that it is a capsule around the
    // HUD's own HudPlayerParam; with another type heardLevel stays empty and the comparison with 9
    // fails.
    m_hud.addEventListener(OwnCharacterPort::kEventPlayerParam, this, [&heardLevel](engine::Ref* pArgument) {
        if (auto* pParam = dynamic_cast<jqv::CCCapsule<jqv::HudPlayerParam>*>(pArgument)) {
            heardLevel = pParam->getValue().level;
        }
    });

    own.setPaymentPoint(1, 2);
    GmClProto::t_ObjectParamOne record;
    record.ulMask = jqv::ObjectParam::kMask_Level;
    record.ulLevel = 9;
    own.setPlayerParam(record);
    // One change of points and one of parameters were made, so a count of 1 also shows that the
    // parameter change did not reach the payment listener.
    EXPECT_EQ(paymentChanges, 1);
    EXPECT_EQ(heardLevel, 9);

    m_hud.removePaymentPointListener(this);
    m_hud.removeEventListener(OwnCharacterPort::kEventPlayerParam, this);
    // Without this reset the 9 heard earlier would still be there and hide whether the removed
    // listener was called again.
    heardLevel.reset();
    own.setPaymentPoint(3, 4);
    own.setPlayerParam(record);
    EXPECT_EQ(paymentChanges, 1);
    EXPECT_FALSE(heardLevel);
}

// Shapes from this helper differ in the sex alone, the other ten values being fixed. Calling it
// again with the same argument gives the expected value to compare with.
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
    // The page finds the own character through this port, so it has to be installed before the
    // page is created. It is a second adapter beside m_hud, and both look at the same OwnManager.
    testkit::ScopedPort<OwnCharacterPort> port{std::make_unique<HudOwnCharacter>()};

    const engine::RefPtr<jqv::HomeMenuTopPage> pPage(
        jqv::HomeMenuTopPage::create(engine::Rect(0.0f, 0.0f, 720.0f, 1104.0f)));
    ASSERT_TRUE(pPage);
    // The page is never entered in this test and everything was set before it was created, so
    // these values come from what it read itself and not from later events.
    const jqv::HomeCharacterUpdateInfo& info = pPage->getCharacterUpdateInfo();
    EXPECT_EQ(info.level, 40);
    EXPECT_EQ(info.hunterRank, 17);
    EXPECT_TRUE(info.shape.equals(shapeOfSex(1)));
    EXPECT_EQ(info.profile, "Out hunting");
    // No status was set here, so the expected attack is taken from the manager instead of a
    // literal.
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
    // Between onEnter and onExit the page follows the manager's events. The changes below come
    // after its creation, so what it read then cannot satisfy the checks.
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
    // After onExit the page no longer listens: the manager now holds 1 gift while the page keeps
    // the 9 it heard last.
    own.receiveGiftUpdateInfo(jqv::GiftUpdateInfo(1, 1));
    EXPECT_EQ(pPage->getGiftUpdateInfo().iGiftNum, 9);
}

// The HUD's deposit bonus row in the started game, over the real own character, which the server put
// on the field and which walks in a straight line.
class HudWalkingFadeTest : public ::testing::Test {
protected:
    // The upper half is 1 and the lower half 2, so an id whose halves were swapped on the way
    // through the ObjectUID pair would not match.
    static constexpr std::uint64_t kOwnCUID = 0x0000000100000002ull;
    static constexpr float kRunSpeed = 100.0f;

    // The characters node goes into the scene before a character can appear, and the bonus table
    // is initialized before the row is created.
    HudWalkingFadeTest()
    {
        manager().initialize();
        manager().setToAddNode(manager().createCharactersNode().get());
        scene().addChild(manager().getCharactersNode());
        jqv::DepositBonusTable::getInstance()->initialize();
        m_pRow = jqv::cc_make_shared(jqv::DepositBonus::create(jqv::DepositBonus::kLayoutMode_Field));
        scene().addChild(m_pRow.get());
        // The row fades in once when it is laid out.
        m_startup.harness().runFor(jqv::DepositBonus::kFadeInSeconds);
    }

    // The row leaves the scene before its table is terminated. The character manager outlives the
    // test, so its target node is cleared at the end to keep it from pointing at a node of this
    // scene.
    ~HudWalkingFadeTest() override
    {
        m_pRow->removeFromParent();
        jqv::DepositBonusTable::getInstance()->terminate();
        manager().terminate();
        manager().getCharactersNode()->removeFromParent();
        manager().setToAddNode(nullptr);
    }

    static jqv::character::CharacterManager& manager()
    {
        return jqv::character::CharacterManager::getInstance();
    }
    engine::Scene& scene() { return m_startup.harness().scene(); }

    // The login CUID is set before the message with the same id arrives, which is what makes the
    // arriving player the own character that getSelfCharacter returns. Can be called again after
    // the character was removed.
    void ownCharacterAppears()
    {
        OwnManager::getInstance()->setLoginCUID(kOwnCUID);
        engine::RefPtr<jqv::PlayerAppear> pMessage(jqv::PlayerAppear::create());
        pMessage->objectuid = GmClProto::pairFromUInt64<GmClProto::ObjectUID>(kOwnCUID);
        pMessage->fRunVelocity = kRunSpeed;
        manager().playerAppear(pMessage.get());
    }

    // Two hundred points along the map's x axis from where it stands.
    static void walkTwoSeconds(jqv::character::Character& self)
    {
        // The map is the x-z plane, so the 2D y carries the world's z. The way is 2 * 100 = 200
        // units at a speed of 100, which takes two seconds.
        const engine::Vec2 at(self.getPosition3().x, self.getPosition3().z);
        self.move(at, at + engine::Vec2(2.0f * kRunSpeed, 0.0f), kRunSpeed);
    }

    // The opacity the row's icons show once the fade has had its time.
    int settledOpacity()
    {
        // Each call moves the game on by the fade time and one more frame, so a character that is
        // walking goes on walking while the opacity is read.
        m_startup.harness().runFor(jqv::DepositBonus::kMoveFadeSeconds);
        m_startup.harness().step();
        return m_pRow->getIconGroup()->getOpacity();
    }

    // Declared before the row, so the game is running before the row is made and is still there
    // when the last hold on the row is released.
    StartupFixture m_startup{engine::testing::Harness::RootScene::Run};
    std::shared_ptr<jqv::DepositBonus> m_pRow;
};

TEST_F(HudWalkingFadeTest, TheRowFadesOutWhileTheOwnCharacterWalksAndBackWhenItStops)
{
    // Makes sure the start-up itself installed the real adapter; otherwise the fades below would
    // say nothing about it.
    ASSERT_NE(dynamic_cast<HudOwnCharacter*>(&jqv::FeaturePorts::get<OwnCharacterPort>()), nullptr);
    // Without the own character on the field the row stays as it is.
    EXPECT_EQ(settledOpacity(), 255);
    ownCharacterAppears();
    jqv::character::Character* pSelf = manager().getSelfCharacter();
    ASSERT_NE(pSelf, nullptr);
    EXPECT_EQ(settledOpacity(), 255);

    // On its way, the row has faded.
    walkTwoSeconds(*pSelf);
    EXPECT_EQ(settledOpacity(), 0);
    // Guards the check above: the character must still be under way after the fade time, or an
    // opacity of 0 would not belong to the walk.
    ASSERT_TRUE(pSelf->isMoving());
    ASSERT_TRUE(m_startup.harness().runUntil([pSelf] { return !pSelf->isMoving(); }));
    EXPECT_EQ(settledOpacity(), 255);

    // Gone mid-walk, the row waits; back on the field standing, it comes back.
    walkTwoSeconds(*pSelf);
    EXPECT_EQ(settledOpacity(), 0);
    // pSelf is not used beyond this point; a step added later has to ask for the own character
    // again.
    manager().removeCharacter(kOwnCUID);
    EXPECT_EQ(settledOpacity(), 0);
    ownCharacterAppears();
    EXPECT_EQ(settledOpacity(), 255);
}

} // namespace
