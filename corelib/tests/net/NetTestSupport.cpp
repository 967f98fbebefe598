/*
 * Builds the configurations, message units and buffers that the network tests feed in, and turns
 * results back into plain strings for comparison. Settings pass through makeConfig into properties
 * and then into the engine's resource manager, while payload bytes go in through appendBytes and
 * come out through usedBytes. The recording channel owner keeps what it is given, so a test can
 * inspect it after the call.
 */
#include "NetTestSupport.h"

#include "corelib/property/GeneralProperty.h"
#include "corelib/resource/ResourceManager.h"

#include <cstring>
#include <limits>

namespace nettest {

ConfigValues quickValues()
{
    ConfigValues values;
    values.pingInterval = 100;
    values.connectTimeout = 5000;
    values.allowedNoCommunicationTime = 5000;
    return values;
}

tavol::SmartPtr<tavol::Config> makeConfig(const ConfigValues& values)
{
    tavol::SmartPtr<tavol::Config> config = new tavol::Config();
    // Covers the nine unsigned settings; the bool setting further down needs a property of its own
    // type.
    const auto add = [&](const char* name, unsigned int value) {
        config->addProperty(
            tavol::StringSymbol(name),
            new tavol::GeneralProperty<unsigned int>(value, 0, std::numeric_limits<unsigned int>::max(), 1));
    };
    add("PingInterval", values.pingInterval);
    add("ConnectTimeout", values.connectTimeout);
    add("AllowedNoCommunicationTime", values.allowedNoCommunicationTime);
    add("SendWorkBufferSize", values.sendWorkBufferSize);
    add("SendBufferSize", values.sendBufferSize);
    add("RecvBufferSize", values.recvBufferSize);
    add("SendWindowSize", values.sendWindowSize);
    add("RecvWindowSize", values.recvWindowSize);
    add("MinimumSizeOfTransmission", values.minimumSizeOfTransmission);
    config->addProperty(tavol::StringSymbol("AllowedReuseAddress"),
                        new tavol::GeneralProperty<bool>(true, 1));
    return config;
}

void registerDefaultConfig(const ConfigValues& values)
{
    auto resources =
        tavol::Engine::get().search<tavol::ResourceManager>(tavol::Engine::TASK_ID_RESOURCE_MANAGER);
    // The earlier entry is taken out first, so the new values replace it under the same name.
    resources->removeResource(tavol::StringSymbol("DefaultConfig"));
    resources->addResource(tavol::StringSymbol("DefaultConfig"),
                           tavol::SmartPtr<tavol::Resource>(makeConfig(values)));
}

tavol::TransactionData makeUnit(unsigned int contractId, const std::string& payload)
{
    // Sized to the payload exactly, which is the room appendBytes needs to fill it from an empty
    // start.
    tavol::TransactionData unit(static_cast<unsigned int>(payload.size()));
    appendBytes(unit.getPayload(), payload);
    unit.getHeader().setValue<unsigned int>(tavol::StringSymbol("ContractId"), contractId);
    return unit;
}

std::string payloadOf(const tavol::TransactionData& unit)
{
    return usedBytes(unit.getPayload());
}

unsigned int contractIdOf(const tavol::TransactionData& unit)
{
    return unit.getHeader().getValue<unsigned int>(tavol::StringSymbol("ContractId"));
}

std::string usedBytes(const tavol::Buffer& buffer)
{
    // The length comes from the used size, so zero bytes inside the data are kept and unused
    // storage behind it is left out.
    return std::string(reinterpret_cast<const char*>(buffer.getStorage().data()), buffer.getUsedSize());
}

// Writes behind the bytes already in use and then moves the used size. With 3 bytes used, adding 4
// fills offsets 3 to 6 and leaves 7 used. The storage is not grown here, so the caller must have
// made the buffer large enough.
void appendBytes(tavol::Buffer& buffer, const std::string& bytes)
{
    const unsigned int used = buffer.getUsedSize();
    std::memcpy(buffer.getStorage().data() + used, bytes.data(), bytes.size());
    buffer.setUsedSize(used + static_cast<unsigned int>(bytes.size()));
}

tavol::Buffer bufferOf(const std::string& bytes)
{
    tavol::Buffer buffer(static_cast<unsigned int>(bytes.size()));
    appendBytes(buffer, bytes);
    return buffer;
}

std::string lengthPrefixed(const std::string& text)
{
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i) {
        // Lowest byte first, counting the text without the prefix: a text of 300 characters
        // (0x12c) starts with 2c 01 00 00.
        bytes[i] = static_cast<char>((text.size() >> (8 * i)) & 0xff);
    }
    return bytes + text;
}

bool RecordingChannelOwner::postMessage(const tavol::SmartPtr<tavol::Message>& message)
{
    posted.push_back(tavol::dynamicCast<tavol::NetworkDataMessage>(message));
    return true;
}

bool RecordingChannelOwner::dispatchSendDataMessage(tavol::TransactionData* unit)
{
    // Stored by value, so the caller's pointer is not kept; it must not be null.
    dispatched.push_back(*unit);
    return true;
}

tavol::Contract* RecordingChannelOwner::searchContract(unsigned int contractId)
{
    const auto found = contracts.find(contractId);
    // An id the test did not put in the map gives null. The map holds plain pointers, so the test
    // keeps the contracts alive.
    return found != contracts.end() ? found->second : nullptr;
}

} // namespace nettest
