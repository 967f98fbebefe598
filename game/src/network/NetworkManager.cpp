/*
 * Runs the game-server connections through two slots: connect puts a new one in the secondary, and
 * monitorSessions moves it to the primary once it is active and the old primary has ended.
 * Connection events are queued under a mutex and run on the main thread at each pump, where the
 * listeners send their first requests. When no session is left, update tells the loss only if the
 * login record or the idle flag still shows one; close resets both first, while dropSessionsAsLost
 * keeps them. connect needs an initialize that succeeded, and terminate empties the slots but
 * keeps the engine for the next initialize.
 */
#include "network/NetworkManager.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkListener.h"
#include "network/NetworkListenerForLogin.h"
#include "network/NetworkListenerForReauth.h"
#include "network/NetworkListenerForZonein.h"
#include "network/port/LoginPort.h"

#include "corelib/exception/Exceptions.h"
#include "corelib/logging/LoggingService.h"
#include "corelib/net/CSClosing.h"
#include "corelib/net/CSConnecting.h"
#include "corelib/net/CSEstablished.h"
#include "corelib/net/CSException.h"
#include "corelib/net/CSIdle.h"
#include "corelib/net/CSInPreparation.h"
#include "corelib/net/CSTerminate.h"
#include "corelib/net/Client.h"
#include "corelib/net/NetworkService.h"
#include "corelib/net/TCPSocket.h"
#include "corelib/property/Config.h"
#include "corelib/resource/ResourceManager.h"
#include "corelib/task/Engine.h"
#include "corelib/xml/DefaultConfig.h"
#include "engine/base/MainThread.h"
#include "engine/loop/Director.h"
#include "engine/net/HttpClient.h"
#include "protocol/login_social_field/t_ReauthCode.h"

#include <utility>

