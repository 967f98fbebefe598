#pragma once

#include "network/ReceiveEventType.h"
#include "network/authentication/Authentication.h"
#include "network/login/Behavior.h"
#include "network/login/CharacterInfo.h"
#include "network/rpc/AwaitedAnswer.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Ref;
}

namespace jqv {
class NetworkObject;
class RpcCharCreateReq_Response;
class RpcCharLoginReq_Response;
} // namespace jqv

namespace jqv::login {

// The last step of a login: has authentication log the account in, waits for the character list,
// logs in the chosen character (or the one created first) and starts the game session's upkeep. The
// list and the character login's answer come within a deadline, or the sessions are dropped as lost;
// an answered character login has the network manager await the server's first warp.
class AuthenticationBehavior : public Behavior {
public:
    void onEnter(const std::shared_ptr<Context>& pContext) override;
    void onExit(const std::shared_ptr<Context>& pContext) override;
    void onDropped() override;

    void onAuthComplete(engine::Ref* pObject);
    void onAuthError(engine::Ref* pCapsule);
    void onReceiveCharacterList(NetworkObject* pObject);
    // Null when the answer is of another class.
    void onReceiveCharacterCreateResponse(RpcCharCreateReq_Response* pCreated);
    void onReceiveCharacterLoginResponse(RpcCharLoginReq_Response* pAnswer);
    void requestCharacterLogin();

private:
    struct ReceiveRegistration {
        ReceiveEventType kind;
        const void* pTarget;
    };

    void startAccountLogin();
    void registerListeners();
    void unregisterListeners();
    void failWithText(int textKind);
    void failSilently();
    void startGameSession(const GmClProto::t_CUID& cuid);
    void requestCharacterDetail(const GmClProto::t_CUID& cuid);
    void cancelAnswerWaits();

    std::shared_ptr<Context> m_pContext;
    std::vector<authentication::EventListener> m_authRegistrations;
    std::vector<ReceiveRegistration> m_receiveRegistrations;
    std::shared_ptr<CharacterInfoList> m_pCharacters;
    // Distinct targets for the three receive kinds.
    char m_targets[3] = {};
    rpc::AwaitedAnswer m_characterList{log::Network,
                                       "AuthenticationBehavior: the character list was not sent"};
    rpc::AwaitedAnswer m_characterLoginAnswer{log::Network,
                                              "AuthenticationBehavior: the character login was not answered"};
};

// The 64-bit value high × 2^32 + low in decimal.
std::string toDecimalString(const GmClProto::t_CUID& cuid);

} // namespace jqv::login
