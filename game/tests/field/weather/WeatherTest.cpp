/*
 * Checks the weather's state without a network, by calling the receiving methods directly in the
 * order a server would cause. A count opens a synchronisation, detail answers fill the table, and
 * an update sets the current area and weather, at once or after the table is complete. The fixture
 * creates the single instance and records its change events, so a test can tell an applied update
 * from a held or dropped one.
 */
#include "../../resource/ResourceManagerFixture.h"

#include "field/weather/Weather.h"
#include "field/weather/WeatherDecorator.h"
#include "field/weather/WeatherInfoOne.h"
#include "system/localize/LocalizeText.h"

#include "protocol/login_social_field/weather_result.h"
#include "protocol/login_social_field/weather_t.h"
#include "protocol/login_social_field/weather_table_t.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using GmClProto::weather_result;
using GmClProto::weather_t;
using GmClProto::weather_table_t;
using jqv::Weather;
using ::testing::ElementsAre;

// The weather without a game server: requests go nowhere, answers are handed in directly.
class WeatherTest : public resourcetest::ResourceManagerFixture {
protected:
    WeatherTest()
    {
        startWith(resourcetest::StorageContents().file("json_resource/weather_settings.json",
                                                       R"({"icon_path_format":"icon/weather/%s.png"})"));
        // Loads the settings file stored just above, which supplies the pattern for the icon path
        // checked in the last test.
        jqv::LocalizeText::initialize({"./json_resource/weather_settings.json"});
        Weather::initialize();
        m_connection = weather().event.connect([this](int areaId, const jqv::MultiID& weatherId) {
            m_changes.emplace_back(areaId, weatherId.getValue());
        });
    }

    ~WeatherTest() override
    {
        // The handler writes to this fixture's list, so it is disconnected before the instance and
        // the fixture are taken down.
        m_connection.disconnect();
        Weather::terminate();
        jqv::LocalizeText::terminate();
    }

    static Weather& weather() { return *Weather::getInstance(); }

    // Stands in for one page from the server. The request ID is 0 throughout, which suits these
    // tests because none of them hands in a second page.
    static void answer(const std::vector<weather_t>& records, int result = weather_result::OK)
    {
        weather().receiveWeatherDetail(0, weather_result(result),
                                       weather_table_t({records.begin(), records.end()}));
    }

    std::vector<std::pair<int, std::uint32_t>> m_changes;
    boost::signals2::connection m_connection;
};

TEST_F(WeatherTest, InitializeMakesOneInstanceAndTerminateRemovesIt)
{
    Weather* pFirst = Weather::getInstance();
    ASSERT_NE(pFirst, nullptr);
    // A second call must keep the instance, since replacing it would lose the table and the
    // connected listeners.
    Weather::initialize();
    EXPECT_EQ(Weather::getInstance(), pFirst);
    EXPECT_NE(pFirst->getDecorator(), nullptr);
    EXPECT_TRUE(m_log.contains("[ weather ] initialize."));
    m_connection.disconnect();
    Weather::terminate();
    EXPECT_EQ(Weather::getInstance(), nullptr);
    EXPECT_TRUE(m_log.contains("[ weather ] terminate."));
    // Called with no instance, which has to be harmless.
    Weather::reset();
    // Puts an instance back, so that the fixture's destructor finds the state it expects.
    Weather::initialize();
}

TEST_F(WeatherTest, AnUpdateOutsideASynchronisationIsAppliedAtOnce)
{
    weather().receiveWeatherCount(2);
    // Two rows complete the table for a count of 2. The last two numbers are the field effect and
    // the battle effect, and the values differ so that a mix-up would show below.
    answer({weather_t(5, "Rain", "Wet", 0x01020003, 7), weather_t(6, "Snow", "", 0, 0)});
    weather().receiveUpdateWeather(12, 5);
    EXPECT_THAT(m_changes, ElementsAre(std::make_pair(12, 5u)));
    // Applying an update also moves the decorator out of its initial mode without a scene.
    EXPECT_EQ(weather().getDecorator()->getSceneMode(), jqv::WeatherDecorator::kSceneMode_Field);
    const auto pRain = weather().getWeatherInfo(12);
    ASSERT_NE(pRain, nullptr);
    EXPECT_EQ(pRain->getName(), "Rain");
    EXPECT_EQ(pRain->getDescription(), "Wet");
    EXPECT_EQ(pRain->getFieldEffectID(), 0x01020003);
    EXPECT_EQ(pRain->getBattleEffectID(), 7);
    // Another area answers nothing, even though the table holds the current weather.
    EXPECT_EQ(weather().getWeatherInfo(13), nullptr);
    // A lookup by weather ID reads the table directly, whichever area is current and whichever
    // weather it has.
    EXPECT_NE(weather().getWeatherInfo(jqv::MultiID(6)), nullptr);
}

