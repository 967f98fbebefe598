#pragma once

#include "base/event/Delegate.h"
#include "base/event/Event.h"
#include "base/event/EventDispatcher.h"
#include "network/GmClContract.h"
#include "network/NetworkObject.h"
#include "network/ReceiveEventType.h"
#include "network/WarpWayDeadline.h"
#include "network/rpc/AwaitedAnswer.h"

#include "corelib/object/SmartPtr.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace tavol {
class Config;
class Connection;
class Engine;
} // namespace tavol

namespace GmClProto {
class t_ReauthCode;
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
    // Ends the sessions as the client's own doing, so that no loss is told: closes the primary
    // connection and gives up a secondary one still being made. Always true.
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
    // True when the contract is in the primary or the secondary slot and its loss would be told: a
    // session given up after its loss, or whose connection the client closed itself, is no longer
    // the manager's.
    bool ownsSession(const GmClContract* pContract) const;

    void disconnectedFromServer();

    // A server that takes the connection and never answers would hold the player for ever: an
    // account login that a login run waits for, its reauthentication at a locked server, a confirmed
    // character creation and the way of every warp are answered within a deadline, or every session is
    // dropped as lost.
    void awaitAccountLoginAnswer();
    // The answer of the account login or of its reauthentication.
    void accountLoginAnswered();
    void awaitCharacterCreationAnswer();
    void characterCreationAnswered();
    WarpWayDeadline& warpWay() { return m_warpWay; }
    // The scene that took a warp runs: the field with the own character, a battle with its bout. The
    // player is back in the game, and a later loss may start relogins anew, unless the login that led
    // here is still waiting for its answer: a login that is never answered does not end the relogins
    // in a row, or a server that never answers it would make them endless.
    void arrivedInTheGame();
    // Where the game ends: the next login is a fresh one.
    void resetReloginCount();
    // Closes every session with the login record and the idle flag kept, so that the next update
    // reports the loss as any lost connection: the end of an answer's wait. A secondary session whose
    // connection is still being made is given up at once and closed as soon as it opens.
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
    // What the connection has received, handed to its receivers now: also once its task has ended
    // and left the core library's scheduler, which then no longer delivers it.
    void readReceived(tavol::Connection& connection);
    bool holdsSession(const GmClContract* pContract) const;
    // Losing every session now would be told as a disconnection.
    bool wouldTellLoss() const;
    void clearLoginRecord();
    void releaseKeptMessages();
    // The primary connection when it is open and not closing yet, else null.
    tavol::Connection* closablePrimaryConnection() const;
    void closePrimary(tavol::Connection& connection);
    // The sessions' end that the client made itself: no loss is told for it.
    void closedByTheClient();
    // A secondary connection still being made cannot be closed yet: it is let go, and closed as soon
    // as it opens, without its first request.
    void giveUpSecondary();
    // A connection that no login run waits on has nobody to tell of a missed answer.
    bool isLoginWaiting() const;
    void awaitReauthAnswer();
    void cancelAnswerWaits();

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
    rpc::AwaitedAnswer m_characterCreationAnswer{log::Network,
                                                 "NetworkManager: the character creation was not answered"};
    WarpWayDeadline m_warpWay{[this] { dropSessionsAsLost(); }};
    std::vector<engine::RefPtr<NetworkObject>> m_keptMessages;
    DisconnectedDelegate m_disconnected;
    std::unique_ptr<tavol::Engine> m_pEngine;

    // Guards m_connectionEvents, posted from the network thread.
    std::mutex m_connectionEventMutex;
    std::vector<ConnectionEvent> m_connectionEvents;
};

} // namespace jqv
