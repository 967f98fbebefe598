#pragma once

#include "network/port/FeaturePorts.h"

namespace GmClProto {
class chat_result;
class weather_result;
class weather_table_t;
} // namespace GmClProto

namespace jqv {

// The field world's receiving side: the weather and the character name prefix.
class FieldPort {
public:
    virtual ~FieldPort() = default;

    virtual void receiveUpdateWeather(unsigned, unsigned) { FeaturePorts::logNotWired("FieldPort::receiveUpdateWeather"); }
    virtual void receiveWeatherCount(unsigned) { FeaturePorts::logNotWired("FieldPort::receiveWeatherCount"); }
    virtual void receiveWeatherDetail(unsigned, const GmClProto::weather_result&, const GmClProto::weather_table_t&)
    {
        FeaturePorts::logNotWired("FieldPort::receiveWeatherDetail");
    }
    virtual void receiveSetNamePrefixResponse(unsigned, const GmClProto::chat_result&)
    {
        FeaturePorts::logNotWired("FieldPort::receiveSetNamePrefixResponse");
    }
};

} // namespace jqv
