#pragma once

#include "network/port/FieldPort.h"

namespace jqv {

// The session's field messages for the field world: the weather goes to the weather model while it
// exists; before it is made or after it is gone the message is skipped.
class FieldReceiver : public FieldPort {
public:
    void receiveUpdateWeather(unsigned areaId, unsigned weatherId) override;
    void receiveWeatherCount(unsigned count) override;
    void receiveWeatherDetail(unsigned requestId, const GmClProto::weather_result& result,
                              const GmClProto::weather_table_t& weather) override;
};

} // namespace jqv