namespace jqv {
namespace {

constexpr int kLoggingThreshold = 4;
constexpr long long kNetworkServicePeriod = 10;
constexpr unsigned int kNetworkServiceCapacity = 1000;
constexpr unsigned int kNetworkServiceInterval = 16;
constexpr unsigned int kConnectionInterval = 10;
constexpr unsigned kMaxRelogins = 2;

// Builds one event per index from the kind with the same value, so event[i] serves kind i. That
// holds only while the kinds run from 0 to the count without gaps.
template <std::size_t... Kinds>
std::array<NetworkManager::ReceiveEventDispatcher::Event, kReceiveEventTypeCount>
makeEvents(std::index_sequence<Kinds...>)
{
    return {NetworkManager::ReceiveEventDispatcher::Event(static_cast<ReceiveEventType>(Kinds))...};
}

// Tests the int before connect narrows it to unsigned short: 65537 would otherwise wrap round to
// port 1.
bool isPort(int port)
{
    return port > 0 && port <= 65535;
}

} // namespace

std::array<NetworkManager::ReceiveEventDispatcher::Event, kReceiveEventTypeCount> NetworkManager::event =
    makeEvents(std::make_index_sequence<kReceiveEventTypeCount>());

std::shared_ptr<NetworkManager> NetworkManager::getInstance()
{
    engine::MainThread::check("NetworkManager::getInstance");
    static const std::shared_ptr<NetworkManager> pInstance = cc_adopt_shared(new NetworkManager());
    return pInstance;
}

// Null is a normal result even after initialisation: the primary slot may be empty, its receiver
// inactive, or the new connection still in the secondary slot.
GmClContract* NetworkManager::getGmCl()
{
    const std::shared_ptr<NetworkManager> pManager = getInstance();
    return pManager->m_initialized ? pManager->getPrimarySession() : nullptr;
}

// The connection states are built first, so they outlive the manager at process exit, when its
// engine stops the network thread that runs them.
NetworkManager::NetworkManager()
{
    tavol::CSIdle::getInstance();
    tavol::CSConnecting::getInstance();
    tavol::CSInPreparation::getInstance();
    tavol::CSEstablished::getInstance();
    tavol::CSClosing::getInstance();
    tavol::CSTerminate::getInstance();
    tavol::CSException::getInstance();
}

NetworkManager::~NetworkManager()
{
    if (m_initialized) {
        // The global pointer is cleared only after the engine's destruction, so it still names the
        // engine while that runs.
        m_pEngine.reset();
        tavol::Engine::m_pPtr = nullptr;
    }
    engine::net::HttpClient::destroyInstance();
    releaseKeptMessages();
}

bool NetworkManager::initialize()
{
    engine::MainThread::check("NetworkManager::initialize");
    clearLoginRecord();
    m_idle = true;
    // No relogin of an earlier run is left to count.
    m_reloginCount = 0;
    // The core library, once started, stays for the process; a manager already terminated has nothing
    // left to stop, and the web requests sent since its termination keep their answers.
    if (m_running) {
        // Stops the sessions and the schedule but leaves m_initialized set, so a restart goes on
        // with the same engine.
        terminate();
    } else if (!m_initialized && !startCoreLibrary()) {
        return false;
    }
    // The callback captures this, so the schedule must not outlive the manager's run; terminate
    // removes it before a restart registers it again.
    engine::Director::getInstance().getScheduler().scheduleUpdate(this, kUpdatePriority, false,
                                                                  [this](float delta) { update(delta); });
    m_running = true;
    // Told last, with m_running already set: a terminate called from inside this hook takes full
    // effect instead of returning at its first test.
    FeaturePorts::get<LoginPort>().onNetworkInitialized();
    return true;
}

// Builds the engine in a local and hands it to the member only when every step has worked. An
// exception inside the try, including those thrown here for a missing service or resource,
// destroys the engine, clears the global pointer and returns false. m_initialized then stays
// false, so a later initialize starts from scratch.
bool NetworkManager::startCoreLibrary()
{
    auto pCoreEngine = std::make_unique<tavol::Engine>();
    tavol::Engine::m_pPtr = pCoreEngine.get();
    try {
        const tavol::SmartPtr<tavol::Config> pConfig = new tavol::Config();
        const auto pLogging =
            pCoreEngine->search<tavol::LoggingService>(tavol::Engine::TASK_ID_LOGGING_SERVICE);
        if (pLogging.isNull()) {
            throw tavol::NullPointerException();
        }
        pLogging->setThreshold(kLoggingThreshold);
        const auto pResources =
            pCoreEngine->search<tavol::ResourceManager>(tavol::Engine::TASK_ID_RESOURCE_MANAGER);
        if (pResources.isNull()) {
            throw tavol::NullPointerException();
        }
        const tavol::StringSymbol name(tavol::kDefaultConfigName);
        pResources->addResource(name, tavol::SmartPtr<tavol::Resource>(pConfig));
        const tavol::SmartPtr<tavol::Config> pStored = pResources->getResource<tavol::Config>(name);
        if (pStored.isNull() || !pStored->create(tavol::kDefaultConfigText, tavol::kDefaultConfigSize)) {
            throw tavol::NullPointerException();
        }
        // Comes after create has read the default text, so the values set here have the last word,
        // and before the network service is added, so the service finds them in place.
        configureDefaultConfig(*pStored);
        const tavol::SmartPtr<tavol::Task> pService =
            tavol::AsyncTask::make<tavol::NetworkService>(kNetworkServicePeriod, 0, kNetworkServiceCapacity);
        pCoreEngine->add(kNetworkServiceTaskId, pService, kNetworkServiceInterval);
    } catch (...) {
        pCoreEngine.reset();
        tavol::Engine::m_pPtr = nullptr;
        return false;
    }
    m_pEngine = std::move(pCoreEngine);
    m_initialized = true;
    return true;
}

void NetworkManager::configureDefaultConfig(tavol::Config& config)
{
    const std::pair<const char*, unsigned int> values[] = {
        {"PingInterval", 1000},        {"ConnectTimeout", 10000},  {"AllowedNoCommunicationTime", 30000},
        {"SendWorkBufferSize", 65536}, {"SendBufferSize", 524288}, {"RecvBufferSize", 1310720},
        {"SendWindowSize", 65536},     {"RecvWindowSize", 32768},  {"MinimumSizeOfTransmission", 1},
    };
    for (const auto& [name, value] : values) {
        config.setValue<unsigned int>(tavol::StringSymbol(name), value);
    }
    // Set apart from the table because it is a bool, while the table's values are all stored as
    // unsigned int.
    config.setValue<bool>(tavol::StringSymbol("AllowedReuseAddress"), true);
}

void NetworkManager::terminate()
{
    if (!m_running) {
        return;
    }
    // Cleared before the hook and the loop, so a nested terminate returns at once.
    m_running = false;
    FeaturePorts::get<LoginPort>().onNetworkTerminating();
    engine::net::HttpClient::destroyInstance();
    engine::Director::getInstance().getScheduler().unscheduleUpdate(this);
    engine::Director::getInstance().getScheduler().unscheduleAllForTarget(this);
    cancelAnswerWaits();
    // Blocks until both slots are empty. The first pass closes the primary and gives up the
    // secondary; the following ones find the primary already closing and just pump, until its
    // receiver is inactive and monitorSessions clears the slot. As update is not involved, this
    // end is not reported as a loss.
    do {
        close();
        monitorSessions();
    } while (hasSession());
}

void NetworkManager::update(float)
{
    if (!m_initialized) {
        return;
    }
    const bool anySession = monitorSessions();
    // Read after the pump: a receiver that closed the session itself (a refused login, a kick-out, a
    // log-out) has emptied the record and set the idle flag, so nothing is lost.
    if (!anySession && wouldTellLoss()) {
        disconnectedFromServer();
    }
}

// Either sign is enough. connect takes the idle flag away before any token is recorded, so a first
// connection that fails is told as well. In a reauthentication, closing the old primary sets the
// flag again, and the tokens recorded right after it are then the only sign left.
bool NetworkManager::wouldTellLoss() const
{
    const bool loggedIn = !m_lastLoginInfo.accountToken.empty() || !m_lastLoginInfo.sessionToken.empty();
    return loggedIn || !m_idle;
}

// True means that a session to the address exists or is being made, not that this listener will
// serve it. With the primary at A and a secondary pending at B, a call for A or B returns true and
// drops the listener with its request unsent, while a call for C returns false.
bool NetworkManager::connect(const std::string& host, int port, std::unique_ptr<NetworkListener> pListener)
{
    if (m_primarySession.pContract && m_primarySession.pContract->getReceiver().isSameAddress(host, port)) {
        return true;
    }
    if (m_secondarySession.pContract) {
        return m_secondarySession.pContract->getReceiver().isSameAddress(host, port);
    }
    if (!isPort(port)) {
        log::push(log::Network, log::Error, "NetworkManager::connect refused port %d of %s", port,
                  host.c_str());
        return false;
    }
    if (!pListener) {
        return false;
    }
    // Without an initialize that succeeded there is no engine, and the call throws instead of
    // returning false. accountLogin, accountReauth and switchConnection pass the exception on.
    if (!m_pEngine) {
        throw tavol::NullPointerException();
    }
    const auto pService = m_pEngine->search<tavol::NetworkService>(kNetworkServiceTaskId);
    if (pService.isNull()) {
        throw tavol::NullPointerException();
    }
    auto pContract = std::make_unique<GmClContract>();
    // Taken before pContract is moved into the connection, which leaves the unique_ptr null. The
    // slot and the listener use this raw pointer from then on.
    GmClContract* pSession = pContract.get();
    pListener->initialize(pSession);
    const tavol::SmartPtr<tavol::Client> pConnection =
        pService->connect(host.c_str(), static_cast<unsigned short>(port), kConnectionInterval, nullptr);
    pConnection->setEventListener(std::move(pListener));
    pConnection->addContract(tavol::StringSymbol("GmClProto"), std::move(pContract));
    pConnection->setSocket(std::make_unique<tavol::foundation::TCPSocket>());
    // A new connection starts here even when the primary slot is empty, as at a first login;
    // hasSession already counts it, but getPrimarySession does not return it yet.
    m_secondarySession = Session{pConnection, pSession};
    m_idle = false;
    return true;
}

bool NetworkManager::accountLogin(const std::string& host, int port, const std::string& accountToken,
                                  const std::string& sessionToken)
{
    return connect(host, port, std::make_unique<NetworkListenerForLogin>(*this, accountToken, sessionToken));
}

bool NetworkManager::accountReauth(const std::string& host, int port, const std::string& accountToken,
                                   const std::string& sessionToken, const GmClProto::t_ReauthCode& reauthCode)
{
    if (!connect(host, port,
                 std::make_unique<NetworkListenerForReauth>(*this, accountToken, sessionToken,
                                                            reauthCode.high, reauthCode.low))) {
        return false;
    }
    // Started only when connect has accepted the address: after a refusal, the wait for the
    // account login goes on unchanged.
    awaitReauthAnswer();
    return true;
}

// Does not close the primary, which carries the requests until its own end. The new connection
// takes over at the first pump that finds the old receiver inactive and the new one active.
bool NetworkManager::switchConnection(const std::string& host, int port, int warpIdHigh, int warpIdLow)
{
    return connect(host, port, std::make_unique<NetworkListenerForZonein>(*this, warpIdHigh, warpIdLow));
}

bool NetworkManager::close()
{
    tavol::Connection* pPrimary = closablePrimaryConnection();
    const bool pending = m_secondarySession.pContract != nullptr;
    // A primary that is already closing counts as nothing to close, so a repeated call does not
    // raise m_disconnected again.
    if (!pPrimary && !pending) {
        return true;
    }
    cancelAnswerWaits();
    // A zone connection still being made would open after the close, zone in and take the primary's
    // place beside the next login: it is given up with the rest.
    giveUpSecondary();
    if (pPrimary) {
        closePrimary(*pPrimary);
    } else {
        // No primary needs closing, but the record and the flag must still be reset, or the next
        // update would tell the given-up connection as a loss.
        closedByTheClient();
    }
    return true;
}

// Called while the secondary connection is opening, so unlike close it must leave the secondary
// slot alone: that is the session about to take over.
void NetworkManager::replacePrimarySession()
{
    if (tavol::Connection* pConnection = closablePrimaryConnection()) {
        closePrimary(*pConnection);
    }
}

tavol::Connection* NetworkManager::closablePrimaryConnection() const
{
    tavol::Connection* pConnection =
        m_primarySession.pContract ? m_primarySession.pContract->getConnection() : nullptr;
    return pConnection && !pConnection->isClosing() ? pConnection : nullptr;
}

void NetworkManager::closePrimary(tavol::Connection& connection)
{
    connection.close();
    closedByTheClient();
}

// The listeners of m_disconnected run first and still find the login record and the kept messages.
// Resetting the record and the flag afterwards makes wouldTellLoss false, which keeps the next
// update quiet.
void NetworkManager::closedByTheClient()
{
    m_disconnected();
    clearLoginRecord();
    m_idle = true;
    releaseKeptMessages();
}

void NetworkManager::giveUpSecondary()
{
    if (tavol::Connection* pConnection =
            m_secondarySession.pContract ? m_secondarySession.pContract->getConnection() : nullptr) {
        pConnection->close();
    }
    // Emptying the slot is what stops a connection that has not opened yet: its Opened event no
    // longer finds the contract in a slot, and the connection is closed there.
    m_secondarySession = Session();
}

// Pumps once and then settles the slots. True means that a session is active or still being made;
// false means that none is left, which update may tell as a loss.
bool NetworkManager::monitorSessions()
{
    if (!m_pEngine) {
        return false;
    }
    // Run on both sides of the engine's update: first the events posted since the last pump, then
    // those posted meanwhile, so they need not wait a frame.
    runConnectionEvents();
    m_pEngine->update(kPumpPeriodMilliseconds);
    runConnectionEvents();

    // An active primary keeps its slot even when the secondary is active too.
    if (m_primarySession.pContract && m_primarySession.pContract->getReceiver().isActive()) {
        return true;
    }
    if (m_primarySession.pContract && !m_secondarySession.pContract && m_primarySession.pConnection) {
        // The network thread reads what the server sent before it finds the loss, but it may have read
        // it after the pump above: it is read now, before the session is given up, so that a warp to
        // another server sent right before the old server closed still switches.
        readReceived(*m_primarySession.pConnection);
    }
    // Both slots are tested anew, because the messages just read may have changed them. If a warp
    // among them filled the secondary, the ended primary stays in its slot until the successor is
    // active.
    if (m_primarySession.pContract) {
        // Repeated on each pump while the ended primary waits for its successor; subReference
        // ignores a contract it no longer holds.
        subReference(m_primarySession.pContract);
        if (!m_secondarySession.pContract) {
            m_primarySession = Session();
            return false;
        }
    }
    if (m_secondarySession.pContract) {
        if (m_secondarySession.pContract->getReceiver().isActive()) {
            m_primarySession = std::move(m_secondarySession);
            // Moving a Session only copies its raw contract pointer. Without this reset the slot
            // would still look pending, and connect would refuse other addresses.
            m_secondarySession = Session();
        }
        return true;
    }
    return false;
}

void NetworkManager::readReceived(tavol::Connection& connection)
{
    const auto pService = m_pEngine->search<tavol::NetworkService>(kNetworkServiceTaskId);
    if (!pService.isNull()) {
        pService->dischargeMessage(tavol::SmartPtr<tavol::Task>(&connection));
    }
}

GmClContract* NetworkManager::getPrimarySession() const
{
    GmClContract* pContract = m_primarySession.pContract;
    if (!m_initialized || !pContract || !pContract->getReceiver().isActive()) {
        return nullptr;
    }
    return pContract;
}

void NetworkManager::setLastLoginInfo(const std::string& accountToken, const std::string& sessionToken)
{
    m_lastLoginInfo.accountToken = accountToken;
    m_lastLoginInfo.sessionToken = sessionToken;
}

// A contract already in the map keeps its first connection, since emplace does not overwrite.
void NetworkManager::addReference(GmClContract* pContract, tavol::Connection* pConnection)
{
    std::lock_guard<std::mutex> lock(m_referenceMutex);
    m_references.emplace(pContract, tavol::SmartPtr<tavol::Connection>(pConnection));
}

void NetworkManager::subReference(GmClContract* pContract)
{
    // Must stand before the lock: locals are destroyed in reverse order, so the mutex is freed
    // first and the connection released after it. The other way round, a release that reached one
    // of the reference methods would lock the same mutex twice.
    tavol::SmartPtr<tavol::Connection> pDropped;
    std::lock_guard<std::mutex> lock(m_referenceMutex);
    const auto found = m_references.find(pContract);
    if (found != m_references.end()) {
        // Released after the lock: the connection may be the last owner of the contract.
        pDropped = std::move(found->second);
        m_references.erase(found);
    }
}

bool NetworkManager::hasReference(GmClContract* pContract) const
{
    std::lock_guard<std::mutex> lock(m_referenceMutex);
    return m_references.count(pContract) != 0;
}

void NetworkManager::forgetSession(GmClContract* pContract)
{
    if (m_primarySession.pContract == pContract) {
        m_primarySession = Session();
    } else if (m_secondarySession.pContract == pContract) {
        m_secondarySession = Session();
    }
}

// Empty slots hold null, so without the first test a null contract would count as held.
bool NetworkManager::holdsSession(const GmClContract* pContract) const
{
    return pContract &&
           (pContract == m_primarySession.pContract || pContract == m_secondarySession.pContract);
}

bool NetworkManager::ownsSession(const GmClContract* pContract) const
{
    return holdsSession(pContract) && wouldTellLoss();
}

void NetworkManager::disconnectedFromServer()
{
    log::push(log::Network, log::Information, "Network Alert Info : Disconnected from server -------------");
    cancelAnswerWaits();
    m_disconnected();
    LoginPort& login = FeaturePorts::get<LoginPort>();
    if (login.isLoginExecuting()) {
        login.forceStopLogin();
    }
    // In a started game, losses in a row go like this: count 0 starts a relogin and becomes 1,
    // count 1 starts another and becomes 2, and count 2 leads to the exit and returns to 0.
    if (login.isStartedGame() && m_reloginCount < kMaxRelogins) {
        login.startRelogin();
        ++m_reloginCount;
    } else {
        login.startExit();
        m_reloginCount = 0;
    }
    // Reset after the login flow was told, so startRelogin and startExit can still read the last
    // tokens. Without the reset, each later update without a session would tell the same loss
    // again.
    clearLoginRecord();
    m_idle = true;
    releaseKeptMessages();
}

void NetworkManager::awaitAccountLoginAnswer()
{
    if (!isLoginWaiting()) {
        return;
    }
    // A first login and a relogin have separate waits that differ in their log text.
    // accountLoginAnswered ends both along with the reauthentication's, so it need not know which
    // one was running.
    rpc::AwaitedAnswer& answer = m_reloginCount > 0 ? m_reloginAnswer : m_accountLoginAnswer;
    answer.sent([this] { dropSessionsAsLost(); });
}

// The locked server's redirect answers the account login; from now on the reauthentication is awaited,
// through the connecting and on the new connection.
void NetworkManager::awaitReauthAnswer()
{
    m_accountLoginAnswer.cancel();
    m_reloginAnswer.cancel();
    if (isLoginWaiting()) {
        m_reauthAnswer.sent([this] { dropSessionsAsLost(); });
    }
}

bool NetworkManager::isLoginWaiting() const
{
    return m_reloginCount > 0 || FeaturePorts::get<LoginPort>().isLoginExecuting();
}

void NetworkManager::accountLoginAnswered()
{
    m_accountLoginAnswer.answered();
    m_reloginAnswer.answered();
    m_reauthAnswer.answered();
}

void NetworkManager::awaitCharacterCreationAnswer()
{
    m_characterCreationAnswer.sent([this] { dropSessionsAsLost(); });
}

void NetworkManager::characterCreationAnswered()
{
    m_characterCreationAnswer.answered();
}

void NetworkManager::arrivedInTheGame()
{
    m_warpWay.arrived();
    if (!FeaturePorts::get<LoginPort>().isLoginExecuting()) {
        m_reloginCount = 0;
    }
}

void NetworkManager::resetReloginCount()
{
    m_reloginCount = 0;
}

void NetworkManager::dropSessionsAsLost()
{
    if (tavol::Connection* pConnection =
            m_primarySession.pContract ? m_primarySession.pContract->getConnection() : nullptr) {
        pConnection->close();
    }
    // While a connection is pending the loss would stay untold: the secondary is given up with the rest.
    giveUpSecondary();
}

// A wait that runs out drops whatever sessions exist then. One left over from an ended session
// could therefore hit the connection of the next login.
void NetworkManager::cancelAnswerWaits()
{
    m_accountLoginAnswer.cancel();
    m_reloginAnswer.cancel();
    m_reauthAnswer.cancel();
    m_characterCreationAnswer.cancel();
    m_warpWay.cancel();
}

// Null is ignored. Messages stay until the session's end: closedByTheClient and
// disconnectedFromServer release them, and the destructor releases what is left.
void NetworkManager::keepMessage(NetworkObject* pMessage)
{
    if (pMessage) {
        m_keptMessages.emplace_back(pMessage);
    }
}

void NetworkManager::postConnectionEvent(ConnectionEventKind kind, NetworkListener* pListener,
                                         tavol::Connection* pConnection)
{
    std::lock_guard<std::mutex> lock(m_connectionEventMutex);
    // The event holds its own reference to the connection, which took over the listener in
    // connect, so both can still be used when the main thread gets to it.
    m_connectionEvents.push_back(
        ConnectionEvent{kind, pListener, tavol::SmartPtr<tavol::Connection>(pConnection)});
}

void NetworkManager::runConnectionEvents()
{
    std::vector<ConnectionEvent> events;
    {
        // Only the swap is done under the lock. The handlers run without it, so they and the
        // network thread may post meanwhile; such events wait for the next call.
        std::lock_guard<std::mutex> lock(m_connectionEventMutex);
        events.swap(m_connectionEvents);
    }
    for (ConnectionEvent& event : events) {
        switch (event.kind) {
        case ConnectionEventKind::Opened:
            if (!holdsSession(event.pListener->getContract())) {
                // Given up while it was being made: it sends no first request.
                event.pConnection->close();
                break;
            }
            event.pListener->handleOpened(*event.pConnection);
            break;
        // What the connection received before its end is read before its session is given up, even
        // when the main loop comes to it only after the core library has dropped the ended task.
        case ConnectionEventKind::Closed:
            readReceived(*event.pConnection);
            event.pListener->handleClosed();
            break;
        case ConnectionEventKind::Terminated:
            readReceived(*event.pConnection);
            event.pListener->handleTerminated();
            break;
        case ConnectionEventKind::Failed:
            event.pListener->handleException();
            break;
        }
    }
}

void NetworkManager::clearLoginRecord()
{
    m_lastLoginInfo.accountToken.clear();
    m_lastLoginInfo.sessionToken.clear();
}

void NetworkManager::releaseKeptMessages()
{
    // Swapped out first: a message's release may reach the manager again.
    std::vector<engine::RefPtr<NetworkObject>> kept;
    // The messages are released when kept goes out of scope. A nested call finds the member list
    // empty, and a message kept meanwhile lands in the new list and survives.
    kept.swap(m_keptMessages);
}

} // namespace jqv