TEST_F(WeatherTest, TwoRecordsOfOneWeatherKeepTheFirst)
{
    weather().receiveWeatherCount(2);
    answer({weather_t(5, "First", "", 0, 0), weather_t(5, "Second", "", 0, 0)});
    // The count is that of distinct weathers held, not of rows received, so two rows with ID 5
    // count once.
    EXPECT_EQ(weather().getWeatherCount(), 1u);
    EXPECT_EQ(weather().getWeatherInfo(jqv::MultiID(5))->getName(), "First");
}

TEST_F(WeatherTest, AnAnswerWithoutASynchronisationIsIgnored)
{
    // No count came first, so nothing is awaited and the row must not get into the table.
    answer({weather_t(5, "Rain", "", 0, 0)});
    EXPECT_EQ(weather().getWeatherCount(), 0u);
    EXPECT_EQ(weather().getSyncState(), Weather::kSyncState_Idle);
}

TEST_F(WeatherTest, ANewCountStartsOverFromAnyState)
{
    weather().receiveWeatherCount(1);
    answer({weather_t(5, "Rain", "", 0, 0)});
    EXPECT_EQ(weather().getSyncState(), Weather::kSyncState_Synchronized);
    // The same number again still empties the table and starts over, even though the earlier
    // synchronisation had finished.
    weather().receiveWeatherCount(1);
    EXPECT_EQ(weather().getSyncState(), Weather::kSyncState_Synchronizing);
    EXPECT_EQ(weather().getWeatherCount(), 0u);
}

TEST_F(WeatherTest, ResetForgetsTheAreaTheTableAndAHeldUpdate)
{
    // 150 takes two pages of up to 100, so the single answer below leaves the synchronisation
    // open. With a count of 100 or less the update would be applied at once and there would be
    // nothing held for the reset to drop.
    weather().receiveWeatherCount(150);
    answer({weather_t(5, "Rain", "", 0, 0)});
    weather().receiveUpdateWeather(12, 5);
    EXPECT_TRUE(weather().isUpdatePending());
    Weather::reset();
    EXPECT_EQ(weather().getAreaID(), 0);
    EXPECT_EQ(weather().getWeatherID(), jqv::MultiID());
    EXPECT_EQ(weather().getWeatherCount(), 0u);
    EXPECT_EQ(weather().getSyncState(), Weather::kSyncState_Idle);
    EXPECT_FALSE(weather().isUpdatePending());
    // An answer that comes in after the reset belongs to a synchronisation already given up, so it
    // is ignored.
    answer({weather_t(6, "Snow", "", 0, 0)});
    EXPECT_EQ(weather().getWeatherCount(), 0u);
    // The held update was dropped and not applied late, so the listener has heard nothing since
    // the fixture connected it.
    EXPECT_TRUE(m_changes.empty());
}

TEST_F(WeatherTest, ARecordKnowsItsIconAndADefaultOneIsInvalid)
{
    const jqv::WeatherInfoOne rain(weather_t(0x01020003, "Rain", "", 0, 0));
    EXPECT_TRUE(rain.isValid());
    // The ID 0x01020003 is written as its top byte, its second byte and its lower 16 bits, padded
    // to 3, 3 and 5 digits: 001_002_00003. That text replaces the %s of the pattern from the
    // settings.
    EXPECT_EQ(rain.getIconImagePath(), "icon/weather/001_002_00003.png");
    // A default record carries the invalid ID, which is what isValid() tells apart, and its other
    // fields are empty or 0.
    const jqv::WeatherInfoOne none;
    EXPECT_FALSE(none.isValid());
    EXPECT_EQ(none.getWeatherID(), jqv::kInvalidWeatherID);
    EXPECT_EQ(none.getFieldEffectID(), 0);
    EXPECT_TRUE(none.getName().empty());
}

} // namespace
