/*
 * Creates a status picture in the state its animation starts from, double size, black and
 * transparent, and runs that animation when the badge enters the scene; the last step of the
 * animation takes it out again.
 */
#include "battle/ui/skill_status/SkillStatusBadge.h"

#include "battle/ui/skill_status/SkillStatusHelper.h"

#include "engine/math/Color3B.h"

namespace jqv::skillStatus {

SkillStatusBadge* SkillStatusBadge::create(const MultiID& id)
{
    auto* pBadge = new SkillStatusBadge();
    if (!engine::finishCreate(pBadge, pBadge->initWithFile(SkillStatusHelper::getBadgePath(id)))) {
        return nullptr;
    }
    pBadge->setScale(2.0f);
    pBadge->setOpacity(std::uint8_t{0});
    pBadge->setColor(engine::Color3B(0, 0, 0));
    pBadge->setRotation(0.0f);
    return pBadge;
}

void SkillStatusBadge::onEnter()
{
    gui::Image::onEnter();
    runAction(SkillStatusHelper::generateBadgeAction(*this));
}

} // namespace jqv::skillStatus
