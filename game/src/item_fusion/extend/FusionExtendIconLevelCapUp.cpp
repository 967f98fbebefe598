/*
 * Shows a flaring glow and a lasting badge at the icon's corner, both made from the same picture.
 * create builds the base icon and the two pictures, and adds the icon to its parent only if all of
 * that worked. A start shows both pictures and reports the end once the glow has faded, while a
 * skip jumps to the final look and reports at once. The rarity variant reuses the pictures, the
 * glow and its clean-up.
 */
#include "item_fusion/extend/FusionExtendIconLevelCapUp.h"

#include "gui/Image.h"
#include "sprite/Sprite.h"

#include "engine/actions/Call.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/WeakRef.h"
#include "engine/gfx/BlendFunc.h"

namespace jqv {

FusionExtendIconLevelCapUp* FusionExtendIconLevelCapUp::create(gui::Component* pParent,
                                                               std::function<void()> endCallback,
                                                               const EquipmentIconInfo& info)
{
    auto* pIcon = new FusionExtendIconLevelCapUp();
    // The order matters: init sets up the icon before initUpImages adds children to it, and a
    // failed init skips the pictures.
    const bool made = pIcon->init(pParent, std::move(endCallback), info) && pIcon->initUpImages(kUpImagePath);
    if (made) {
        pIcon->addToParent();
    }
    return engine::finishCreate(pIcon, made);
}

bool FusionExtendIconLevelCapUp::initUpImages(const char* path)
{
    m_pGlow = createlUpImage(path);
    m_pBadge = createlUpImage(path);
    return m_pGlow != nullptr && m_pBadge != nullptr;
}

void FusionExtendIconLevelCapUp::actionStart()
{
    runGlow();
}

void FusionExtendIconLevelCapUp::runGlow()
{
    if (Sprite* pSprite = m_pGlow->getSprite()) {
        pSprite->setBlendFunc(
            engine::gfx::BlendFunc{engine::gfx::BlendFactor::One, engine::gfx::BlendFactor::One});
    }
    m_pGlow->setOpacity(kGlowOpacity);
    m_pGlow->setVisible(true);
    m_pBadge->setVisible(true);
    // Growing and fading run together for 0.3 s, and the sequence reaches the end call after both.
    // The call goes through the virtual actionEnd.
    m_pGlow->runAction(engine::Sequence::create(
        {engine::Spawn::create(
             {engine::ScaleTo::create(kGlowSeconds, kGlowScaleX, kGlowScaleY),
              engine::Ease::create(engine::EaseKind::SineInOut, engine::FadeOut::create(kGlowSeconds))}),
         engine::Call::create(engine::weakCallback(this, &FusionExtendIconLevelCapUp::actionEnd))}));
}

void FusionExtendIconLevelCapUp::finishGlow()
{
    // Dropping the glow's actions also drops its pending end call, so a skip halfway through does
    // not report twice.
    m_pGlow->stopAllActions();
    m_pGlow->setVisible(false);
    // The rarity variant fades the badge in and starts the glow from that action. Stopping it
    // prevents a late glow, and the full opacity repairs a fade cut off partway.
    m_pBadge->stopAllActions();
    m_pBadge->setOpacity(255);
    m_pBadge->setVisible(true);
}

void FusionExtendIconLevelCapUp::actionSkip()
{
    finishGlow();
    actionEnd();
}

} // namespace jqv
