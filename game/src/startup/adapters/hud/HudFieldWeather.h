#pragma once

#include "hud/port/FieldWeatherPort.h"

#include <boost/signals2/connection.hpp>

#include <map>

namespace jqv {

// The HUD's view of the field's weather, answered from the weather service while it exists.
class HudFieldWeather final : public FieldWeatherPort {
public:
    HudWeatherInfo getWeatherInfo(int areaID) const override;
    void addWeatherListener(const void* pOwner, const std::function<void()>& listener) override;
    void removeWeatherListener(const void* pOwner) override;

private:
    std::map<const void*, boost::signals2::scoped_connection> m_connections;
};

} // namespace jqv
