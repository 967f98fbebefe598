/*
 * Checks that weather messages handed to the receiver while no weather instance exists are dropped
 * with a log line apiece and do not bring the instance into being.
 */
#include "../../system/LogCapture.h"

#include "field/weather/FieldReceiver.h"
#include "field/weather/Weather.h"

#include "protocol/login_social_field/weather_result.h"
#include "protocol/login_social_field/weather_table_t.h"

#include <gtest/gtest.h>

namespace {

jqv::log::LogOptions everySeverity()
{
    jqv::log::LogOptions options;
    options.filterLogLevel = "console";
    return options;
}

TEST(FieldReceiverTest, WeatherMessagesBeforeTheWeatherIsMadeAreSkippedWithADebugLine)
{
    LogCapture log(everySeverity());
    // This is a precondition: with an instance left over from an earlier test, the messages would
    // reach it and the skip lines below would be missing.
    ASSERT_EQ(jqv::Weather::getInstance(), nullptr);
    jqv::FieldReceiver receiver;
    receiver.receiveWeatherCount(250);
    receiver.receiveUpdateWeather(7, 120);
    receiver.receiveWeatherDetail(0, GmClProto::weather_result(0), GmClProto::weather_table_t());
    EXPECT_TRUE(log.contains("[ weather ] no weather: S_GMCL_WEATHER_COUNT skipped."));
    EXPECT_TRUE(log.contains("[ weather ] no weather: S_GMCL_WEATHER skipped."));
    EXPECT_TRUE(log.contains("[ weather ] no weather: C_GMCL_WEATHER_DETAIL_Response skipped."));
    EXPECT_EQ(jqv::Weather::getInstance(), nullptr);
}

} // namespace
