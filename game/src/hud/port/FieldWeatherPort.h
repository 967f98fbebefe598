#pragma once

#include "network/port/FeaturePorts.h"

#include <functional>
#include <string>

namespace jqv {

// One weather as the HUD shows it; not valid for an area without a known weather.
struct HudWeatherInfo {
    bool valid = false;
    std::string name;
    std::string description;
    std::string iconPath;
};

// The field's weather, which is built above the HUD. Without it no area has a weather and no
// change is ever heard.
class FieldWeatherPort {
public:
    static constexpr const char* kName = "FieldWeatherPort";

    virtual ~FieldWeatherPort() = default;

    virtual HudWeatherInfo getWeatherInfo(int areaID) const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return HudWeatherInfo();
    }
    // The listener of the owner runs on every weather change until it is removed.
    virtual void addWeatherListener(const void* pOwner, const std::function<void()>& listener)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void removeWeatherListener(const void* pOwner) { FeaturePorts::logNotWired(kName, __func__); }
};

} // namespace jqv
