/*
 * Tests the sixth-sense adapter of the equipment screens against the real model and its windows.
 * The first tests call the adapter directly: they open and close the confirmation window and read
 * or watch the player's item sets. The later ones install it as a port and open the select screen,
 * whose normal and PvP data sets each take a workbench from it. The model is global state, so
 * those tests initialize it before the screen opens, and their fixture closes all windows before
 * terminating it. The last case checks that an answer arriving after the session's end is ignored.
 */
#include "startup/adapters/item/ItemSixthSense.h"

#include "../../../item_select/SelectEquipmentFixture.h"
#include "../../../sixth_sense/ui/layout/SixthSensePageFixture.h"

#include "../../../item/ItemProcedures.h"

#include "gui/WindowManager.h"
#include "item/ItemBoxManager.h"
#include "item_change/ChangeEquipment.h"
#include "item_select/SelectEquipment.h"
#include "sixth_sense/ItemContainer.h"
#include "sixth_sense/ItemSet.h"
#include "sixth_sense/SixthSense.h"
#include "sixth_sense/Workbench.h"
#include "sixth_sense/ui/layout/window/ConfirmItemWindowLayout.h"
#include "startup/GameInformation.h"
#include "startup/adapters/network/NetworkGameSession.h"

#include "network/port/GameSessionPort.h"
#include "protocol/item_fusion_garage.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "testing/peer/GameProcedureReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace {

using jqv::EquipmentSixthSensePort;
using jqv::sixth_sense::ConfirmItemWindowLayout;

// The equipment screens' sixth-sense adapter over the real sixth-sense model and windows.
class ItemSixthSenseTest : public sixthsensepage::SixthSensePageFixture {
protected:
    ItemSixthSenseTest() { startPages({}); }

    // Opens the window with the given levels and returns it, or null if none is found after a
    // frame. Whatever result the window closes with is added to m_closed, so a test can check both
    // the value and that it came once.
    std::shared_ptr<ConfirmItemWindowLayout> openConfirm(const EquipmentSixthSensePort::Levels& levels)
    {
        m_adapter.openConfirmItemWindow(engine::Rect(0, 0, 720, 1104), levels,
                                        [this](std::uint32_t result) { m_closed.push_back(result); });
        frames(1);
        return jqv::gui::WindowManager::searchWindow<ConfirmItemWindowLayout>();
    }

    jqv::ItemSixthSense m_adapter;
    // The close callback holds the fixture's this pointer, so results land here for as long as the
    // fixture lives.
    std::vector<std::uint32_t> m_closed;
};

TEST_F(ItemSixthSenseTest, TheSaleGainsOpenTheConfirmationWindowWhoseCloseAnswersTheCaller)
{
    const auto pWindow = openConfirm({{5, 3}, {9, 1}, {5, 4}});
    ASSERT_NE(pWindow, nullptr);
    EXPECT_FLOAT_EQ(pWindow->getParameter().rect.size.height, 1104.0f);
    // Levels given for the same ID are summed: ID 5 appears with 3 and with 4 and becomes 7, while
    // ID 9 appears once and keeps 1.
    EXPECT_EQ(pWindow->getItemContainer()->find(5)->getLevel(), 7U);
    EXPECT_EQ(pWindow->getItemContainer()->find(9)->getLevel(), 1U);

    pWindow->onTapBack(nullptr, nullptr);
    frames(30);
    // Going back closes the window with result 0, reported a single time.
    EXPECT_EQ(m_closed, (std::vector<std::uint32_t>{0}));
}

TEST_F(ItemSixthSenseTest, TheListsCloseRequestTakesTheConfirmationWindowDown)
{
    ASSERT_NE(openConfirm({{5, 3}}), nullptr);
    // Here the caller asks for the close and the window is not touched.
    m_adapter.closeConfirmItemWindow();
    frames(30);
    EXPECT_EQ(jqv::gui::WindowManager::searchWindow<ConfirmItemWindowLayout>(), nullptr);
}

TEST_F(ItemSixthSenseTest, ThePlayersItemSetsAndTheirChangesReachTheScreens)
{
    // Puts a set with ID 7 at level 3 into the player's container, which is the pair expected from
    // the request below.
    jqv::sixth_sense::getItemContainer().touch(7, 3, 0, 0);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> answered;
    m_adapter.requestItemSets([&answered](int /*status*/, const EquipmentSixthSensePort::ItemSets& sets) {
        for (const auto& pSet : sets) {
            answered.emplace_back(pSet->id, pSet->level);
        }
    });
    // The answer may come in a later frame, so the test waits for it. The limit ends the wait if
    // no set ever arrives, and the comparison then fails on an empty vector.
    harness().runUntil([&answered] { return !answered.empty(); }, 300);
    EXPECT_EQ(answered, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{7, 3}}));

    int changes = 0;
    // The connection lasts as long as this pointer. A caller that dropped it at once would hear of
    // no change.
    std::shared_ptr<void> pConnection = m_adapter.connectItemSetsChanged([&changes] { ++changes; });
    ASSERT_NE(pConnection, nullptr);
    jqv::sixth_sense::getItemContainer().touch(7, 4, 0, 0);
    EXPECT_EQ(changes, 1);
    // Releasing the pointer is the whole of disconnecting: the next change must leave the count at
    // 1.
    pConnection.reset();
    jqv::sixth_sense::getItemContainer().touch(7, 5, 0, 0);
    EXPECT_EQ(changes, 1);
}

