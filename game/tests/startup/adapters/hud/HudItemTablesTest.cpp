/*
 * Checks that opening a main menu page waits for the item tables and then happens the right number
 * of times. OnOpenMainMenu asks HudItemTables, which holds the page back until the category table
 * is ready and the PvP set table has loaded. The first test drives the category table by hand. The
 * others mark it ready and let a scripted game server announce and answer the PvP sets. A counting
 * page type takes the place of a real menu page.
 */
#include "startup/adapters/hud/HudItemTables.h"

#include "../../../item/ItemProcedures.h"
#include "../../../network/NetworkTestLog.h"
#include "hud/OnOpenMainMenu.h"
#include "item/category/CategoryTable.h"
#include "item/pvp/PvPEquipmentSetDataTable.h"
#include "network/NetworkManager.h"
#include "network/port/LoginPort.h"
#include "network/port/PlatformPort.h"
#include "startup/adapters/network/NetworkFavoriteEquipments.h"

#include "engine/testing/Harness.h"
#include "game/testing/login/LoggedInGame.h"
#include "game/testing/login/SessionPorts.h"
#include "game/testing/port/ScopedPort.h"
#include "protocol/battle_quest/pvp_equipment.h"
#include "protocol/common/item_result.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "testing/peer/GameProcedureReader.h"
#include "testing/peer/ScriptedPeer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Has the static methods that the opener calls on its page type. isStacked always says false, so
// an earlier opening never holds back the next and every create is counted.
struct CountedPage {
    static bool isStacked() { return false; }
    static void create(const engine::Rect&) { ++s_created; }
    static int s_created;
};
// Shared by all tests in the program, so each of them sets it back to 0 before it opens anything.
int CountedPage::s_created = 0;

TEST(HudItemTablesTest, TheMainMenuWaitsForTheCategoryTable)
{
    engine::testing::Harness harness;
    CountedPage::s_created = 0;
    testkit::ScopedPort<jqv::ItemTablesPort> tables{std::make_unique<jqv::HudItemTables>()};
    namespace category = jqv::item::category;
    category::touch();
    auto open = jqv::OnOpenMainMenu<CountedPage>(jqv::kCloseAllMainMenuPage, engine::Rect(0, 0, 720, 1104));
    open(nullptr);
    EXPECT_EQ(CountedPage::s_created, 0);
    // A failed load uses up the waiting request without making a page. The count is still 0, and
    // the page has to be asked for again before the Ready answer can open it.
    category::CategoryTable::disposeCallbacks(category::Failed);
    EXPECT_EQ(CountedPage::s_created, 0);
    open(nullptr);
    category::CategoryTable::disposeCallbacks(category::Ready);
    EXPECT_EQ(CountedPage::s_created, 1);
    // With the table ready there is nothing to wait for, so the count goes from 1 to 2 within the
    // call itself.
    open(nullptr);
    EXPECT_EQ(CountedPage::s_created, 2);
    // The category table is static and would stay ready for later tests.
    category::CategoryTable::terminate();
}

using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;
using Table = jqv::item::PvPEquipmentSetDataTable;

// The main menu's opener over the real PvP set table, whose limits and answers come from the scripted
// game server through the network's receivers.
class MainMenuOverThePvPTableTest : public ::testing::Test {
protected:
    // Marks the category table ready from the start, so that the PvP set table alone decides when
    // the page opens.
    MainMenuOverThePvPTableTest()
    {
        Table::initialize();
        CountedPage::s_created = 0;
        jqv::item::category::touch();
        jqv::item::category::CategoryTable::disposeCallbacks(jqv::item::category::Ready);
    }
    ~MainMenuOverThePvPTableTest() override
    {
        jqv::item::category::CategoryTable::terminate();
        Table::terminate();
    }

    // Logs in and has the server announce `sets` PvP sets.
    void loginWithSets(unsigned sets)
    {
        m_game.login();
        // Remembers how many procedures the login itself sent, so that sent() can leave them out.
        loginProcedures = m_game.peer().receivedGameProcedures().size();
        m_game.peer().sendGameProcedure(
            itemtest::procedure(Ids::FUNCTION_ID_S_GMCL_MAX_FAVORITE_PVP_EQUIPMENTS, sets));
        m_game.peer().sendGameProcedure(
            itemtest::procedure(Ids::FUNCTION_ID_S_GMCL_NOTIFY_PVP_PARAMETERS, 100U));
        // The set limit is sent before the cost limit on the same connection. Once the cost reads
        // 100, the number of sets has arrived as well, and a test can open the page right away.
        ASSERT_TRUE(harness.runUntil([] { return Table::getInstance()->getMaxTotalEquipCost() == 100U; }));
    }

