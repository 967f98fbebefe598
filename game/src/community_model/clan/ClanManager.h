#pragma once

#include "community_model/clan/ClanMemberInfo.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace jqv {

// The own clan's members. The member request is accepted without sending anything: no clan web call
// fills the record, so a clan view that asks keeps waiting.
class ClanManager : public engine::Ref {
public:
    using Handler = std::function<void(engine::Ref*)>;

    // Whom a member answer goes to: the asking view (not retained) and its two handlers.
    class ClanMemberInfoCallback : public engine::Ref {
    public:
        // Autoreleased.
        static ClanMemberInfoCallback* create(engine::Ref* pTarget, Handler success, Handler failure);

        engine::Ref* getTarget() const { return m_pTarget; }
        const std::string& getKey() const { return m_key; }
        const Handler& getSuccess() const { return m_success; }
        const Handler& getFailure() const { return m_failure; }

    protected:
        ClanMemberInfoCallback() = default;
        ~ClanMemberInfoCallback() override = default;

    private:
        engine::Ref* m_pTarget = nullptr;
        std::string m_key;
        Handler m_success;
        Handler m_failure;
    };

    static ClanManager* getInstance();

    // True once the empty member record exists.
    bool initialize();
    bool terminate();

    // True; nothing is sent and the callback is neither kept nor called.
    bool requestClamMemberList(const std::uint64_t& cuid, ClanMemberInfoCallback* pCallback);
    void callbackMemberListSuccess(engine::Ref* pObject);
    void callbackMemberListFailure(engine::Ref* pObject);
    // The first pending callback with the key, or null.
    ClanMemberInfoCallback* getMemberInfoCallBack(const std::string& key) const;
    // Drops every pending callback of the target; the clan view calls it when it goes.
    void removeCallBack(const engine::Ref* pTarget);

    ClanMemberInfo* getMemberInfo() const { return m_pMemberInfo.get(); }
    std::size_t getPendingCount() const { return m_pendingCallbacks.size(); }

protected:
    ClanManager() = default;
    ~ClanManager() override = default;

private:
    engine::RefPtr<ClanMemberInfo> m_pMemberInfo;
    std::vector<engine::RefPtr<ClanMemberInfoCallback>> m_pendingCallbacks;
};

} // namespace jqv
