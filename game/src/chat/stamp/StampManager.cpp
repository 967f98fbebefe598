/*
 * Keeps the table of announced stamps and tells listeners about each element it stores. The single
 * instance holds both the table and the listeners, so `terminate` drops them together.
 */
#include "chat/stamp/StampManager.h"

#include "base/logging/Log.h"
#include "base/object/CCCapsule.h"

#include "protocol/login_social_field/stamps.h"

#include <algorithm>

namespace jqv::stamp {

std::unique_ptr<StampManager> StampManager::s_pInstance;

void StampManager::initialize()
{
    if (s_pInstance) {
        return;
    }
    log::push(log::Chat, log::Information, "[ stamp ] initialize.");
    s_pInstance.reset(new StampManager());
}

void StampManager::terminate()
{
    if (!s_pInstance) {
        return;
    }
    log::push(log::Chat, log::Information, "[ stamp ] terminate.");
    s_pInstance.reset();
}

StampManager* StampManager::getInstance()
{
    if (!s_pInstance) {
        // A call after `terminate` therefore starts again with an empty table; `hasInstance` asks
        // without making one.
        initialize();
    }
    return s_pInstance.get();
}

void StampManager::receiveUpdateAvailability(const GmClProto::stamps& stamps)
{
    const auto& elements = stamps.get();
    // Of 300 elements the first 256 are handled, and `dropped` is already true before the loop.
    const std::size_t count = std::min(elements.size(), kMaxStampsPerMessage);
    bool dropped = count < elements.size();
    for (std::size_t i = 0; i < count; ++i) {
        const StampInfo info(elements[i]);
        if (!store(info)) {
            // The loop goes on because a later element may update a known id, which a full table
            // still accepts.
            dropped = true;
            continue;
        }
        // Sent after the store, so a listener that reads the table finds the new values there.
        m_event[kEvent_UpdateInfo].dispatch(cc_make_capsule(info));
    }
    if (dropped) {
        log::push(log::Chat, log::Warning,
                  "[ stamp ] availability beyond the caps dropped. elements:%zu stamps:%zu", elements.size(),
                  m_infoList.size());
    }
}

bool StampManager::store(const StampInfo& info)
{
    // A known id is overwritten in place, so holders of the shared record see the change.
    const auto found = m_infoList.find(info.id);
    if (found != m_infoList.end()) {
        *found->second = info;
        return true;
    }
    if (m_infoList.size() >= kMaxStamps) {
        return false;
    }
    m_infoList.emplace(info.id, std::make_shared<StampInfo>(info));
    return true;
}

void StampManager::addEventListener(const void* pOwner, Listener listener)
{
    m_event.addEventListener(kEvent_UpdateInfo, pOwner, std::move(listener));
}

void StampManager::removeEventListener(const void* pOwner)
{
    m_event.removeEventListener(kEvent_UpdateInfo, pOwner);
}

} // namespace jqv::stamp
