#pragma once

#include "network/ReceiveEventType.h"
#include "network/authentication/Authentication.h"
#include "network/login/Behavior.h"
#include "network/login/CharacterInfo.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Ref;
}

namespace jqv {
class NetworkObject;
}

namespace jqv::login {

// The last step of a login: has authentication log the account in, waits for the character list,
// logs in the chosen character (or the one created first) and starts the game session's upkeep.
class AuthenticationBehavior : public Behavior {
public:
    void onEnter(const std::shared_ptr<Context>& context) override;
    void onExit(const std::shared_ptr<Context>& context) override;
    void onDropped() override;

    void onAuthComplete(engine::Ref* object);
    void onAuthError(engine::Ref* capsule);
    void onReceiveCharacterList(NetworkObject* object);
    void onReceiveCharacterCreateResponse(NetworkObject* object);
    void onReceiveCharacterLoginResponse(NetworkObject* object);
    void requestCharacterLogin();

private:
    struct ReceiveRegistration {
        ReceiveEventType kind;
        const void* target;
    };

    void registerListeners();
    void unregisterListeners();
    void failWithText(int textKind);
    void failSilently();
    void startGameSession(const GmClProto::t_CUID& cuid);
    void requestCharacterDetail(const GmClProto::t_CUID& cuid);

    std::shared_ptr<Context> m_context;
    std::vector<authentication::EventListener> m_authRegistrations;
    std::vector<ReceiveRegistration> m_receiveRegistrations;
    std::shared_ptr<CharacterInfoList> m_characters;
    // Distinct targets for the three receive kinds.
    char m_targets[3] = {};
};

// The 64-bit value high × 2^32 + low in decimal.
std::string toDecimalString(const GmClProto::t_CUID& cuid);

} // namespace jqv::login
