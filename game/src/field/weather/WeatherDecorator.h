#pragma once

#include "field/weather/SkyColor.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Node.h"

#include <memory>
#include <string>

namespace jqv {

class Resource;
class SkyColorBlender;
class WeatherInfoOne;
class WeatherLayer;

// Puts the weather on screen: owns the weather node the scenes attach, the sky-colour tint and the
// layer of effects, and loads, shows and wipes the effect animations.
class WeatherDecorator : public engine::Ref {
public:
    enum SceneMode : std::int32_t {
        kSceneMode_Field = 0,
        kSceneMode_Battle = 1,
        kSceneMode_None = 2,
    };

    static constexpr int kSkyColorZOrder = 5;
    static constexpr int kWeatherLayerZOrder = 10;
    static constexpr int kWeatherLayerTag = 99;
    static constexpr float kFadeDuration = 1.0f;
    static constexpr const char* kEffectDirectory = "weather/effect/";
    static constexpr const char* kEffectExtension = ".qxan";

    // Null when the weather node, the tint or the layer cannot be made.
    static engine::RefPtr<WeatherDecorator> create();

    // Without a record the current effect is wiped.
    void decorateWeatherLayer(const WeatherInfoOne* pInfo, bool fade, float speed);
    void decorateWeatherLayer(const std::string& effectName, bool fade, float speed);
    void onLoadedWeatherResournce(const std::shared_ptr<Resource>& pResource, float speed, bool fade);
    void wipeWeather(bool fade);
    void decorateSkyColorLayer(const SkyColor& color);
    void setSceneMode(const SceneMode& mode) { m_sceneMode = mode; }
    const SceneMode& getSceneMode() const { return m_sceneMode; }
    WeatherLayer* getWeatherLayer() const;
    // Follows the field camera: the node at the camera's origin, unscaled by its zoom.
    void setWeatherNodeTransform(const engine::Vec2& position, float zoom);

    engine::Node* getWeatherNode() const { return m_pWeatherNode.get(); }
    SkyColorBlender* getSkyColorBlender() const { return m_pBlender.get(); }
    float getEffectBaseScale() const { return m_effectBaseScale; }

protected:
    WeatherDecorator();
    ~WeatherDecorator() override;

private:
    bool init();

    SceneMode m_sceneMode = kSceneMode_None;
    std::shared_ptr<SkyColorBlender> m_pBlender;
    engine::RefPtr<engine::Node> m_pWeatherNode;
    float m_effectBaseScale = 1.0f;
    // Load completions hold it weakly, so one arriving after the decorator is gone does nothing.
    std::shared_ptr<WeatherDecorator*> m_pAlive;
};

} // namespace jqv
