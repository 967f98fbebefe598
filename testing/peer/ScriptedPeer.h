#pragma once

#include "testing/peer/PeerWire.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testkit {

// A stand-in for the game server on 127.0.0.1 (port 0): it accepts one client at a time, speaks
// the framed transport, sends completePreparation, answers ping with ping_Response and records
// what it receives. Tests script its faults: silence, closing, a repeated packet number, garbage,
// compressed batches. Handlers per contract id let later protocols be spoken through it.
class ScriptedPeer {
public:
    struct Options {
        bool sendPreparation = true;
        bool answerPings = true;
    };

    // Runs on the peer's thread for every unit of the contract; it may call the send operations.
    using Handler = std::function<void(ScriptedPeer& peer, const PeerUnit& unit)>;

    ScriptedPeer();
    explicit ScriptedPeer(const Options& options);
    ~ScriptedPeer();

    ScriptedPeer(const ScriptedPeer&) = delete;
    ScriptedPeer& operator=(const ScriptedPeer&) = delete;

    uint16_t port() const { return m_port; }

    void setHandler(uint32_t contractId, Handler handler);

    // Scripted behaviour; each takes effect on the peer's thread soon after the call.
    void setSilent(bool silent);
    // Writes what is queued for the client, then hangs up, as a server that closes behind its last
    // message does.
    void closeClient();
    void sendUnits(const std::vector<PeerUnit>& units, bool compress = false);
    void sendSystemProcedure(const std::string& json);
    void sendRaw(const std::string& bytes);
    // One unit of the game protocol's contract, as GameProcedureWriter builds it.
    void sendGameProcedure(const std::string& procedure);
    void repeatNextPacketNumber();

    // What the peer saw. The waits poll nothing: they sleep on a condition with the deadline.
    std::vector<PeerFrame> receivedFrames() const;
    std::vector<std::string> receivedSystemProcedures() const;
    // The payloads of the units of the game protocol's contract, in arrival order.
    std::vector<std::string> receivedGameProcedures() const;
    // Those of one procedure id, in arrival order; a payload too short to hold an id matches none.
    std::vector<std::string> receivedGameProcedures(uint32_t procedureId) const;
    bool waitForGameProcedures(size_t count, std::chrono::milliseconds timeout) const;
    int acceptedCount() const;
    bool waitForAccepted(int count, std::chrono::milliseconds timeout) const;
    bool waitForSystemProcedure(const std::string& name, int count, std::chrono::milliseconds timeout) const;
    bool waitForClientGone(std::chrono::milliseconds timeout) const;
    bool waitForFrames(size_t count, std::chrono::milliseconds timeout) const;
    // Drops the record of what the peer saw, so that a run of many inputs keeps none of it; the
    // reads and waits above then count from here.
    void forgetReceived();

    // The "procedure" member of a System JSON text, or "" when there is none.
    static std::string procedureName(const std::string& json);

private:
    void run();
    void acceptClient();
    void readClient();
    void dropClient();
    void runCommands();
    void writePending();
    void writeAllPending();
    void handleFrame(const PeerFrame& frame);
    void answerSystem(const PeerUnit& unit);
    void queueFrame(const std::vector<PeerUnit>& units, bool compress);
    void post(std::function<void()> command);
    int countProcedure(const std::string& name) const;

    Options m_options;
    int m_listenDescriptor = -1;
    int m_clientDescriptor = -1;
    uint16_t m_port = 0;
    bool m_stopping = false;

    // Peer-thread state.
    std::string m_inbound;
    std::string m_outbound;
    uint32_t m_lastPacketNumber = 0;
    bool m_repeatPacketNumber = false;
    bool m_silent = false;

    // Guards the script state below; m_changed waits on it.
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::deque<std::function<void()>> m_commands;
    std::map<uint32_t, Handler> m_handlers;
    std::vector<PeerFrame> m_frames;
    std::vector<std::string> m_systemProcedures;
    std::vector<std::string> m_gameProcedures;
    int m_accepted = 0;
    bool m_clientConnected = false;

    std::thread m_thread;
};

} // namespace testkit
