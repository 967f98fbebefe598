/*
 * Hands telops to the back HUD's notice effect and takes them away again. Both calls look the
 * effect up anew and keep no pointer to it.
 */
#include "hud/task/BackHudTelop.h"

#include "hud/DefaultBackHUD.h"
#include "hud/effect/NoticeEffect.h"

#include <utility>

namespace jqv::back_hud_telop {

namespace {

// Null stands both for a back HUD that is not set up and for one without the effect, so callers
// test one pointer.
NoticeEffect* noticeEffect()
{
    return DefaultBackHUD::isInitialize() ? DefaultBackHUD::getInstance()->getNoticeEffect() : nullptr;
}

} // namespace

bool play(const std::string& telop, const MultiID& sound, std::function<void()> onEnd)
{
    NoticeEffect* pEffect = noticeEffect();
    // An empty telop never plays, so nothing would report its end.
    if (!pEffect || telop.empty()) {
        return false;
    }
    NoticeEffect::NoticeEffectInfo info;
    info.name = telop;
    info.sound = sound;
    info.callback = std::move(onEnd);
    pEffect->addTelop(info);
    return true;
}

void remove()
{
    if (NoticeEffect* pEffect = noticeEffect()) {
        pEffect->remove();
    }
}

} // namespace jqv::back_hud_telop
