#pragma once

#include "base/event/EventDispatcher.h"
#include "network/ReceiveEventType.h"
#include "network/authentication/EventType.h"

#include "engine/base/Ref.h"

#include <functional>
#include <memory>
#include <random>
#include <string>

namespace jqv {
class NetworkObject;
class RpcAccountLoginReq_Response;
} // namespace jqv

namespace jqv::authentication {

// Gets the account and session tokens through the authentication web API, opens the game-server
// login with them, and reads the server's login replies; what happened is raised on its events.
// The deciphered session token is kept in memory only, so that a relogin before its expiry goes
// straight to the game server. Main thread only.
class AuthAgent : public engine::Ref {
public:
    using Callback = std::function<void(engine::Ref*)>;
    using Events = EventDispatcher<EventType, Callback>;

    // Autoreleased, in a shared pointer.
    static std::shared_ptr<AuthAgent> create();

    void initialize();
    void terminate();

    // A login run: the session token it may renew once when the game server refuses it.
    void beginLoginRun();
    void start();
    void accountLogin(const std::string& accountToken, const std::string& sessionToken);
    void requestGetSessionToken(const std::string& accountToken);
    void agreeToTerms();
    void requestRegisteredQueldaAccount();
    void requestWorldIDFromAccountToken(const std::function<void(bool ok, int worldNumber)>& onResult,
                                        const std::function<void()>& onError);

    void changeAccountTokenForRevcode(const std::string& token);
    void setAccountToken(const std::string& token) { m_accountToken = token; }
    void setDecryptSessionToken(bool decrypt) { m_decryptSessionToken = decrypt; }
    const std::string& getAccountToken() const { return m_accountToken; }
    std::string getSavedAccountToken() const;
    std::string getSavedDeviceToken() const;
    void resetAccountToken();
    bool hasSessionToken() const { return !m_sessionToken.empty(); }

    Events events;

private:
    AuthAgent() = default;

    std::shared_ptr<AuthAgent> self() const { return m_pSelf.lock(); }
    void ensureDeviceToken();
    void registerAccount();
    void onRegisterAccountCallback(int status, const std::string& body);
    void onGetSessionTokenCallback(int status, const std::string& body);
    void onAgreeToTermsResponse(int status, const std::string& body);
    void onRegisteredQueldaAccountCallback(int status, const std::string& body);
    void onAccountLoginResponse(RpcAccountLoginReq_Response& reply);
    void onLockedServerInfo(NetworkObject* pObject);
    void keepSessionToken(const std::vector<unsigned char>& cipher, int expiredAt);
    void forgetSessionToken();
    void raiseError(int code, const std::string& message);
    void raise(EventType type, engine::Ref* pArgument);

    std::weak_ptr<AuthAgent> m_pSelf;
    std::string m_accountToken;
    std::string m_sessionToken;
    int m_sessionExpiry = 0;
    bool m_decryptSessionToken = true;
    bool m_queldaAccountExists = false;
    bool m_listening = false;
    int m_sessionRenewals = 0;
    std::mt19937_64 m_serverDraw;
};

// The text of a key of table "auth_strings".
std::string authText(const std::string& key);

} // namespace jqv::authentication
