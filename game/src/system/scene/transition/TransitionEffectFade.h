#pragma once

#include "system/scene/transition/TransitionEffect.h"

#include "engine/math/Color3B.h"

namespace engine {
class ColorLayer;
}

namespace jqv {

// A fade through one colour: the way out covers the old scene, the way in uncovers the new one,
// each in 0.4 s.
class TransitionEffectFade : public TransitionEffect {
public:
    enum FadeType : int {
        kFadeIn = 0,
        kFadeOut = 1,
    };

    static constexpr float kStartDelay = 0.05f;
    static constexpr float kFadeDuration = 0.35f;

    // Null when the colour layer cannot be made.
    static TransitionEffectFade* create(const engine::Color3B& colour);

    void initializeIn(const std::shared_ptr<Scene>& pScene) override;
    void initializeOut(const std::shared_ptr<Scene>& pScene) override;
    void startIn(const std::shared_ptr<Scene>& pScene) override;
    void startOut(const std::shared_ptr<Scene>& pScene) override;
    bool didEnded() const override { return m_ended; }

    FadeType getFadeType() const { return m_fadeType; }
    engine::ColorLayer* getColorLayer() const { return m_pColorLayer.get(); }

protected:
    TransitionEffectFade() = default;
    // The colour layer may outlive the effect while its actions hold it; its last call must not.
    ~TransitionEffectFade() override;
    using TransitionEffect::init;
    bool init(const engine::Color3B& colour);

private:
    void start(FadeType type);

    FadeType m_fadeType = kFadeOut;
    std::shared_ptr<engine::ColorLayer> m_pColorLayer;
    bool m_ended = false;
};

} // namespace jqv
