/*
 * Copies the weather service's records into plain HUD values and keeps one change listener per
 * owner.
 */
#include "startup/adapters/hud/HudFieldWeather.h"

#include "field/weather/Weather.h"

namespace jqv {

HudWeatherInfo HudFieldWeather::getWeatherInfo(int areaID) const
{
    const Weather* pWeather = Weather::getInstance();
    const std::shared_ptr<WeatherInfoOne> pInfo = pWeather ? pWeather->getWeatherInfo(areaID) : nullptr;
    HudWeatherInfo info;
    // No service, no record for the area and an invalid record all give the same default info.
    if (!pInfo || !pInfo->isValid()) {
        return info;
    }
    info.valid = true;
    info.name = pInfo->getName();
    info.description = pInfo->getDescription();
    info.iconPath = pInfo->getIconImagePath();
    return info;
}

void HudFieldWeather::addWeatherListener(const void* pOwner, const std::function<void()>& listener)
{
    // Without a service the listener is dropped, not saved for later.
    Weather* pWeather = Weather::getInstance();
    if (!pWeather) {
        return;
    }
    // Assigning over an owner's earlier entry disconnects it, so adding twice replaces the
    // listener.
    m_connections[pOwner] = pWeather->event.connect([listener](int, const MultiID&) { listener(); });
}

void HudFieldWeather::removeWeatherListener(const void* pOwner)
{
    // Destroying the scoped connection is what disconnects the slot.
    m_connections.erase(pOwner);
}

} // namespace jqv
