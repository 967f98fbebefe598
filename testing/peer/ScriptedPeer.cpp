/*
 * Runs a small TCP server on the loopback interface from one background thread, which owns the
 * sockets, buffers and packet numbers. Calls that script its behaviour post commands, and the
 * thread runs them between polls. Received bytes collect in m_inbound, are cut into frames,
 * recorded and passed to handlers; replies come back as commands, are framed into m_outbound and
 * written on a later step of the loop. The records and the command queue are shared under m_mutex,
 * and m_changed wakes the waiting test when something is recorded or the connection changes.
 */
#include "testing/peer/ScriptedPeer.h"

#include "testing/peer/GameProcedureReader.h"
#include "testing/peer/GameProcedureWriter.h"

#include <rapidjson/document.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace testkit {

namespace {

// Posting a command or asking for a stop does not wake poll, so this timeout limits how long an
// idle loop leaves them waiting.
const int POLL_MILLISECONDS = 5;

// Keeps the low 32 bits of a millisecond count, so the value wraps about every 49.7 days.
uint32_t nowLow32()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

} // namespace

ScriptedPeer::ScriptedPeer() : ScriptedPeer(Options())
{
}

// The socket is already listening when the constructor returns, so a client can connect at once.
// The thread starts last because run() uses the descriptor set up here.
ScriptedPeer::ScriptedPeer(const Options& options) : m_options(options)
{
    m_listenDescriptor = ::socket(AF_INET, SOCK_STREAM, 0);
    if (m_listenDescriptor < 0) {
        throw std::runtime_error("peer socket failed");
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    // getsockname must follow bind: it replaces port 0 with the one the kernel chose. A
    // constructor that throws gets no destructor call, so the descriptor is closed by hand on
    // failure.
    if (::bind(m_listenDescriptor, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(m_listenDescriptor, 8) != 0 ||
        ::getsockname(m_listenDescriptor, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(m_listenDescriptor);
        throw std::runtime_error("peer listen failed");
    }
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { run(); });
}

ScriptedPeer::~ScriptedPeer()
{
    {
        // The lock has to be released before the join, since run() takes it to read the flag.
        // Commands still queued when the loop sees the flag are not run. Once the thread has
        // ended, its client state can be touched from here.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_thread.join();
    dropClient();
    ::close(m_listenDescriptor);
}

void ScriptedPeer::setHandler(uint32_t contractId, Handler handler)
{
    // Stored directly rather than posted; handleFrame copies the map for each frame, so a new
    // handler applies from the next frame handled.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_handlers[contractId] = std::move(handler);
}

void ScriptedPeer::setSilent(bool silent)
{
    // Silence affects what is queued afterwards. Bytes already in m_outbound still go out, and
    // incoming frames are still recorded.
    post([this, silent] { m_silent = silent; });
}

void ScriptedPeer::closeClient()
{
    // Commands run in posting order, so sends requested before this call are already in m_outbound
    // when it is flushed.
    post([this] {
        writeAllPending();
        dropClient();
    });
}

void ScriptedPeer::sendUnits(const std::vector<PeerUnit>& units, bool compress)
{
    // Captured by value because the command runs after the caller's arguments may be gone.
    post([this, units, compress] { queueFrame(units, compress); });
}

void ScriptedPeer::sendSystemProcedure(const std::string& json)
{
    sendUnits({PeerUnit{PeerWire::SYSTEM_CONTRACT_ID, PeerWire::encodeSystemProcedure(json)}});
}

void ScriptedPeer::sendRaw(const std::string& bytes)
{
    // Goes into the stream without a frame or a packet number, so the numbering of later frames is
    // unaffected.
    post([this, bytes] {
        if (!m_silent) {
            m_outbound += bytes;
        }
    });
}

void ScriptedPeer::sendGameProcedure(const std::string& procedure)
{
    sendUnits({PeerUnit{GameProcedureWriter::GMCL_CONTRACT_ID, procedure}});
}

void ScriptedPeer::repeatNextPacketNumber()
{
    post([this] { m_repeatPacketNumber = true; });
}

std::vector<PeerFrame> ScriptedPeer::receivedFrames() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_frames;
}

std::vector<std::string> ScriptedPeer::receivedSystemProcedures() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_systemProcedures;
}

std::vector<std::string> ScriptedPeer::receivedGameProcedures() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_gameProcedures;
}

std::vector<std::string> ScriptedPeer::receivedGameProcedures(uint32_t procedureId) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> found;
    for (const std::string& procedure : m_gameProcedures) {
        // The size test comes first because the reader's constructor throws on a payload too short
        // for an id.
        if (procedure.size() >= sizeof(procedureId) &&
            GameProcedureReader(procedure).procedureId() == procedureId) {
            found.push_back(procedure);
        }
    }
    return found;
}

