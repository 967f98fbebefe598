#pragma once

#include "corelib/buffer/TransactionData.h"
#include "corelib/net/Contract.h"
#include "corelib/net/IChannelOwner.h"
#include "corelib/net/NetworkDataMessage.h"
#include "corelib/property/Config.h"
#include "corelib/task/Engine.h"
#include "corelib/tests/support/EngineFixture.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace nettest {

struct ConfigValues {
    unsigned int pingInterval = 1000;
    unsigned int connectTimeout = 10000;
    unsigned int allowedNoCommunicationTime = 20000;
    unsigned int sendWorkBufferSize = 0;
    unsigned int sendBufferSize = 1048576;
    unsigned int recvBufferSize = 1048576;
    unsigned int sendWindowSize = 32768;
    unsigned int recvWindowSize = 65536;
    unsigned int minimumSizeOfTransmission = 1024;
};

// Pings every 100 ms and allows 5 s for connecting and for silence, so loopback tests end quickly.
ConfigValues quickValues();
tavol::SmartPtr<tavol::Config> makeConfig(const ConfigValues& values);
// Registers the values as "DefaultConfig" in the engine's resource manager.
void registerDefaultConfig(const ConfigValues& values);

tavol::TransactionData makeUnit(unsigned int contractId, const std::string& payload);
std::string payloadOf(const tavol::TransactionData& unit);
unsigned int contractIdOf(const tavol::TransactionData& unit);
std::string usedBytes(const tavol::Buffer& buffer);
void appendBytes(tavol::Buffer& buffer, const std::string& bytes);
// A buffer holding exactly the bytes.
tavol::Buffer bufferOf(const std::string& bytes);
// The text after its 32-bit little-endian length, as the JSON procedure forms carry it.
std::string lengthPrefixed(const std::string& text);

// Stands in for the connection that owns a channel: records what the stages post.
class RecordingChannelOwner : public tavol::IChannelOwner {
public:
    int getChannelOwnerId() const override { return 101; }
    tavol::SmartPtr<tavol::Config> findConfig() const override { return config; }
    unsigned long long getCurrentTime() const override { return now; }
    bool postMessage(const tavol::SmartPtr<tavol::Message>& message) override;
    bool dispatchSendDataMessage(tavol::TransactionData* unit) override;
    tavol::Contract* searchContract(unsigned int contractId) override;

    std::vector<tavol::SmartPtr<tavol::NetworkDataMessage>> posted;
    std::vector<tavol::TransactionData> dispatched;
    std::map<unsigned int, tavol::Contract*> contracts;
    tavol::SmartPtr<tavol::Config> config;
    unsigned long long now = 0;
};

// A contract that keeps the payloads it receives.
class RecordingContract : public tavol::Contract {
public:
    explicit RecordingContract(unsigned int id) : tavol::Contract(id) {}
    void receiveSendDataMessage(tavol::TransactionData& unit) override
    {
        received.push_back(payloadOf(unit));
    }

    std::vector<std::string> received;
};

} // namespace nettest
