/*
 * Keeps notices in the order they were added and runs them in passes. A pass works on a copy of
 * the list, gathers the notices that report themselves finished and only then removes them from
 * the live list, so a notice may add to or clear the container while it runs.
 */
#include "character/notice/NoticeContainerBase.h"

#include <algorithm>

namespace jqv::character {

NoticeContainerBase* NoticeContainerBase::create()
{
    auto* pContainer = new NoticeContainerBase;
    return engine::finishCreate(pContainer, pContainer->initialize());
}

void NoticeContainerBase::removeNoticeContainer(NoticeContainerBase* pContainer)
{
    if (pContainer != nullptr) {
        pContainer->clear();
    }
}

bool NoticeContainerBase::addNoticeObject(NoticeInfoObject* pNotice)
{
    if (pNotice == nullptr) {
        return false;
    }
    m_notices.emplace_back(pNotice);
    return true;
}

void NoticeContainerBase::execute()
{
    // A notice that starts a presentation may park another; that one waits for the next call.
    const std::vector<engine::RefPtr<NoticeInfoObject>> running = m_notices;
    // Plain pointers suffice here because `running` holds a reference to each notice until the
    // pass ends.
    std::vector<NoticeInfoObject*> finished;
    for (const engine::RefPtr<NoticeInfoObject>& pNotice : running) {
        if (pNotice->execute()) {
            finished.push_back(pNotice.get());
        }
    }
    for (NoticeInfoObject* pNotice : finished) {
        delNoticeObject(pNotice);
    }
}

void NoticeContainerBase::delNoticeObject(NoticeInfoObject* pNotice)
{
    const auto found = std::find_if(
        m_notices.begin(), m_notices.end(),
        [pNotice](const engine::RefPtr<NoticeInfoObject>& pHeld) { return pHeld.get() == pNotice; });
    // A notice that is already gone, for example after a `clear` during the pass, is passed over.
    if (found != m_notices.end()) {
        m_notices.erase(found);
    }
}

void NoticeContainerBase::clear()
{
    m_notices.clear();
}

} // namespace jqv::character