bool ScriptedPeer::waitForGameProcedures(size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The predicate is checked under the lock before sleeping, so a count already reached returns
    // at once; a timeout returns false.
    return m_changed.wait_for(lock, timeout, [&] { return m_gameProcedures.size() >= count; });
}

int ScriptedPeer::acceptedCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_accepted;
}

// Counts connections since construction, including ones that have ended; forgetReceived does not
// reset it.
bool ScriptedPeer::waitForAccepted(int count, std::chrono::milliseconds timeout) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, timeout, [&] { return m_accepted >= count; });
}

bool ScriptedPeer::waitForSystemProcedure(const std::string& name, int count,
                                          std::chrono::milliseconds timeout) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, timeout, [&] { return countProcedure(name) >= count; });
}

bool ScriptedPeer::waitForClientGone(std::chrono::milliseconds timeout) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Requiring an accepted client keeps the wait from succeeding before anyone has connected.
    return m_changed.wait_for(lock, timeout, [&] { return m_accepted > 0 && !m_clientConnected; });
}

bool ScriptedPeer::waitForFrames(size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, timeout, [&] { return m_frames.size() >= count; });
}

void ScriptedPeer::forgetReceived()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_frames.clear();
    m_systemProcedures.clear();
    m_gameProcedures.clear();
}

std::string ScriptedPeer::procedureName(const std::string& json)
{
    rapidjson::Document document;
    document.Parse(json.c_str(), json.size());
    // FindMember needs an object, so broken JSON and other top-level values are turned away first.
    if (document.HasParseError() || !document.IsObject()) {
        return "";
    }
    const auto member = document.FindMember("procedure");
    if (member == document.MemberEnd() || !member->value.IsString()) {
        return "";
    }
    return member->value.GetString();
}

// Takes no lock itself: the caller must hold m_mutex, as wait_for does while it evaluates its
// predicate.
int ScriptedPeer::countProcedure(const std::string& name) const
{
    int count = 0;
    for (const std::string& json : m_systemProcedures) {
        if (procedureName(json) == name) {
            ++count;
        }
    }
    return count;
}

// m_mutex is not recursive, so this must not be called with it held. Handlers run without the lock
// and can therefore post.
void ScriptedPeer::post(std::function<void()> command)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_commands.push_back(std::move(command));
}

void ScriptedPeer::run()
{
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stopping) {
                return;
            }
        }
        // Commands come before the write so that frames they queue can leave in the same pass
        // instead of after the next poll.
        runCommands();
        writePending();
        pollfd descriptors[2] = {{m_listenDescriptor, POLLIN, 0}, {m_clientDescriptor, POLLIN, 0}};
        const int count = m_clientDescriptor >= 0 ? 2 : 1;
        if (::poll(descriptors, count, POLL_MILLISECONDS) <= 0) {
            continue;
        }
        if (descriptors[0].revents & POLLIN) {
            acceptClient();
        }
        // acceptClient may just have replaced the client these events were reported for. The new
        // socket is non-blocking, so a read that finds nothing there simply returns. Hang-ups and
        // errors also go to readClient, where recv tells them apart.
        if (count == 2 && (descriptors[1].revents & (POLLIN | POLLHUP | POLLERR))) {
            readClient();
        }
    }
}

void ScriptedPeer::runCommands()
{
    std::deque<std::function<void()>> commands;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Swapping the queue out lets commands run unlocked, which they need because dropClient
        // takes m_mutex. What is posted meanwhile waits for the next pass.
        commands.swap(m_commands);
    }
    for (auto& command : commands) {
        command();
    }
}

void ScriptedPeer::acceptClient()
{
    const int descriptor = ::accept(m_listenDescriptor, nullptr, nullptr);
    if (descriptor < 0) {
        return;
    }
    // A newcomer displaces the current client, which keeps the peer to one connection at a time.
    dropClient();
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) | O_NONBLOCK);
    m_clientDescriptor = descriptor;
    // Each connection starts with empty buffers and its first frame numbered 1. Output queued
    // before it connected is discarded, while silence and a pending repeat request carry over.
    m_inbound.clear();
    m_outbound.clear();
    m_lastPacketNumber = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_accepted;
        m_clientConnected = true;
    }
    m_changed.notify_all();
    // Posted like a test's own send, so it is framed in a later pass, after commands already
    // waiting.
    if (m_options.sendPreparation) {
        sendSystemProcedure("{\"args\":{},\"procedure\":\"completePreparation\"}");
    }
}

void ScriptedPeer::dropClient()
{
    // Makes repeated calls harmless: several paths can drop the same client, and the descriptor
    // must be closed once.
    if (m_clientDescriptor < 0) {
        return;
    }
    ::close(m_clientDescriptor);
    m_clientDescriptor = -1;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_clientConnected = false;
    }
    m_changed.notify_all();
}

