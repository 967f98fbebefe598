/*
 * Fades one status picture in and out and tracks whether it is the one on show. Each fade first
 * stops the one running, so a quick reversal goes on from the current opacity. The shown flag
 * changes when a fade starts, not when it ends, so the container can choose the next icon at once.
 */
#include "battle/ui/skill_status/SkillStatusIcon.h"

#include "battle/ui/skill_status/SkillStatusHelper.h"

#include "engine/actions/Call.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/RefPtr.h"

namespace jqv::skillStatus {

namespace {

engine::IntervalAction* easedFade(std::uint8_t opacity)
{
    return engine::Ease::create(engine::EaseKind::Out,
                                engine::FadeTo::create(SkillStatusIcon::kFadeDuration, opacity),
                                SkillStatusIcon::kFadeRate);
}

} // namespace

SkillStatusIcon* SkillStatusIcon::create(const MultiID& id)
{
    auto* pIcon = new SkillStatusIcon(id);
    if (!engine::finishCreate(pIcon, pIcon->initWithFile(SkillStatusHelper::getIconPath(id)))) {
        return nullptr;
    }
    pIcon->setOpacity(std::uint8_t{0});
    return pIcon;
}

void SkillStatusIcon::fadeIn()
{
    stopAllActions();
    runAction(easedFade(255));
    m_shown = true;
}

void SkillStatusIcon::fadeOut()
{
    stopAllActions();
    if (m_removing) {
        // The container erases the icon from its list while the fade is still running; this
        // reference keeps it alive until the removal.
        const engine::RefPtr<SkillStatusIcon> pKeep(this);
        runAction(engine::Sequence::create(
            {easedFade(0), engine::Call::create([pKeep] { pKeep->removeFromParent(true); })}));
    } else {
        runAction(easedFade(0));
    }
    m_shown = false;
}

} // namespace jqv::skillStatus
