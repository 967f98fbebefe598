/*
 * Takes in level changes, parks them as notices in the container of their type and plays them when
 * `execute` is called. `initialize` has to run before `recv`, because a change that finds no
 * container is dropped without a log entry. `terminate` empties and removes the containers, after
 * which `initialize` can make new ones.
 */
#include "character/notice/NoticeManager.h"

#include "base/logging/Log.h"
#include "character/notice/CharLevelModify.h"
#include "character/notice/NoticeInfoLevelModify.h"

namespace jqv::character {

NoticeManager& NoticeManager::getInstance()
{
    static NoticeManager s_instance;
    return s_instance;
}

void NoticeManager::initialize()
{
    // A repeated call keeps the existing container together with its parked notices.
    if (m_containers.count(kNoticeType_LevelModify) == 0) {
        m_containers.emplace(kNoticeType_LevelModify, NoticeContainerBase::create());
    }
}

void NoticeManager::terminate()
{
    // Containers are emptied before the map lets them go, so one that a running `execute` still
    // holds loses its notices too.
    for (auto& entry : m_containers) {
        NoticeContainerBase::removeNoticeContainer(entry.second.get());
    }
    m_containers.clear();
}

void NoticeManager::recv(const GmClProto::ObjectUID& ouid, const std::string& name, int before, int after,
                         const GmClProto::t_arrLevelModifyExtendEffectID& extendEffects)
{
    // This object only carries the values into the notice, which copies them, so it need not
    // outlive the call.
    const engine::RefPtr<CharLevelModify> pModify(CharLevelModify::create());
    pModify->ouid = ouid;
    pModify->strName = name;
    pModify->iBefore = before;
    pModify->iAfter = after;
    pModify->extendEffects = extendEffects;
    NoticeContainerBase* pContainer = getContainer(kNoticeType_LevelModify);
    if (pContainer == nullptr) {
        return;
    }
    // A notice that could not be created arrives as null, which the container refuses, and that
    // ends in the log entry.
    if (!pContainer->addNoticeObject(NoticeInfoLevelModify::create(pModify.get()))) {
        log::push(log::Character, log::Error, "Failed to Add LevelModify Notice Object.");
    }
}

void NoticeManager::execute()
{
    // A container executed here may be cleared by a notice; the map keeps it alive meanwhile.
    const auto containers = m_containers;
    // The copied map shares its containers with the original, so notices parked during the loop
    // still reach the live ones.
    for (const auto& entry : containers) {
        entry.second->execute();
    }
}

void NoticeManager::clearNotice(NoticeType type)
{
    if (type != kNoticeType_LevelModify) {
        return;
    }
    if (NoticeContainerBase* pContainer = getContainer(type)) {
        pContainer->clear();
    }
}

NoticeContainerBase* NoticeManager::getContainer(NoticeType type) const
{
    const auto found = m_containers.find(type);
    return found != m_containers.end() ? found->second.get() : nullptr;
}

} // namespace jqv::character