void ScriptedPeer::readClient()
{
    char chunk[65536];
    const ssize_t received = ::recv(m_clientDescriptor, chunk, sizeof(chunk), 0);
    // Zero means that the client closed its side. EAGAIN and EINTR leave the connection open for a
    // later poll.
    if (received == 0 || (received < 0 && errno != EAGAIN && errno != EINTR)) {
        dropClient();
        return;
    }
    if (received < 0) {
        return;
    }
    m_inbound.append(chunk, static_cast<size_t>(received));
    // One read may bring several frames or part of one; the incomplete rest stays in m_inbound.
    // Frames ahead of a bad one have already been handled, and an exception from a handler ends
    // the connection too.
    try {
        while (auto frame = PeerWire::takeFrame(m_inbound)) {
            handleFrame(*frame);
        }
    } catch (const std::exception&) {
        // A stream the peer cannot read is the client's fault: hang up, as a server would.
        dropClient();
    }
}

void ScriptedPeer::handleFrame(const PeerFrame& frame)
{
    // Handlers run from a copy, without the lock, so they can call the peer's sends, reads and
    // setHandler.
    std::map<uint32_t, Handler> handlers;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_frames.push_back(frame);
        for (const PeerUnit& unit : frame.units) {
            if (unit.contractId == PeerWire::SYSTEM_CONTRACT_ID) {
                // Throws on a System unit cut short: the frame is already recorded by then, but
                // none of its handlers has run.
                m_systemProcedures.push_back(PeerWire::systemProcedureText(unit.payload));
            } else if (unit.contractId == GameProcedureWriter::GMCL_CONTRACT_ID) {
                m_gameProcedures.push_back(unit.payload);
            }
        }
        handlers = m_handlers;
    }
    // Waiters are woken before the handlers run, so a finished wait does not mean that the reply
    // has been sent.
    m_changed.notify_all();
    for (const PeerUnit& unit : frame.units) {
        const auto handler = handlers.find(unit.contractId);
        // A handler set for the System contract takes the place of the built-in ping answer.
        if (handler != handlers.end()) {
            handler->second(*this, unit);
        } else if (unit.contractId == PeerWire::SYSTEM_CONTRACT_ID) {
            answerSystem(unit);
        }
    }
}

void ScriptedPeer::answerSystem(const PeerUnit& unit)
{
    const std::string json = PeerWire::systemProcedureText(unit.payload);
    if (!m_options.answerPings || procedureName(json) != "ping") {
        return;
    }
    rapidjson::Document document;
    // The text needs no second error check, since procedureName has already parsed it as an
    // object.
    document.Parse(json.c_str(), json.size());
    const auto args = document.FindMember("args");
    if (args == document.MemberEnd() || !args->value.IsObject()) {
        return;
    }
    const auto time = args->value.FindMember("time");
    if (time == args->value.MemberEnd() || !time->value.IsNumber()) {
        return;
    }
    // Read as a double because the time may be written with a fraction: 5000.000000000000 is
    // answered as 5000.
    const uint32_t clientTime = static_cast<uint32_t>(time->value.GetDouble());
    sendSystemProcedure("{\"args\":{\"clientTime\":" + std::to_string(clientTime) + ",\"serverTime\":" +
                        std::to_string(nowLow32()) + "},\"procedure\":\"ping_Response\"}");
}

void ScriptedPeer::queueFrame(const std::vector<PeerUnit>& units, bool compress)
{
    if (m_silent) {
        return;
    }
    // A repeat reuses the last number once: after frame 2 the next is 2 again, and the one after
    // that 3. While silent the function has already returned, so the request stays pending.
    if (!m_repeatPacketNumber) {
        ++m_lastPacketNumber;
    }
    m_repeatPacketNumber = false;
    m_outbound += PeerWire::encodeFrame(m_lastPacketNumber, units, compress);
}

void ScriptedPeer::writePending()
{
    if (m_clientDescriptor < 0 || m_outbound.empty()) {
        return;
    }
    // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE that
    // would end the test process. A partial write removes just what was sent.
    const ssize_t sent = ::send(m_clientDescriptor, m_outbound.data(), m_outbound.size(), MSG_NOSIGNAL);
    if (sent > 0) {
        m_outbound.erase(0, static_cast<size_t>(sent));
    } else if (sent < 0 && errno != EAGAIN && errno != EINTR) {
        dropClient();
    }
}

// A client that reads nothing for a while leaves the rest unwritten.
void ScriptedPeer::writeAllPending()
{
    while (m_clientDescriptor >= 0 && !m_outbound.empty()) {
        // A shrinking buffer means progress, so the loop tries again at once; it waits for room
        // only when nothing could be written.
        const std::size_t before = m_outbound.size();
        writePending();
        if (m_clientDescriptor < 0 || m_outbound.size() < before) {
            continue;
        }
        pollfd writable = {m_clientDescriptor, POLLOUT, 0};
        if (::poll(&writable, 1, POLL_MILLISECONDS) <= 0) {
            return;
        }
    }
}

} // namespace testkit
