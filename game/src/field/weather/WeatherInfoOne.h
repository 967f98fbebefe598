#pragma once

#include "base/utility/MultiID.h"

#include <cstdint>
#include <string>

namespace GmClProto {
class weather_t;
} // namespace GmClProto

namespace jqv {

// The identifier no weather has.
inline const MultiID kInvalidWeatherID{};

// One kind of weather of the server's table.
class WeatherInfoOne {
public:
    WeatherInfoOne() = default;
    explicit WeatherInfoOne(const GmClProto::weather_t& record);

    bool isValid() const { return m_weatherID != kInvalidWeatherID; }
    const MultiID& getWeatherID() const { return m_weatherID; }
    const std::string& getName() const { return m_name; }
    const std::string& getDescription() const { return m_description; }
    std::int32_t getFieldEffectID() const { return m_fieldEffectID; }
    std::int32_t getBattleEffectID() const { return m_battleEffectID; }
    // The icon path of "weather_settings"' "icon_path_format" with the weather ID's text.
    std::string getIconImagePath() const;

private:
    MultiID m_weatherID = kInvalidWeatherID;
    std::string m_name;
    std::string m_description;
    std::int32_t m_fieldEffectID = 0;
    std::int32_t m_battleEffectID = 0;
};

} // namespace jqv
