/*
 * Shows a logo on a white layer and then fades through black to the title. Once the fade-in has
 * ended, one timer lets touches through and another forces the change, and both ways out meet in
 * changeToNextScene().
 */
#include "entrance/ReleaseScene_Splash.h"

#include "entrance/ReleaseScene_Title.h"
#include "gui/Gui.h"
#include "sprite/Sprite.h"
#include "system/scene/SceneManager.h"
#include "system/scene/transition/TransitionEffectFade.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/ColorLayer.h"

namespace jqv {

namespace {

constexpr float kLogoScale = 1.6f;
constexpr float kLogoAnchor = -0.3f;

} // namespace

ReleaseScene_Splash* ReleaseScene_Splash::create()
{
    auto* pScene = new ReleaseScene_Splash();
    return engine::finishCreate(pScene, pScene->init());
}

void ReleaseScene_Splash::onInitializeStart(const std::shared_ptr<Scene>& pCurrent)
{
    Scene::onInitializeStart(pCurrent);
    addChild(engine::ColorLayer::create(engine::Color4B(255, 255, 255, 255)));
    Sprite* pLogo = Sprite::create(kLogoPath);
    // Without the image the page is plain white, and the timers still lead on to the title.
    if (!pLogo) {
        return;
    }
    pLogo->setAnchorPoint(engine::Vec2(kLogoAnchor, kLogoAnchor));
    const engine::Size size = pLogo->getContentSize();
    gui::AdjustNodeSize(pLogo, gui::kAdjustNodeSizeAspectFit,
                        engine::Size(size.width * kLogoScale, size.height * kLogoScale));
    addChild(pLogo);
}

void ReleaseScene_Splash::onInitializeEnd(const std::shared_ptr<Scene>& pCurrent)
{
    Scene::onInitializeEnd(pCurrent);
    activate();
}

void ReleaseScene_Splash::onFadeInEnd()
{
    Scene::onFadeInEnd();
    // The two sequences run side by side, so both delays count from the end of the fade-in.
    runAction(engine::Sequence::create(
        {engine::Delay::create(kSkipEnableSeconds), engine::Call::create([this] { onSkipEnable(); })}));
    runAction(engine::Sequence::create(
        {engine::Delay::create(kShowSeconds), engine::Call::create([this] { onChangeScene(); })}));
}

void ReleaseScene_Splash::onSkipEnable()
{
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
}

void ReleaseScene_Splash::onEnter()
{
    Scene::onEnter();
    m_touchListener.attach(this);
}

void ReleaseScene_Splash::onExit()
{
    m_touchListener.detach();
    Scene::onExit();
}

bool ReleaseScene_Splash::onTouchBegan(engine::Touch*, engine::Event*)
{
    changeToNextScene();
    return true;
}

void ReleaseScene_Splash::onChangeScene()
{
    stopAllActions();
    changeToNextScene();
}

void ReleaseScene_Splash::changeToNextScene()
{
    // Touch goes off first, so that another tap during the transition doesn't ask for a second
    // title scene.
    setTouchEnabled(false);
    SceneManager::changeScene(ReleaseScene_Title::create(),
                              TransitionEffectFade::create(engine::Color3B(0, 0, 0)));
}

} // namespace jqv
