#pragma once

#include "entrance/SceneTouchListener.h"
#include "system/scene/Scene.h"

namespace jqv {

// The logo on white shown before the title: for at most five seconds, skippable by a touch after
// the first second.
class ReleaseScene_Splash : public Scene {
public:
    static constexpr const char* kLogoPath = "gui/splash/logo.png";
    static constexpr float kSkipEnableSeconds = 1.0f;
    static constexpr float kShowSeconds = 5.0f;

    // Autoreleased; null when init fails.
    static ReleaseScene_Splash* create();

    void onInitializeStart(const std::shared_ptr<Scene>& pCurrent) override;
    void onInitializeEnd(const std::shared_ptr<Scene>& pCurrent) override;
    void onFadeInEnd() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* pTouch, engine::Event* pEvent) override;

    void onSkipEnable();
    void onChangeScene();
    void changeToNextScene();

protected:
    ReleaseScene_Splash() = default;
    ~ReleaseScene_Splash() override = default;

private:
    SceneTouchListener m_touchListener;
};

} // namespace jqv
