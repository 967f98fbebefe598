/*
 * Hands three weather messages of the field port on to the Weather instance. Each handler asks
 * weatherFor for the instance, naming its message, and makes the call only when it gets a pointer
 * back. The instance is looked up anew for each message and not kept, so Weather may be made or
 * ended between two messages.
 */
#include "field/weather/FieldReceiver.h"

#include "base/logging/Log.h"
#include "field/weather/Weather.h"

namespace jqv {

namespace {

// Logs the dropped message itself, so a caller only has to test the result for null.
Weather* weatherFor(const char* message)
{
    Weather* pWeather = Weather::getInstance();
    if (!pWeather) {
        log::push(log::Field, log::Debug, "[ weather ] no weather: %s skipped.", message);
    }
    return pWeather;
}

} // namespace

void FieldReceiver::receiveUpdateWeather(unsigned areaId, unsigned weatherId)
{
    Weather* pWeather = weatherFor("S_GMCL_WEATHER");
    if (pWeather) {
        pWeather->receiveUpdateWeather(static_cast<int>(areaId), weatherId);
    }
}

void FieldReceiver::receiveWeatherCount(unsigned count)
{
    Weather* pWeather = weatherFor("S_GMCL_WEATHER_COUNT");
    if (pWeather) {
        pWeather->receiveWeatherCount(count);
    }
}

void FieldReceiver::receiveWeatherDetail(unsigned requestId, const GmClProto::weather_result& result,
                                         const GmClProto::weather_table_t& weather)
{
    Weather* pWeather = weatherFor("C_GMCL_WEATHER_DETAIL_Response");
    if (pWeather) {
        pWeather->receiveWeatherDetail(requestId, result, weather);
    }
}

} // namespace jqv
