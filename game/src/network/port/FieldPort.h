/*
 * Receives weather updates, the weather count and the detailed weather table for the field, and
 * only logs them until an implementation overrides the methods.
 */
#pragma once

#include "network/port/FeaturePorts.h"

namespace GmClProto {
class weather_result;
class weather_table_t;
} // namespace GmClProto

namespace jqv {

// The field world's receiving side: the weather.
class FieldPort {
public:
    static constexpr const char* kName = "FieldPort";

    virtual ~FieldPort() = default;

    // Both arguments are plain unsigned values, so swapping area and weather would compile
    // unnoticed.
    virtual void receiveUpdateWeather(unsigned areaId, unsigned weatherId)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void receiveWeatherCount(unsigned count) { FeaturePorts::logNotWired(kName, __func__); }
    // Carries a request number, unlike the two methods above, so the answer can be matched to its
    // request.
    virtual void receiveWeatherDetail(unsigned requestId, const GmClProto::weather_result& result,
                                      const GmClProto::weather_table_t& weather)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
};

} // namespace jqv
