#pragma once

#include "base/event/Delegate.h"
#include "base/event/Event.h"
#include "base/event/EventDispatcher.h"
#include "network/GmClContract.h"
#include "network/NetworkObject.h"
#include "network/ReceiveEventType.h"
#include "network/rpc/AwaitedAnswer.h"

#include "corelib/object/SmartPtr.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace tavol {
class Config;
class Connection;
class Engine;
} // namespace tavol

namespace GmClProto {
class t_ReauthCode;
class t_WarpUID;
} // namespace GmClProto

namespace jqv {

class NetworkListener;

// The owner of the game-server connections: starts the core library's engine and network service,
// keeps a primary session (every request goes on it) and at most one secondary session being
// connected, pumps the core library once per frame, and when the last session is lost starts the
// login flow again, in its relogin behaviour at most twice before a relogin is back in the game.
// Main thread only, except `postConnectionEvent`.
class NetworkManager : public engine::Ref {
public:
    struct LastLoginInfo {
        std::string accountToken;
        std::string sessionToken;
    };

    using ReceiveEventDispatcher = EventDispatcher<ReceiveEventType, std::function<void(NetworkObject*)>>;
    using DisconnectedDelegate = event::Delegate<void()>;

    static constexpr int kUpdatePriority = 20;
    static constexpr int kNetworkServiceTaskId = 1000;
    static constexpr unsigned long long kPumpPeriodMilliseconds = 10;

    // One listener list per kind of received message.
    static std::array<ReceiveEventDispatcher::Event, kReceiveEventTypeCount> event;

    static std::shared_ptr<NetworkManager> getInstance();
    // `getInstance()->getPrimarySession()` once initialised, else null.
    static GmClContract* getGmCl();

    bool initialize();
    void terminate();
    void update(float delta);

    // Takes the listener; false when a session to another address is already pending.
    bool connect(const std::string& host, int port, std::unique_ptr<NetworkListener> pListener);
    bool accountLogin(const std::string& host, int port, const std::string& accountToken,
                      const std::string& sessionToken);
    bool accountReauth(const std::string& host, int port, const std::string& accountToken,
                       const std::string& sessionToken, const GmClProto::t_ReauthCode& reauthCode);
    bool switchConnection(const std::string& host, int port, int warpIdHigh, int warpIdLow);
    bool close();

    bool monitorSessions();
    bool hasSession() const { return m_primarySession.pContract || m_secondarySession.pContract; }
    GmClContract* getPrimarySession() const;
    GmClContract* getSecondarySession() const { return m_secondarySession.pContract; }
    std::string getLoginAccount() const { return m_lastLoginInfo.accountToken; }
    const LastLoginInfo& getLastLoginInfo() const { return m_lastLoginInfo; }
    void setLastLoginInfo(const std::string& accountToken, const std::string& sessionToken);
    unsigned getReloginCount() const { return m_reloginCount; }
    bool isInitialized() const { return m_initialized; }

    void addReference(GmClContract* pContract, tavol::Connection* pConnection);
    void subReference(GmClContract* pContract);
    bool hasReference(GmClContract* pContract) const;
    // Clears whichever slot holds the contract.
    void forgetSession(GmClContract* pContract);

    void disconnectedFromServer();

    // A server that takes the connection and never answers would hold the player for ever: an
    // account login that a login run waits for, its reauthentication at a locked server, a zone-in,
    // a confirmed character creation, the first warp after a character login and the own character
    // on a field are answered within a deadline, or every session is dropped as lost.
    void awaitAccountLoginAnswer();
    void awaitZoneInAnswer();
    // The answer of the account login or of its reauthentication.
    void accountLoginAnswered();
    void zoneInAnswered();
    void awaitCharacterCreationAnswer();
    void characterCreationAnswered();
    // The first warp's request, its area's entry and its finish each come within the deadline of the
    // step before; a warp to another server hands the wait on to the zone-in's. An area's entry or a
    // finish counts only for the warp whose request came: those that follow a warp the client could
    // not read end nothing.
    void awaitFirstWarp();
    void warpRequested(const GmClProto::t_WarpUID& wuid, bool toAnotherServer);
    void warpAreaEntered(const GmClProto::t_WarpUID& wuid);
    void warpFinished();
    // A field scene that has taken its warp's end waits for the own character, which the server sends
    // once the warp's finish is answered; the scene ends the wait when it has the character, or when
    // it is left.
    void awaitOwnCharacter();
    void stopAwaitingOwnCharacter();
    // Where a relogin has brought the player back into the game, and where the game ends. Only a
    // relogin that reaches the field or a battle ends the relogins in a row: a server that answers
    // the logins and never warps must not make them endless. After the game's end the next login is
    // a fresh one.
    void resetReloginCount();
    // Closes every session with the login record and the idle flag kept, so that the next update
    // reports the loss as any lost connection: the end of an answer's wait.
    void dropSessionsAsLost();
    // As `close`, for the reauthentication's connection that takes the primary one's place: its
    // answer stays awaited.
    void replacePrimarySession();

