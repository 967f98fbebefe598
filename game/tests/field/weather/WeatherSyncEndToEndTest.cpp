// The weather table's synchronisation against the scripted game server on 127.0.0.1: the count
// message, the pages the client asks for byte for byte, and the update held back until the table is
// complete, all through the session's receivers and the field's receiving port.
#include "../../resource/ResourceManagerFixture.h"

#include "base/logging/Log.h"
#include "base/utility/MultiID.h"
#include "field/weather/FieldReceiver.h"
#include "field/weather/Weather.h"
#include "network/NetworkManager.h"
#include "network/port/FieldPort.h"
#include "network/port/LoginPort.h"
#include "network/port/PlatformPort.h"

#include "engine/testing/Harness.h"
#include "game/testing/login/LoggedInGame.h"
#include "game/testing/login/SessionPorts.h"
#include "game/testing/port/ScopedPort.h"
#include "testing/peer/GameProcedureWriter.h"
#include "testing/peer/ScriptedPeer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using jqv::Weather;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testkit::GameProcedureWriter;

// The scripted server sends the count, the update and the detail response. The detail request
// comes from the client, so its ID serves here to build the bytes expected from it.
constexpr std::uint32_t kWeatherCount = 0x098ce492;
constexpr std::uint32_t kWeatherUpdate = 0x42786c2c;
constexpr std::uint32_t kWeatherDetail = 0xe3bdea0b;
constexpr std::uint32_t kWeatherDetailResponse = 0xa8faccf5;

// The range is half open: begin 0 and end 100 ask for 100 rows, and the next request begins at
// 100.
std::string detailRequest(unsigned requestId, unsigned begin, unsigned end)
{
    return GameProcedureWriter(kWeatherDetail).u32(requestId).u32(begin).u32(end).bytes();
}

// A page answering weather IDs begin .. end - 1, each with the field effect of its ID.
GameProcedureWriter page(unsigned requestId, unsigned begin, unsigned end, int result = 0)
{
    GameProcedureWriter answer(kWeatherDetailResponse);
    // The number of rows follows from the range, so page(1, 0, 0, 2) is an answer with result 2
    // and no rows.
    answer.u32(requestId).i32(result).u32(end - begin);
    for (unsigned id = begin; id < end; ++id) {
        // IDs run one ahead of the row index: page(1, 100, 200) carries weathers 101 to 200, so
        // weather 120 arrives with the second page. The effect ID equals the weather ID, which
        // lets a test tell from the effect which row it got.
        answer.u32(id + 1).text("w").text("").i32(static_cast<int>(id + 1)).i32(0);
    }
    return answer;
}

// The resource manager is up over an empty package, so effects are asked for and not found.
class WeatherSyncEndToEndTest : public resourcetest::ResourceManagerFixture {
protected:
    WeatherSyncEndToEndTest()
    {
        // Every severity, the weather's Debug lines too.
        jqv::log::terminate();
        jqv::log::LogOptions options;
        options.filterLogLevel = "console";
        jqv::log::initialize(options);
        startWith(resourcetest::StorageContents());
        // The instance has to exist before its event can be connected on the next lines.
        Weather::initialize();
        m_connection =
            Weather::getInstance()->event.connect([this](int areaId, const jqv::MultiID& weatherId) {
                changes.emplace_back(areaId, weatherId.getValue());
            });
    }

    ~WeatherSyncEndToEndTest() override
    {
        // The handler captures this fixture, so it is cut off before the weather goes down and
        // before the list it writes to is destroyed.
        m_connection.disconnect();
        Weather::terminate();
    }

    void login() { m_game.login(); }

    // The game procedures the server received after the login, in order.
    std::vector<std::string> sent() const
    {
        std::vector<std::string> procedures = m_game.peer().receivedGameProcedures();
        // The first procedure belongs to the login and is left out. Calling this before login()
        // would erase from an empty list.
        procedures.erase(procedures.begin());
        return procedures;
    }

    bool receivedAfterLogin(std::size_t count)
    {
        return harness.runUntil([&] { return sent().size() >= count; });
    }

    // Sends one message and runs frames until `done` holds.
    void serve(const GameProcedureWriter& procedure, const std::function<bool()>& done)
    {
        m_game.peer().sendGameProcedure(procedure.bytes());
        // A failed ASSERT leaves this helper but not the calling test, which goes on to its own
        // checks.
        ASSERT_TRUE(harness.runUntil(done));
    }

    bool synchronized() const
    {
        return Weather::getInstance()->getSyncState() == Weather::kSyncState_Synchronized;
    }

    // A second name for the fixture's harness. It must stay above m_game, whose initialiser uses
    // it.
    engine::testing::Harness& harness = m_harness;
    // Installs the real receiver as the field port, so that messages from the server's side reach
    // the weather by the same path as in the game.
    testkit::ScopedPort<jqv::FieldPort> field{std::make_unique<jqv::FieldReceiver>()};
    testkit::LoggedInGame m_game{harness};
    std::vector<std::pair<int, std::uint32_t>> changes;
    boost::signals2::connection m_connection;
};