// The equipment select screen's workbenches, made through the adapter with the player's event flags.
struct ReleaseCase {
    const char* name;
    // The flags switched on for the player before the screen is opened.
    std::vector<std::uint32_t> flags;
    bool normalReleased;
    bool pvpReleased;
};

class SelectEquipmentSixthSenseTest : public selecttest::SelectEquipmentFixture {
protected:
    // Windows go first because they may hold workbenches that use the model; only then is the
    // model terminated. The port, a member, is still installed while this body runs.
    ~SelectEquipmentSixthSenseTest() override
    {
        jqv::gui::WindowManager::terminateAllWindowSync();
        jqv::sixth_sense::terminate();
    }

    testkit::ScopedPort<EquipmentSixthSensePort> m_sixthSense{std::make_unique<jqv::ItemSixthSense>()};
};

class SelectEquipmentWorkbenchTest : public SelectEquipmentSixthSenseTest,
                                     public ::testing::WithParamInterface<ReleaseCase> {};

// Both workbenches must exist in every case, even with no flag set. Only their released state
// differs.
TEST_P(SelectEquipmentWorkbenchTest, EachRegionsEventFlagReleasesItsWorkbench)
{
    jqv::sixth_sense::initialize();
    startScreen();
    // The flags are set before open(), since the workbenches are made as the screen opens.
    for (const std::uint32_t flag : GetParam().flags) {
        jqv::OwnManager::getInstance()->locallyOnFlag(flag);
    }
    const std::shared_ptr<jqv::SelectEquipment> pScreen = open();
    ASSERT_TRUE(pScreen);
    ASSERT_TRUE(pScreen->getNormalDataSet()->workbench);
    ASSERT_TRUE(pScreen->getPvPDataSet()->workbench);
    EXPECT_EQ(pScreen->getNormalDataSet()->workbench->isReleased(), GetParam().normalReleased);
    EXPECT_EQ(pScreen->getPvPDataSet()->workbench->isReleased(), GetParam().pvpReleased);
}

// Flag 48 releases the normal workbench and flag 50 the PvP one. The "Both" case shows that
// neither flag gets in the other's way.
INSTANTIATE_TEST_SUITE_P(Flags, SelectEquipmentWorkbenchTest,
                         ::testing::Values(ReleaseCase{"Neither", {}, false, false},
                                           ReleaseCase{"Normal", {48}, true, false},
                                           ReleaseCase{"PvP", {50}, false, true},
                                           ReleaseCase{"Both", {48, 50}, true, true}),
                         [](const ::testing::TestParamInfo<ReleaseCase>& info) { return info.param.name; });

// The weapon box's slot order, not the order the weapons came into it, picks the leading weapon
// whose element the sixth-sense pages of the screen work with.
TEST_F(SelectEquipmentSixthSenseTest, AWeaponChosenIntoTheFirstSlotLeadsTheSixthSensePages)
{
    constexpr int kFire = 4;
    jqv::sixth_sense::initialize();
    startScreen();
    // Adds a second weapon that carries the fire element and is in no slot yet.
    fill(jqv::ITEM_BOX_TYPE_INVENTORY, {equipmenttest::item(kSpareWeapon, 101, 3, 1, kFire)});
    // The first slot is left empty on purpose and kWeapon sits in the second, so kWeapon leads
    // until something is chosen into slot 0.
    jqv::ItemBoxManager::receiveLoadWeaponOrder({0, kWeapon, 0, 0, 0});
    const std::shared_ptr<jqv::SelectEquipment> pScreen = open();
    ASSERT_TRUE(pScreen);
    const std::shared_ptr<jqv::sixth_sense::Workbench> pWorkbench = pScreen->getNormalDataSet()->workbench;
    ASSERT_TRUE(pWorkbench);
    // The workbench gets its list some time after the screen has opened. Element and list can be
    // compared only once it is there.
    harness().runUntil([&pWorkbench] { return pWorkbench->getList() != nullptr; }, 300);
    ASSERT_TRUE(pWorkbench->getList());
    // With slot 0 empty, the element comes out as 0 and not as the spare weapon's 4, although that
    // weapon is already in the inventory.
    EXPECT_EQ(pWorkbench->getElement(), 0U);

    // The event is filled in by hand and passed to the close handler below, as if the player had
    // picked the spare weapon for slot 0 in the change window.
    auto pEvent = jqv::cc_make_shared(jqv::ChangeEquipment::Event::create());
    pEvent->boxCategory = jqv::ChangeEquipment::kBoxCategoryWeapon;
    pEvent->slot = 0;
    pEvent->result = jqv::ChangeEquipment::kResultChosen;
    pEvent->chosenUID = kSpareWeapon;
    // Brings the screen into the state in which a change window would be open, so that the close
    // handler runs from there.
    pScreen->changeState(jqv::SelectEquipment::State::ChangeEquipment);
    pScreen->onCloseChangeEquipment(pEvent.get());
    settle();

    const auto& held = pWorkbench->getHeldItems();
    ASSERT_GE(held.size(), 2U);
    ASSERT_TRUE(held[0]);
    // The spare weapon now comes first and kWeapon second, which is the slot order. The element
    // therefore turns from 0 into 4.
    EXPECT_EQ(held[0]->getItemUID(), kSpareWeapon);
    ASSERT_TRUE(held[1]);
    EXPECT_EQ(held[1]->getItemUID(), kWeapon);
    EXPECT_EQ(pWorkbench->getElement(), static_cast<jqv::sixth_sense::Element>(kFire));
    EXPECT_EQ(pWorkbench->getHand(), 1U);
    // The list shares its element with its pages, so it has to follow the workbench and must not
    // keep the value it was made with.
    EXPECT_EQ(pWorkbench->getList()->getSharedData()->element, static_cast<jqv::sixth_sense::Element>(kFire));
}