    // Retains the message until the manager goes; the field scene looks through them.
    void keepMessage(NetworkObject* pMessage);
    const std::vector<engine::RefPtr<NetworkObject>>& getKeptMessages() const { return m_keptMessages; }

    enum class ConnectionEventKind { Opened, Closed, Terminated, Failed };
    // Any thread: a listener's report, run on the main thread at the next pump.
    void postConnectionEvent(ConnectionEventKind kind, NetworkListener* pListener,
                             tavol::Connection* pConnection);

    event::Event<DisconnectedDelegate> onDisconnected{m_disconnected};

private:
    // A slot keeps its connection alive while it names it; the contract belongs to the connection.
    struct Session {
        tavol::SmartPtr<tavol::Connection> pConnection;
        GmClContract* pContract = nullptr;
    };

    struct ConnectionEvent {
        ConnectionEventKind kind;
        NetworkListener* pListener;
        tavol::SmartPtr<tavol::Connection> pConnection;
    };

    NetworkManager();
    ~NetworkManager() override;

    bool startCoreLibrary();
    void configureDefaultConfig(tavol::Config& config);
    void runConnectionEvents();
    void clearLoginRecord();
    void releaseKeptMessages();
    // The primary connection when it is open and not closing yet, else null.
    tavol::Connection* closablePrimaryConnection() const;
    void closePrimary(tavol::Connection& connection);
    // A connection that no login run waits on has nobody to tell of a missed answer.
    bool isLoginWaiting() const;
    void awaitReauthAnswer();
    void cancelAnswerWaits();
    // The warp is over once its area's entry and its finish have both come, in either order.
    void firstWarpStepCame();
    static std::uint64_t warpKey(const GmClProto::t_WarpUID& wuid);

    bool m_initialized = false;
    // Between an initialize and the terminate that ends it.
    bool m_running = false;
    Session m_primarySession;
    Session m_secondarySession;
    // Guards m_references.
    mutable std::mutex m_referenceMutex;
    std::map<GmClContract*, tavol::SmartPtr<tavol::Connection>> m_references;
    LastLoginInfo m_lastLoginInfo;
    bool m_idle = true;
    unsigned m_reloginCount = 0;
    rpc::AwaitedAnswer m_accountLoginAnswer{log::Network,
                                            "NetworkManager: the account login was not answered"};
    rpc::AwaitedAnswer m_reloginAnswer{log::Network,
                                       "NetworkManager: the relogin's account login was not answered"};
    rpc::AwaitedAnswer m_reauthAnswer{log::Network, "NetworkManager: the reauthentication was not answered"};
    rpc::AwaitedAnswer m_zoneInAnswer{log::Network, "NetworkManager: the zone-in was not answered"};
    rpc::AwaitedAnswer m_characterCreationAnswer{log::Network,
                                                 "NetworkManager: the character creation was not answered"};
    rpc::AwaitedAnswer m_firstWarpAnswer{log::Network, "NetworkManager: the first warp was not sent"};
    rpc::AwaitedAnswer m_ownCharacterAnswer{log::Network, "NetworkManager: the own character did not appear"};
    // The request of the first warp while it is awaited, and what of that warp has come since.
    std::optional<std::uint64_t> m_firstWarpKey;
    bool m_firstWarpAreaEntered = false;
    bool m_firstWarpFinished = false;
    std::vector<engine::RefPtr<NetworkObject>> m_keptMessages;
    DisconnectedDelegate m_disconnected;
    std::unique_ptr<tavol::Engine> m_pEngine;

    // Guards m_connectionEvents, posted from the network thread.
    std::mutex m_connectionEventMutex;
    std::vector<ConnectionEvent> m_connectionEvents;
};

} // namespace jqv
