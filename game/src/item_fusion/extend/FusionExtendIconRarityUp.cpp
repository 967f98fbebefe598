/*
 * Turns the icon of the item before into the icon of the item after under cover of an effect. Both
 * icons exist from the start, the later one hidden. Once the effect is playing, a timer swaps
 * them; when the effect ends, the badge fades in, and then the inherited glow runs and reports the
 * end. A skip jumps straight to the swapped icon with its badge.
 */
#include "item_fusion/extend/FusionExtendIconRarityUp.h"

#include "gui/Anchor.h"
#include "gui/Image.h"
#include "item/equipment/icon/EquipmentIcon.h"
#include "item/equipment/icon/EquipmentIconInfo.h"

#include "engine/actions/Call.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/Sequence.h"
#include "engine/base/WeakRef.h"

namespace jqv {
namespace {

// One key names the swap timer, so that a skip or an exit can cancel exactly what onEffectStarted
// scheduled.
constexpr const char* kIconChangeKey = "FusionExtendIconRarityUp.change";

} // namespace

FusionExtendIconRarityUp* FusionExtendIconRarityUp::create(gui::Component* pParent,
                                                           std::function<void()> endCallback,
                                                           const EquipmentIconInfo& before,
                                                           const EquipmentIconInfo& after)
{
    auto* pIcon = new FusionExtendIconRarityUp();
    // The base icon is drawn from the item before. initAfterIcon comes after init because it
    // copies the size and anchor point set there.
    const bool made = pIcon->init(pParent, std::move(endCallback), before) &&
                      pIcon->initUpImages(kUpImagePath) && pIcon->initAfterIcon(after);
    if (made) {
        FlashPlayer::preloadResource(kEffectPath);
        pIcon->addToParent();
    }
    return engine::finishCreate(pIcon, made);
}

bool FusionExtendIconRarityUp::initAfterIcon(const EquipmentIconInfo& after)
{
    // A container of its own: the equipment icon keeps its parent, which must not be this icon.
    m_pAfterContainer = gui::Component::create();
    if (!m_pAfterContainer) {
        return false;
    }
    m_pAfterContainer->setContentSize(getContentSize());
    m_pAfterContainer->setAnchorPoint(getAnchorPoint());
    m_pAfterContainer->setAnchor(static_cast<int>(gui::Anchor::kCenter));
    addChildComponent(m_pAfterContainer.get());
    m_pAfterIcon = EquipmentIcon::create(m_pAfterContainer.get());
    if (!m_pAfterIcon) {
        return false;
    }
    m_pAfterIcon->setupIcon(after);
    m_pAfterIcon->setLocked(false);
    m_pAfterIcon->setEnabledLevel(true);
    // Hidden until onIconChange, so the two icons do not show on top of each other.
    m_pAfterIcon->getView()->setVisible(false);
    return true;
}

void FusionExtendIconRarityUp::actionStart()
{
    playEffect(kEffectPath,
               static_cast<FlashPlayer::RepeatFunction>(&FusionExtendIconRarityUp::onRarityUpEffextEnd));
}

void FusionExtendIconRarityUp::onEffectStarted()
{
    // Scheduled here and not in actionStart, so that loading time does not shift the swap against
    // the effect.
    scheduleOnce([this](float) { onIconChange(); }, kIconChangeSeconds, kIconChangeKey);
}

void FusionExtendIconRarityUp::onIconChange()
{
    getEquipmentIcon()->getView()->setVisible(false);
    m_pAfterIcon->getView()->setVisible(true);
}

void FusionExtendIconRarityUp::onRarityUpEffextEnd(engine::Ref* /*pPlayer*/)
{
    pauseEffect();
    gui::Image* pBadge = getBadge();
    // Transparent before it becomes visible, so the badge does not flash at full strength ahead of
    // its fade.
    pBadge->setOpacity(0);
    pBadge->setVisible(true);
    pBadge->runAction(
        engine::Sequence::create({engine::FadeIn::create(kBadgeFadeSeconds),
                                  engine::Call::create(engine::weakCallback(
                                      this, &FusionExtendIconRarityUp::onRarityUpFontEffectStart))}));
}

void FusionExtendIconRarityUp::onRarityUpFontEffectStart()
{
    runGlow();
}

void FusionExtendIconRarityUp::actionSkip()
{
    // Makes the swap now, whether or not the timer has fired; repeating it changes nothing.
    onIconChange();
    finishGlow();
    stopEffect();
    // Cancels a swap still waiting, and actionEnd comes last because the callback may release the
    // icon.
    unschedule(kIconChangeKey);
    actionEnd();
}

void FusionExtendIconRarityUp::onExit()
{
    // The timer's lambda holds a bare this, so the timer is cancelled when the icon leaves the
    // scene.
    unschedule(kIconChangeKey);
    FusionExtendIconLevelCapUp::onExit();
}

} // namespace jqv
