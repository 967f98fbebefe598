/*
 * Lays an additive copy of a picture over an icon and animates it; attach makes the copy, and play
 * can restart it at any time.
 */
#include "hud/deposit/IconGlow.h"

#include "gui/Anchor.h"
#include "gui/Image.h"
#include "sprite/Sprite.h"

#include "engine/actions/Ease.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Spawn.h"
#include "engine/gfx/BlendFunc.h"

namespace jqv {
namespace {

// Added on top at full strength, whatever the icon's own alpha.
constexpr engine::gfx::BlendFunc kGlowBlend{engine::gfx::BlendFactor::One, engine::gfx::BlendFactor::One};

} // namespace

gui::Image* IconGlow::attach(gui::Component& icon, const std::string& path, int zOrder)
{
    gui::Image* pGlow = gui::Image::create(path);
    if (!pGlow) {
        return nullptr;
    }
    if (Sprite* pSprite = pGlow->getSprite()) {
        pSprite->setBlendFunc(kGlowBlend);
    }
    pGlow->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    pGlow->setAnchor(static_cast<int>(gui::Anchor::kCenter));
    icon.addChildComponent(pGlow, zOrder);
    return pGlow;
}

void IconGlow::play(gui::Image& glow)
{
    // A swell still running from an earlier call would go on changing scale and opacity after the
    // reset, so it is stopped first.
    glow.stopAllActions();
    glow.setOpacity(kOpacity);
    glow.setScale(1.0f);
    // Both actions run together; the fade takes 0.6 s and the swell 0.65 s, so the glow is gone
    // just before it stops growing.
    glow.runAction(engine::Spawn::create(
        {engine::ScaleTo::create(kScaleSeconds, 2.0f, 1.7f),
         engine::Ease::create(engine::EaseKind::SineInOut, engine::FadeOut::create(kFadeSeconds))}));
}

} // namespace jqv
