#include "field/weather/WeatherInfoOne.h"

#include "system/localize/LocalizeText.h"

#include "protocol/login_social_field/weather_t.h"

namespace jqv {

WeatherInfoOne::WeatherInfoOne(const GmClProto::weather_t& record)
    : m_weatherID(record.id), m_name(record.name.c_str(), record.name.size()),
      m_description(record.description.c_str(), record.description.size()),
      m_fieldEffectID(record.field_effect), m_battleEffectID(record.battle_effect)
{
}

std::string WeatherInfoOne::getIconImagePath() const
{
    // The format comes with the downloaded tables: only its "%s" is filled, it never reaches printf.
    std::string path = LocalizeText::get("weather_settings", "icon_path_format").string_value();
    const std::string::size_type at = path.find("%s");
    if (at != std::string::npos) {
        path.replace(at, 2, m_weatherID.toString());
    }
    return path;
}

} // namespace jqv
