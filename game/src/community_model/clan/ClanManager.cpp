/*
 * Owns the clan member record and the callbacks waiting for a member answer. The record exists
 * between initialize() and terminate(), and getMemberInfo() gives null outside that span.
 * Callbacks are held by reference count, while the view each one points to is not, so a view must
 * be taken out with removeCallBack() before it goes.
 */
#include "community_model/clan/ClanManager.h"

#include <algorithm>
#include <utility>

namespace jqv {

ClanManager::ClanMemberInfoCallback*
ClanManager::ClanMemberInfoCallback::create(engine::Ref* pTarget, Handler success, Handler failure)
{
    auto* pCallback = new ClanMemberInfoCallback();
    // A plain pointer that does not keep the view alive.
    pCallback->m_pTarget = pTarget;
    pCallback->m_success = std::move(success);
    pCallback->m_failure = std::move(failure);
    return engine::finishCreate(pCallback, true);
}

ClanManager* ClanManager::getInstance()
{
    // Lives for the whole process, as the other community managers do.
    static ClanManager* const s_pInstance = new ClanManager();
    return s_pInstance;
}

bool ClanManager::initialize()
{
    m_pMemberInfo = ClanMemberInfo::create();
    return m_pMemberInfo != nullptr;
}

bool ClanManager::terminate()
{
    m_pMemberInfo.reset();
    // Waiting callbacks are released without calling either handler.
    m_pendingCallbacks.clear();
    return true;
}

bool ClanManager::requestClamMemberList(const std::uint64_t& /*cuid*/, ClanMemberInfoCallback* /*pCallback*/)
{
    return true;
}

void ClanManager::callbackMemberListSuccess(engine::Ref* /*pObject*/)
{
}

void ClanManager::callbackMemberListFailure(engine::Ref* /*pObject*/)
{
}

ClanManager::ClanMemberInfoCallback* ClanManager::getMemberInfoCallBack(const std::string& key) const
{
    for (const auto& pCallback : m_pendingCallbacks) {
        if (pCallback->getKey() == key) {
            return pCallback.get();
        }
    }
    return nullptr;
}

void ClanManager::removeCallBack(const engine::Ref* pTarget)
{
    // remove_if moves the kept callbacks forward and erase cuts off the rest, which releases them.
    // With callbacks for views A, B, A, removing A leaves just B.
    m_pendingCallbacks.erase(
        std::remove_if(m_pendingCallbacks.begin(), m_pendingCallbacks.end(),
                       [pTarget](const engine::RefPtr<ClanMemberInfoCallback>& pCallback) {
                           // Compares addresses only and never reads through the target, so a view
                           // may pass itself while it is being destroyed.
                           return pCallback->getTarget() == pTarget;
                       }),
        m_pendingCallbacks.end());
}

} // namespace jqv
