/*
 * Loads the title's flash layers, stacks them under a white fade plane and drives them together
 * through the title's phases. init asks for each animation, and onResourceLoaded turns each answer
 * into a layer, so a slot can be empty and phase changes pass over it. Login, warp and reset calls
 * go to the layers that are present. The gender phase moves, scales and whites out the picture,
 * then onGenderFadedIn leaves just the sky layer and clears the white.
 */
#include "entrance/TitlePlayer.h"

#include "flash/resource/FlashResource.h"
#include "gui/Gui.h"
#include "resource/ResourceCast.h"
#include "resource/ResourceManager.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/Sequence.h"
#include "engine/loop/Director.h"

#include <string>

namespace jqv {

namespace {

struct TitleLayer {
    std::string file;
    engine::Vec2 loginPosition;
    bool flutter;
    int z;
};

// The title's six layers by index, set up with the title unit.
const std::array<TitleLayer, TitlePlayer::kLayerCount> s_titleLayers = {{
    {"gui/title/effect/bg_a.qxan", engine::Vec2(0.0f, 0.0f), false, 5},
    {"gui/title/effect/bg_b.qxan", engine::Vec2(-225.0f, 0.0f), true, 10},
    {"gui/title/effect/bg_e.qxan", engine::Vec2(0.0f, 0.0f), false, 12},
    {"gui/title/effect/bg_d.qxan", engine::Vec2(0.0f, 0.0f), false, 15},
    {"gui/title/effect/bg_c.qxan", engine::Vec2(750.0f, 0.0f), true, 20},
    {"gui/title/effect/bg.qxan", engine::Vec2(0.0f, 0.0f), false, 0},
}};

// The order in which the animations are asked for.
constexpr TitlePlayer::LayerIndex kLoadOrder[] = {TitlePlayer::kLayerFar,   TitlePlayer::kLayerMiddle,
                                                  TitlePlayer::kLayerShine, TitlePlayer::kLayerClose,
                                                  TitlePlayer::kLayerBirds, TitlePlayer::kLayerSky};

constexpr float kGenderScaleDuration = 1.75f;
constexpr float kGenderScale = 1.5f;
// The drops are multiples of the window height. In a window 1000 high the layers fall by 1000,
// 1100, 1200 and 1500 in the same time, and these different speeds give the impression of depth.
constexpr float kMiddleDrop = 1.0f;
constexpr float kBirdsDrop = 1.1f;
constexpr float kShineDrop = 1.2f;
constexpr float kCloseDrop = 1.5f;
constexpr float kFadePause = 0.5f;
constexpr float kFadeInDuration = 1.0f;
constexpr float kFadeOutDuration = 0.5f;

engine::IntervalAction* scaleBy(float x, float y)
{
    return engine::Ease::create(engine::EaseKind::SineInOut,
                                engine::ScaleBy::create(kGenderScaleDuration, x, y));
}

} // namespace

// The pointer refers to a string in the static table, so callers need not free or copy it. The
// index must be below kLayerCount.
const char* TitlePlayer::fileOf(LayerIndex index)
{
    return s_titleLayers[index].file.c_str();
}

TitlePlayer* TitlePlayer::create()
{
    auto* pPlayer = new TitlePlayer();
    return engine::finishCreate(pPlayer, pPlayer->init());
}

bool TitlePlayer::init()
{
    if (!engine::Node::init()) {
        return false;
    }
    // The fade plane is not created when a load was refused. A failure is remembered so that
    // answers to loads already under way are ignored.
    m_failed = !initFlashPlayers() || !initFadePlane();
    return !m_failed;
}

bool TitlePlayer::initFlashPlayers()
{
    // Each callback holds a copy of this reference, so the node cannot be destroyed while an
    // answer may still arrive.
    const engine::RefPtr<TitlePlayer> pKept(this);
    for (const LayerIndex index : kLoadOrder) {
        if (!ResourceManager::load<FlashResource>(s_titleLayers[index].file,
                                                  [pKept, index](const std::shared_ptr<Resource>& pResource) {
                                                      pKept->onResourceLoaded(index, pResource);
                                                  })) {
            return false;
        }
    }
    return true;
}

bool TitlePlayer::initFadePlane()
{
    // Starts white with alpha 0, so it hides nothing until the gender phase fades it in. Its order
    // of 30 lies above the highest layer's 20.
    m_pFadePlane = gui::SolidColorRectangle::create(255, 255, 255, 0, gui::GetDefaultDesignSize());
    if (!m_pFadePlane) {
        return false;
    }
    addChild(m_pFadePlane.get(), kFadePlaneZ);
    return true;
}

void TitlePlayer::onResourceLoaded(LayerIndex index, const std::shared_ptr<Resource>& pResource)
{
    // Drops answers that come after a failed init, and a second answer for a slot already filled.
    if (m_failed || m_layers[index]) {
        return;
    }
    const TitleLayer& layer = s_titleLayers[index];
    m_layers[index] =
        TitleFlashPlayer::create(resourceCast<FlashResource>(pResource), layer.loginPosition, layer.flutter);
    // When no layer could be made the slot stays null, which the phase methods check for.
    if (!m_layers[index]) {
        return;
    }
    // The order comes from the table, so the stacking does not depend on which animation arrives
    // first.
    addChild(m_layers[index].get(), layer.z);
    // The birds play a single loop, which onSingleLoopEnd stops. The sky waits unseen until the
    // gender phase.
    if (index == kLayerBirds) {
        m_layers[index]->setRepeatCallback(
            this, static_cast<FlashPlayer::RepeatFunction>(&TitlePlayer::onSingleLoopEnd));
    } else if (index == kLayerSky) {
        m_layers[index]->setVisible(false);
    }
}

template <class Step> void TitlePlayer::eachLayer(Step step) const
{
    for (const auto& pLayer : m_layers) {
        if (pLayer) {
            step(*pLayer);
        }
    }
}

void TitlePlayer::switchToLoginState()
{
    eachLayer([](TitleFlashPlayer& layer) { layer.switchToLoginPhase(); });
}

void TitlePlayer::checkSceneWarpTime()
{
    eachLayer([](TitleFlashPlayer& layer) { layer.checkSceneWarpTime(); });
}

void TitlePlayer::continuePlay()
{
    eachLayer([](TitleFlashPlayer& layer) { layer.continuePlay(); });
}

void TitlePlayer::resetPlay()
{
    eachLayer([](TitleFlashPlayer& layer) { layer.resetPlay(); });
    if (m_pFadePlane) {
        m_pFadePlane->setOpacity(0);
    }
}

// The sender is the inner flash player, not its layer node, so just the animation is hidden here
// and the layer's resetPlay can show it again.
void TitlePlayer::onSingleLoopEnd(engine::Ref* pPlayer)
{
    auto* pFlash = dynamic_cast<FlashPlayer*>(pPlayer);
    if (pFlash) {
        pFlash->stop();
        pFlash->setVisible(false);
    }
}

void TitlePlayer::switchToGenderState()
{
    const float h = engine::Director::getInstance().getWinSize().height;
    if (TitleFlashPlayer* pFar = getLayer(kLayerFar)) {
        // The farthest layer does not drop; it is stretched to 1.5 times its width and keeps its
        // height.
        pFar->runAction(scaleBy(kGenderScale, 1.0f));
    }
    if (TitleFlashPlayer* pMiddle = getLayer(kLayerMiddle)) {
        // The drop has to come before the scaling, because switchToGenderPhase stops all actions
        // on the layer and would cancel a scaling started earlier.
        pMiddle->switchToGenderPhase(-kMiddleDrop * h);
        pMiddle->runAction(scaleBy(kGenderScale, kGenderScale));
    }
    const std::pair<LayerIndex, float> drops[] = {
        {kLayerBirds, kBirdsDrop}, {kLayerShine, kShineDrop}, {kLayerClose, kCloseDrop}};
    for (const auto& [index, drop] : drops) {
        if (TitleFlashPlayer* pLayer = getLayer(index)) {
            pLayer->switchToGenderPhase(-drop * h);
        }
    }
    m_pFadePlane->setVisible(true);
    m_pFadePlane->stopAllActions();
    // The pause of 0.5 seconds and the fade of 1 second make the plane fully white after 1.5
    // seconds, just as the drops end.
    m_pFadePlane->runAction(engine::Sequence::create({engine::Delay::create(kFadePause),
                                                      engine::FadeTo::create(kFadeInDuration, 255),
                                                      engine::Call::create([this] { onGenderFadedIn(); })}));
    // The sky has the lowest order, 0, so it can be shown now behind the others and is what
    // remains once they are hidden.
    if (TitleFlashPlayer* pSky = getLayer(kLayerSky)) {
        pSky->setVisible(true);
    }
}

// Runs when the plane is fully white, so the layers vanish behind it unnoticed. The white holds
// for another 0.5 seconds and fades in 0.5, which ends the whole change 2.5 seconds after
// switchToGenderState.
void TitlePlayer::onGenderFadedIn()
{
    for (const LayerIndex index : {kLayerFar, kLayerMiddle, kLayerBirds, kLayerShine, kLayerClose}) {
        if (TitleFlashPlayer* pLayer = getLayer(index)) {
            pLayer->setVisible(false);
        }
    }
    m_pFadePlane->stopAllActions();
    m_pFadePlane->runAction(engine::Sequence::create(
        {engine::Delay::create(kFadePause), engine::FadeTo::create(kFadeOutDuration, 0)}));
}

} // namespace jqv