TEST_F(WeatherSyncEndToEndTest, ACountOf250IsPagedInThreeRequestsEachAfterTheLastAnswer)
{
    login();
    serve(GameProcedureWriter(kWeatherCount).u32(250), [&] { return sent().size() >= 1; });
    // The count alone opens the synchronisation, and it lasts until the last page has been taken
    // in.
    EXPECT_EQ(Weather::getInstance()->getSyncState(), Weather::kSyncState_Synchronizing);

    // The area's weather arrives while pages are still coming: it is held back.
    m_game.peer().sendGameProcedure(GameProcedureWriter(kWeatherUpdate).u32(7).u32(120).bytes());
    ASSERT_TRUE(harness.runUntil([] { return Weather::getInstance()->isUpdatePending(); }));
    // Extra frames without an answer: a client that asked for its pages in advance would have sent
    // a second request by now.
    harness.step(5);
    EXPECT_EQ(sent().size(), 1u);
    EXPECT_TRUE(changes.empty());

    // Answering request 0 is what brings out request 1, and the third follows the second answer in
    // the same way.
    serve(page(0, 0, 100), [&] { return sent().size() >= 2; });
    serve(page(1, 100, 200), [&] { return sent().size() >= 3; });
    EXPECT_FALSE(synchronized());
    // The last page has 50 rows and is followed by no request, so the wait is on the state instead
    // of the number of requests.
    serve(page(2, 200, 250), [&] { return synchronized(); });
    harness.step(5);

    // 250 rows split into 0 to 100, 100 to 200 and 200 to 250, with request IDs counting up from
    // 0. The comparison covers the full bytes and also rules out a fourth request.
    EXPECT_THAT(sent(), ElementsAre(detailRequest(0, 0, 100), detailRequest(1, 100, 200),
                                    detailRequest(2, 200, 250)));
    EXPECT_EQ(Weather::getInstance()->getWeatherCount(), 250u);
    // The held update is announced once, after the table is complete, with the area and weather it
    // arrived with.
    EXPECT_THAT(changes, ElementsAre(std::make_pair(7, 120u)));
    const auto pCurrent = Weather::getInstance()->getWeatherInfo(7);
    ASSERT_NE(pCurrent, nullptr);
    EXPECT_EQ(pCurrent->getFieldEffectID(), 120);
    EXPECT_TRUE(m_log.contains("[ weather ] receive weather count. count:250"));
    EXPECT_TRUE(m_log.contains("[ weather ] receive weather detail complete. weather count:250"));
}

TEST_F(WeatherSyncEndToEndTest, SmallCountsAskForOneRequest)
{
    struct Case {
        unsigned count;
        std::string request;
    };
    // A count of 0 still produces a request, for an empty range, and its empty answer completes
    // the table. A count of 100 fills one page exactly and must not lead to a second, empty
    // request. Going from 100 down to 1 shows that a new count replaces the old table.
    const std::vector<Case> cases = {
        {0, detailRequest(0, 0, 0)}, {100, detailRequest(0, 0, 100)}, {1, detailRequest(0, 0, 1)}};
    login();
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        expected.push_back(c.request);
        // The requests of earlier cases stay in the list, so the wait is for the running total.
        // Seeing the new request also means that the count has reopened the synchronisation, so
        // the next wait cannot end on the previous case's finished state.
        serve(GameProcedureWriter(kWeatherCount).u32(c.count),
              [&] { return sent().size() >= expected.size(); });
        serve(page(0, 0, c.count), [&] { return synchronized(); });
        EXPECT_EQ(Weather::getInstance()->getWeatherCount(), c.count) << c.count;
    }
    harness.step(5);
    EXPECT_THAT(sent(), ElementsAreArray(expected));
}

TEST_F(WeatherSyncEndToEndTest, AFailedPageEmptiesTheTableAndDropsTheHeldUpdate)
{
    login();
    serve(GameProcedureWriter(kWeatherCount).u32(150), [&] { return sent().size() >= 1; });
    // Not waited for: it goes out ahead of the first page, so it is received while the table is
    // still incomplete and has to be held.
    m_game.peer().sendGameProcedure(GameProcedureWriter(kWeatherUpdate).u32(3).u32(5).bytes());
    serve(page(0, 0, 100), [&] { return sent().size() >= 2; });
    // Request 1 is answered with an error and no rows, after the first page has already brought
    // 100. The failure must discard those rows too, and end in the idle state instead of a
    // half-filled table.
    serve(page(1, 0, 0, 2),
          [] { return Weather::getInstance()->getSyncState() == Weather::kSyncState_Idle; });
    harness.step(5);
    EXPECT_EQ(Weather::getInstance()->getWeatherCount(), 0u);
    EXPECT_FALSE(Weather::getInstance()->isUpdatePending());
    EXPECT_TRUE(changes.empty());
    // The two requests are the ones from before the failure, so the client does not ask again by
    // itself.
    EXPECT_EQ(sent().size(), 2u);
    EXPECT_TRUE(m_log.contains("[ weather ] receive weather detail. INTERNAL_SERVER_ERROR"));
}

TEST_F(WeatherSyncEndToEndTest, MessagesAfterTheWeatherIsGoneAreSkipped)
{
    login();
    m_connection.disconnect();
    // The fixture's destructor makes the same two calls again, so terminate also has to cope with
    // there being no instance.
    Weather::terminate();
    m_game.peer().sendGameProcedure(GameProcedureWriter(kWeatherCount).u32(250).bytes());
    m_game.peer().sendGameProcedure(GameProcedureWriter(kWeatherUpdate).u32(7).u32(120).bytes());
    m_game.peer().sendGameProcedure(page(0, 0, 1).bytes());
    // The detail answer was sent last, so its line in the log means that the two messages before
    // it have been handled as well.
    ASSERT_TRUE(harness.runUntil(
        [&] { return m_log.contains("[ weather ] no weather: C_GMCL_WEATHER_DETAIL_Response skipped."); }));
    EXPECT_TRUE(m_log.contains("[ weather ] no weather: S_GMCL_WEATHER_COUNT skipped."));
    EXPECT_TRUE(m_log.contains("[ weather ] no weather: S_GMCL_WEATHER skipped."));
    harness.step(5);
    // A skipped count must not lead to a detail request.
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(Weather::getInstance(), nullptr);
}

} // namespace