    // Returns what the client sent after the login. If the login took 5 procedures and 7 have come
    // in, this gives the last 2.
    std::vector<std::string> sent() const
    {
        const auto all = m_game.peer().receivedGameProcedures();
        return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(loginProcedures),
                                        all.end());
    }

    // Reads the request in wire order, first its number and then the set index, and sends both
    // back. The number ties the response to its request, so the two reads must not change places.
    void answerGet(const std::string& get)
    {
        testkit::GameProcedureReader reader(get);
        const std::uint32_t number = reader.u32();
        GmClProto::pvp_equipment record;
        record.index = reader.u32();
        m_game.peer().sendGameProcedure(
            itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_GET_PVP_EQUIPMENTS_Response, number,
                                GmClProto::item_result(GmClProto::item_result::OK), record));
    }

    // Declared first and so destroyed last, because the log and the game connection below are
    // built on it.
    engine::testing::Harness harness;
    NetworkTestLog log{harness};
    testkit::ScopedPort<jqv::FavoritePort> favorites{std::make_unique<jqv::NetworkFavoriteEquipments>()};
    testkit::ScopedPort<jqv::ItemTablesPort> tables{std::make_unique<jqv::HudItemTables>()};
    testkit::LoggedInGame m_game{harness};
    std::size_t loginProcedures = 0;
    std::function<void(std::nullptr_t)> open =
        jqv::OnOpenMainMenu<CountedPage>(jqv::kCloseAllMainMenuPage, engine::Rect(0, 0, 720, 1104));
};

// With 0 sets there is nothing to request, so each call opens the page at once. The extra frames
// show that no delayed second opening follows, and the log check that the favourites port was
// really served.
TEST_F(MainMenuOverThePvPTableTest, ATableWithNothingToLoadOpensThePageAtOnceAndAgainWhenLoaded)
{
    loginWithSets(0);
    open(nullptr);
    EXPECT_EQ(CountedPage::s_created, 1);
    open(nullptr);
    EXPECT_EQ(CountedPage::s_created, 2);
    harness.step(3);
    EXPECT_EQ(CountedPage::s_created, 2);
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(log.contains("FavoritePort::"));
}

// Two sets give two requests. The first answer alone must leave the count at 0, and the second
// brings it to 1.
TEST_F(MainMenuOverThePvPTableTest, ThePageOpensWithTheLastAnswerOfTheLoad)
{
    loginWithSets(2);
    open(nullptr);
    ASSERT_TRUE(harness.runUntil([&] { return sent().size() >= 2; }, 600));
    EXPECT_EQ(CountedPage::s_created, 0);
    answerGet(sent()[0]);
    harness.runFor(0.3);
    EXPECT_EQ(CountedPage::s_created, 0);
    answerGet(sent()[1]);
    ASSERT_TRUE(harness.runUntil([] { return CountedPage::s_created == 1; }, 600));
    EXPECT_EQ(Table::getInstance()->getDataTable().size(), 2U);
    open(nullptr);
    EXPECT_EQ(CountedPage::s_created, 2);
    // Runs frames to catch a late extra opening, since the load has already opened the page once.
    harness.step(2);
    EXPECT_EQ(CountedPage::s_created, 2);
}

// The server never answers. The page must still be closed after 850 frames and open by frame 910,
// so the two checks enclose the moment at which the wait is given up.
TEST_F(MainMenuOverThePvPTableTest, AnUnansweredLoadStillOpensThePageWithinFifteenSeconds)
{
    loginWithSets(1);
    open(nullptr);
    harness.step(850);
    EXPECT_EQ(CountedPage::s_created, 0);
    harness.step(60);
    EXPECT_EQ(CountedPage::s_created, 1);
    // Giving up counts as loaded, although no answer for the set has come.
    EXPECT_EQ(Table::getInstance()->getLoadState(), Table::LoadState::Loaded);
}

} // namespace