// A relogin and the game's end drop the sixth-sense model while the screen's workbench still waits
// for its list, the status of a set the server has not answered yet. The closed screen lives on, as
// its commit's unanswered request keeps it, and with it the workbench that its equipped panel took:
// what the dropped model had asked for must reach it no more.
struct SessionEndCase {
    const char* name;
    // A plain function pointer, so the lambdas given for it cannot capture; all they work with is
    // the session passed in.
    void (*end)(jqv::GameSessionPort& session);
};

class SessionEndSixthSenseTest : public SelectEquipmentSixthSenseTest,
                                 public ::testing::WithParamInterface<SessionEndCase> {
protected:
    using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;

    // The host selector creator is static and set to null before any case ends its session.
    SessionEndSixthSenseTest() { jqv::GameInformation::setHostSelectorCreator(nullptr); }
    // The relogin ID is kept outside the fixture, so it is reset here to keep one case from
    // affecting the next.
    ~SessionEndSixthSenseTest() override { jqv::GameInformation::getReLogin().resetID(); }

    // Reads what the server side has received so far, so it can be polled until the screen's
    // request has arrived.
    std::vector<std::string> statusQueries() const
    {
        return m_game.peer().receivedGameProcedures(Ids::FUNCTION_ID_C_GMCL_GET_SIXTH_SENSE_STATUS);
    }

    testkit::ScopedPort<jqv::GameSessionPort> m_session{std::make_unique<jqv::NetworkGameSession>()};
};

TEST_P(SessionEndSixthSenseTest, TheDroppedModelsAnswerReachesNoWorkbenchOfTheClosedScreen)
{
    jqv::sixth_sense::initialize();
    jqv::sixth_sense::getHandBonusTable().add(jqv::sixth_sense::HandBonus(0, 1));
    // Gives the player a set whose status has to be asked from the server; this is the request
    // that the test leaves open.
    jqv::sixth_sense::getItemContainer().touch(5, 3, 0, 0);
    goOnline();
    startScreen();
    jqv::GameInformation::beginGame();
    const std::shared_ptr<jqv::SelectEquipment> pScreen = open();
    ASSERT_TRUE(pScreen);
    const std::shared_ptr<jqv::sixth_sense::Workbench> pWorkbench = pScreen->getNormalDataSet()->workbench;
    ASSERT_TRUE(pWorkbench);
    // The session may be ended only after the query has reached the server. Otherwise there would
    // be no answer on its way to test with.
    ASSERT_TRUE(harness().runUntil([this] { return !statusQueries().empty(); }));
    // Still without a list, so the workbench is really waiting when the session ends.
    ASSERT_EQ(pWorkbench->getList(), nullptr);

    GetParam().end(jqv::FeaturePorts::get<jqv::GameSessionPort>());
    // The test's own pointers keep the closed screen and its workbench alive, so a late answer
    // would still have something to reach.
    EXPECT_FALSE(jqv::gui::WindowManager::isOnStack(pScreen));
    // The first number in the query is read and sent back as the first argument of the response,
    // so that the late answer matches the request it belongs to.
    testkit::GameProcedureReader query(statusQueries().front());
    m_game.peer().sendGameProcedure(
        itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_GET_SIXTH_SENSE_STATUS_Response, query.u32(),
                            GmClProto::item_result(0), GmClProto::sixth_sense_status_list()));
    // Gives the response time to arrive and be handled before the workbench is looked at.
    harness().step(10);

    EXPECT_EQ(pWorkbench->getList(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, SessionEndSixthSenseTest,
    ::testing::Values(
        SessionEndCase{"Relogin", [](jqv::GameSessionPort& session) { session.countRelogin(); }},
        SessionEndCase{"EndOfTheGame", [](jqv::GameSessionPort& session) { session.endGame(); }}),
    [](const ::testing::TestParamInfo<SessionEndCase>& info) { return std::string(info.param.name); });

} // namespace
