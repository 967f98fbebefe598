/*
 * Keeps the list of active statuses and passes each change on to the item bar's view, if one is
 * registered. Removal by status, by time or by clearing goes through removeAt, which updates the
 * list first and then the view. The view is held by reference until terminate.
 */
#include "battle/ui/skill_status/SkillStatusManager.h"

#include "battle/ui/ItemSelectorView.h"

#include <algorithm>

namespace jqv::skillStatus {

SkillStatusManager* SkillStatusManager::create()
{
    return engine::finishCreate(new SkillStatusManager(), true);
}

void SkillStatusManager::registerUI(ItemSelectorView* pView)
{
    if (pView) {
        m_pView = pView;
    }
}

void SkillStatusManager::addSkillStatus(std::uint64_t status, std::uint64_t item, std::uint64_t endTime,
                                        std::uint32_t value, const MultiID& picture)
{
    if (item == 0) {
        return;
    }
    // Follows the field order of Entry, where the item comes before the status, unlike the
    // parameters.
    m_statuses.push_back(Entry{item, status, picture, value, endTime});
    if (m_pView) {
        m_pView->addSkillStatus(item, picture);
    }
}

void SkillStatusManager::removeSkillStatus(std::uint64_t status)
{
    const auto found = std::find_if(m_statuses.begin(), m_statuses.end(),
                                    [status](const Entry& entry) { return entry.status == status; });
    if (found != m_statuses.end()) {
        removeAt(found);
    }
}

void SkillStatusManager::removeAt(std::vector<Entry>::iterator at)
{
    // Copied because the erase invalidates the iterator, and the view needs the item and picture
    // afterwards.
    const Entry entry = *at;
    m_statuses.erase(at);
    if (m_pView) {
        m_pView->removeSkillStatus(entry.item, entry.picture);
    }
}

void SkillStatusManager::playSkillStatus(const MultiID& picture, std::uint64_t item)
{
    if (m_pView) {
        m_pView->playSkillStatus(item, picture);
    }
}

void SkillStatusManager::update(std::uint64_t now)
{
    for (auto at = m_statuses.begin(); at != m_statuses.end();) {
        if (at->endTime <= now) {
            // The erase invalidates the iterator, so the place is kept as an index, where the next
            // entry then stands. With end times 100, 200 and 150 and now at 150, the first and
            // last go.
            const auto index = at - m_statuses.begin();
            removeAt(at);
            at = m_statuses.begin() + index;
        } else {
            ++at;
        }
    }
}

void SkillStatusManager::clearAllSkillInfos()
{
    while (!m_statuses.empty()) {
        removeAt(m_statuses.begin());
    }
}

void SkillStatusManager::terminate()
{
    m_pView = nullptr;
    clearAllSkillInfos();
}

} // namespace jqv::skillStatus
