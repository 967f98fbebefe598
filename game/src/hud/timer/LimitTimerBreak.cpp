/*
 * Plays one flash animation as a child component and removes itself at the first repeat. init only
 * starts the load; the player is created, wired and started when the resource arrives, so a true
 * result from init does not promise that a picture follows.
 */
#include "hud/timer/LimitTimerBreak.h"

#include "flash/player/FlashPlayer.h"
#include "flash/resource/FlashResource.h"
#include "resource/ResourceCast.h"
#include "resource/ResourceManager.h"

namespace jqv {

LimitTimerBreak* LimitTimerBreak::create()
{
    auto* pBreak = new LimitTimerBreak();
    return engine::finishCreate(pBreak, pBreak->init());
}

LimitTimerBreak::~LimitTimerBreak()
{
    // The player holds a bare pointer to this component as its callback target; clearing it
    // prevents a call into a destroyed object should the player live longer.
    if (auto* pPlayer = dynamic_cast<FlashPlayer*>(getChildByTag(kPlayerTag))) {
        pPlayer->setRepeatCallback(nullptr, nullptr);
    }
}

bool LimitTimerBreak::init()
{
    if (!gui::Component::init()) {
        return false;
    }
    const engine::RefPtr<LimitTimerBreak> pKept(this);
    // The captured reference keeps the component alive until the load has answered.
    ResourceManager::load<FlashResource>(kAnimationPath, [pKept](const std::shared_ptr<Resource>& pResource) {
        pKept->onLoadResourceCallback(pResource);
    });
    return true;
}

void LimitTimerBreak::onLoadResourceCallback(const std::shared_ptr<Resource>& pResource)
{
    const std::shared_ptr<FlashResource> pFlash = resourceCast<FlashResource>(pResource);
    FlashPlayer* pPlayer = pFlash ? FlashPlayer::create(pFlash) : nullptr;
    if (!pPlayer) {
        return;
    }
    pPlayer->setRepeatCallback(this,
                               static_cast<FlashPlayer::RepeatFunction>(&LimitTimerBreak::onRepeatCallback));
    pPlayer->play();
    addChild(pPlayer, 0, kPlayerTag);
}

void LimitTimerBreak::onRepeatCallback(engine::Ref* pSender)
{
    auto* pPlayer = dynamic_cast<FlashPlayer*>(pSender);
    if (!pPlayer) {
        return;
    }
    // Removal from the parent may drop the last reference, so one is held until the method ends.
    const engine::RefPtr<LimitTimerBreak> pKept(this);
    pPlayer->setVisible(false);
    pPlayer->stop();
    pPlayer->setRepeatCallback(nullptr, nullptr);
    removeFromParent(true);
}

} // namespace jqv
