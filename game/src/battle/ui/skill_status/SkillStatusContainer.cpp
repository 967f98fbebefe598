/*
 * Keeps one icon per status picture and rotates which of them is visible. addIcon and removeIcon
 * count references, so several statuses can share an icon, and update turns to the next icon once
 * the interval has passed. Both update and the removal of a shown icon go through
 * findIconsAndflip, which decides from the icons' shown and removing flags.
 */
#include "battle/ui/skill_status/SkillStatusContainer.h"

#include "base/time/SteadyTime.h"
#include "battle/ui/skill_status/SkillStatusBadge.h"
#include "battle/ui/skill_status/SkillStatusIcon.h"

#include <algorithm>

namespace jqv::skillStatus {

SkillStatusContainer* SkillStatusContainer::create(const engine::Size& size)
{
    auto* pContainer = new SkillStatusContainer();
    return engine::finishCreate(pContainer, pContainer->init(size));
}

bool SkillStatusContainer::init(const engine::Size& size)
{
    if (!gui::Component::init()) {
        return false;
    }
    setContentSize(size);
    setPosition(size.width / 2.0f, size.height / 2.0f);
    // Starting from now keeps the first update from seeing a full interval already past.
    m_lastFlip = steadyMilliseconds();
    return true;
}

void SkillStatusContainer::onEnter()
{
    gui::Component::onEnter();
    scheduleUpdate();
}

void SkillStatusContainer::onExit()
{
    unscheduleUpdate();
    gui::Component::onExit();
}

void SkillStatusContainer::addIcon(const MultiID& id)
{
    // Two statuses with one picture give one icon with two references; the first removal leaves it
    // at 1 and the second takes it away.
    const auto found = std::find_if(m_icons.begin(), m_icons.end(),
                                    [&id](const auto& pIcon) { return pIcon->getPictureID() == id; });
    if (found != m_icons.end()) {
        (*found)->addReference();
        return;
    }
    SkillStatusIcon* pIcon = SkillStatusIcon::create(id);
    if (!pIcon) {
        return;
    }
    const engine::Size& size = getContentSize();
    // The inset is 56 * 0.25 = 14, so a 100 by 100 container puts the icon at (86, 86).
    pIcon->setPosition(size.width - kIconInset, size.height - kIconInset);
    // A later icon stays transparent until its turn comes.
    if (m_icons.empty()) {
        pIcon->fadeIn();
    }
    m_icons.emplace_back(pIcon);
    addChild(pIcon);
}

void SkillStatusContainer::removeIcon(const MultiID& id)
{
    for (auto at = m_icons.begin(); at != m_icons.end();) {
        // Keeps the icon alive while it leaves its parent and the list.
        const engine::RefPtr<SkillStatusIcon> pIcon = *at;
        if (pIcon->getPictureID() != id || pIcon->dropReference() > 0) {
            ++at;
            continue;
        }
        if (pIcon->isShown()) {
            // Marked first, as fadeOut reads the flag, and erased only after the flip, as
            // loopIcons finds the successor from this icon's place in the list.
            pIcon->markRemoving();
            findIconsAndflip();
            m_lastFlip = steadyMilliseconds();
        } else {
            pIcon->removeFromParent(true);
        }
        at = m_icons.erase(at);
    }
}

void SkillStatusContainer::addBadge(const MultiID& id)
{
    SkillStatusBadge* pBadge = SkillStatusBadge::create(id);
    if (!pBadge) {
        return;
    }
    pBadge->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
    addChild(pBadge, kBadgeZOrder);
}

void SkillStatusContainer::update(float)
{
    const std::uint64_t now = steadyMilliseconds();
    if (now - m_lastFlip < kFlipInterval) {
        return;
    }
    // Set to the current time, not moved on by one interval, so a long pause gives one flip and
    // not a burst.
    m_lastFlip = now;
    findIconsAndflip();
}

void SkillStatusContainer::findIconsAndflip()
{
    if (m_icons.size() >= 2) {
        loopIcons();
        return;
    }
    if (m_icons.size() == 1) {
        SkillStatusIcon& icon = *m_icons.front();
        if (icon.isRemoving()) {
            icon.fadeOut();
        } else if (!icon.isShown()) {
            icon.fadeIn();
        }
    }
}

void SkillStatusContainer::loopIcons()
{
    const auto current =
        std::find_if(m_icons.begin(), m_icons.end(), [](const auto& pIcon) { return pIcon->isShown(); });
    if (current == m_icons.end()) {
        return;
    }
    // Wraps round: with three icons and the last one shown, the first comes next.
    const auto next = std::next(current) == m_icons.end() ? m_icons.begin() : std::next(current);
    flipIcons(**current, **next);
}

void SkillStatusContainer::flipIcons(SkillStatusIcon& current, SkillStatusIcon& next)
{
    current.fadeOut();
    next.fadeIn();
}

} // namespace jqv::skillStatus
