// The transport's send and receive stages against raw snappy plus one copy of the same batches,
// and a request/answer round trip through the whole client stack against a raw TCP echo.
#include "corelib/buffer/TransactionData.h"
#include "corelib/logging/LoggingService.h"
#include "corelib/net/ChannelFactory.h"
#include "corelib/net/Client.h"
#include "corelib/net/IChannelOwner.h"
#include "corelib/net/NetworkDataMessage.h"
#include "corelib/net/NetworkService.h"
#include "corelib/net/TCPSocket.h"
#include "corelib/net/Transporter.h"
#include "corelib/property/Config.h"
#include "corelib/property/GeneralProperty.h"
#include "corelib/resource/ResourceManager.h"
#include "corelib/task/Engine.h"
#include "testing/peer/PeerWire.h"
#include "testing/peer/ScriptedPeer.h"

#include <benchmark/benchmark.h>
#include <snappy.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <limits>
#include <random>
#include <thread>

namespace {

// Measures the client transport at two levels, each beside a bare baseline. The stage benchmarks
// drive a Transporter without a socket: sending pushes messages and empties the send buffer by
// hand, receiving copies ready-made frames into the receive buffer and calls receive(). Their
// baselines run snappy and memcpy over batches cut by the same size rule. The round trips send one
// request at a time and wait for its answer, once through engine, service and client to a scripted
// peer and once over plain sockets.
const unsigned int kGameContract = 0x31318435;
const unsigned int kBufferSize = 4 * 1048576;
// One pass carries about this much payload whatever the unit size.
const size_t kPassBytes = 256 * 1024;

// Used in two places: BenchOwner hands it to the bare transporters, and the loopback benchmark
// registers it as the engine's DefaultConfig resource.
tavol::SmartPtr<tavol::Config> makeConfig()
{
    tavol::SmartPtr<tavol::Config> config = new tavol::Config();
    const auto add = [&](const char* name, unsigned int value) {
        config->addProperty(
            tavol::StringSymbol(name),
            new tavol::GeneralProperty<unsigned int>(value, 0, std::numeric_limits<unsigned int>::max(), 1));
    };
    add("PingInterval", 1000);
    add("ConnectTimeout", 10000);
    add("AllowedNoCommunicationTime", 20000);
    add("SendWorkBufferSize", 0);
    add("SendBufferSize", kBufferSize);
    add("RecvBufferSize", kBufferSize);
    add("SendWindowSize", 262144);
    add("RecvWindowSize", 262144);
    add("MinimumSizeOfTransmission", 1024);
    return config;
}

// Stands in for the task that would own the channel. Posted messages are counted and dropped, so
// nothing piles up over the iterations, and the clock stands still at 0.
class BenchOwner : public tavol::IChannelOwner {
public:
    int getChannelOwnerId() const override { return 101; }
    tavol::SmartPtr<tavol::Config> findConfig() const override { return m_config; }
    unsigned long long getCurrentTime() const override { return 0; }
    bool postMessage(const tavol::SmartPtr<tavol::Message>&) override
    {
        ++posted;
        return true;
    }
    bool dispatchSendDataMessage(tavol::TransactionData*) override { return true; }
    tavol::Contract* searchContract(unsigned int) override { return nullptr; }

    size_t posted = 0;

private:
    tavol::SmartPtr<tavol::Config> m_config = makeConfig();
};

// Protocol-like bytes: mostly small numbers and repeated names, so snappy has work to do.
std::string unitPayload(size_t size, unsigned int seed)
{
    std::mt19937 random(seed);
    std::string payload(size, '\0');
    for (size_t i = 0; i < size; ++i) {
        // Each 16 bytes are eight random values from 0 to 7 followed by the second half of the
        // literal, "r_name__". The generator is seeded by the caller, so a given size and seed
        // always yield the same bytes.
        payload[i] = (i % 16 < 8) ? static_cast<char>(random() % 8) : "character_name__"[i % 16];
    }
    return payload;
}

std::unique_ptr<tavol::Transporter> makeTransporter(BenchOwner& owner)
{
    std::unique_ptr<tavol::Transporter> transporter =
        tavol::ChannelFactory().createTransporterCallback(nullptr);
    transporter->setOwner(&owner);
    // The receive benchmarks copy a whole stream straight into the receive storage, so this size
    // is also the limit for such a stream.
    transporter->resizeBuffers(kBufferSize, kBufferSize);
    return transporter;
}

size_t unitCount(size_t unitSize)
{
    // Units of 16 bytes give 16384 per pass and units of 65536 give 4. The lower bound of one
    // keeps a unit larger than the pass from giving an empty pass.
    return std::max<size_t>(1, kPassBytes / unitSize);
}

void BM_SendStages(benchmark::State& state)
{
    const size_t unitSize = static_cast<size_t>(state.range(0));
    BenchOwner owner;
    std::unique_ptr<tavol::Transporter> transporter = makeTransporter(owner);
    tavol::TransactionData unit(static_cast<unsigned int>(unitSize));
    const std::string payload = unitPayload(unitSize, 1);
    std::memcpy(unit.getPayload().getStorage().data(), payload.data(), unitSize);
    // The bytes were written past the buffer's own bookkeeping, so the used size has to be set by
    // hand.
    unit.getPayload().setUsedSize(static_cast<unsigned int>(unitSize));
    unit.getHeader().setValue<unsigned int>("ContractId", kGameContract);
    const size_t count = unitCount(unitSize);
    for (auto _ : state) {
        for (size_t i = 0; i < count; ++i) {
            // Creating the message object is part of the timed work, once for every unit.
            transporter->pushMessagePool(tavol::SmartPtr<tavol::Message>(
                new tavol::NetworkDataMessage(101, 101, tavol::Message::TYPE_NETWORK_SEND_DATA, unit)));
        }
        transporter->checkExecuteForward();
        benchmark::DoNotOptimize(transporter->getSendBuffer().getUsedSize());
        // No socket drains the buffer here, so it is marked empty by hand; otherwise the output of
        // one pass would stay in front of the next.
        transporter->getSendBuffer().setUsedSize(0);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * count * unitSize));
}

// What the stages at least must do with the same batches: copy each unit once, then compress
// batches above 1024 bytes.
void BM_SendRawSnappy(benchmark::State& state)
{
    const size_t unitSize = static_cast<size_t>(state.range(0));
    const std::string payload = unitPayload(unitSize, 1);
    const size_t count = unitCount(unitSize);
    // Each unit takes 8 bytes besides its payload, and a batch closes with the unit that brings it
    // past 1024 bytes. For 16-byte units that is 1024 / 24 + 1 = 43 units or 1032 bytes, for
    // 100-byte units 10 units or 1080 bytes. From 1016 bytes up a unit fills a batch alone.
    const size_t unitsPerBatch = unitSize + 8 >= 1024 ? 1 : 1024 / (unitSize + 8) + 1;
    std::string batch(unitsPerBatch * (unitSize + 8), '\0');
    // RawCompress does not check the room in its output, so the string has the largest size that
    // the compressed batch could need.
    std::string compressed(snappy::MaxCompressedLength(batch.size()), '\0');
    for (auto _ : state) {
        for (size_t done = 0; done < count; done += unitsPerBatch) {
            for (size_t i = 0; i < unitsPerBatch; ++i) {
                // Leaves the 8 bytes in front of each payload at zero; only the payload copy is
                // counted as necessary work.
                std::memcpy(&batch[i * (unitSize + 8) + 8], payload.data(), unitSize);
            }
            size_t compressedSize = 0;
            if (batch.size() > 1024) {
                snappy::RawCompress(batch.data(), batch.size(), &compressed[0], &compressedSize);
            }
            benchmark::DoNotOptimize(compressedSize);
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * count * unitSize));
}

// The frames one send pass of these units makes, as the peer writes them.
std::string framedStream(size_t unitSize, size_t count)
{
    const std::string payload = unitPayload(unitSize, 2);
    const size_t unitsPerBatch = unitSize + 8 >= 1024 ? 1 : 1024 / (unitSize + 8) + 1;
    std::string stream;
    uint32_t number = 0;
    // Batches are whole, so the last may run past count: 16384 units of 16 bytes make 382 batches
    // of 43, which is 16426 units.
    for (size_t done = 0; done < count; done += unitsPerBatch) {
        std::vector<testkit::PeerUnit> units(unitsPerBatch, testkit::PeerUnit{kGameContract, payload});
        const bool compress = unitsPerBatch * (unitSize + 8) > 1024;
        // Frames are numbered from 1 without gaps, in stream order.
        stream += testkit::PeerWire::encodeFrame(++number, units, compress);
    }
    return stream;
}

void BM_ReceiveStages(benchmark::State& state)
{
    const size_t unitSize = static_cast<size_t>(state.range(0));
    const size_t count = unitCount(unitSize);
    const std::string stream = framedStream(unitSize, count);
    BenchOwner owner;
    for (auto _ : state) {
        state.PauseTiming();
        // The same stream, starting again at frame 1, is replayed in every iteration, so each one
        // gets a new transporter that has seen no earlier frames. Building it and filling its
        // buffer happen while the timer is paused.
        std::unique_ptr<tavol::Transporter> transporter = makeTransporter(owner);
        tavol::Buffer& received = transporter->getReceiveBuffer();
        std::memcpy(received.getStorage().data(), stream.data(), stream.size());
        received.setUsedSize(static_cast<unsigned int>(stream.size()));
        state.ResumeTiming();
        transporter->receive();
        // Unmapping the buffers is the set-up's cost, not the stages'.
        state.PauseTiming();
        transporter.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * count * unitSize));
}

void BM_ReceiveRawSnappy(benchmark::State& state)
{
    const size_t unitSize = static_cast<size_t>(state.range(0));
    const size_t count = unitCount(unitSize);
    std::string stream = framedStream(unitSize, count);
    std::vector<std::string> payloads;
    // Takes the frames apart and packs their batches again before timing starts, so that the loop
    // below holds nothing but decompression or a copy. The byte put in front of each batch records
    // which of the two it needs.
    while (auto frame = testkit::PeerWire::takeFrame(stream)) {
        const std::string batch = testkit::PeerWire::encodeBatch(frame->units);
        std::string packed;
        if (frame->compressed) {
            snappy::Compress(batch.data(), batch.size(), &packed);
        } else {
            packed = batch;
        }
        payloads.push_back(std::string(1, frame->compressed ? '\1' : '\0') + packed);
    }
    // Allocated once and reused for every batch. RawUncompress writes without knowing this size,
    // so a batch must not unpack to more than 4 MiB.
    std::string out(kBufferSize, '\0');
    for (auto _ : state) {
        for (const std::string& payload : payloads) {
            if (payload[0] != '\0') {
                snappy::RawUncompress(payload.data() + 1, payload.size() - 1, &out[0]);
            } else {
                std::memcpy(&out[0], payload.data() + 1, payload.size() - 1);
            }
            benchmark::DoNotOptimize(out.data());
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * count * unitSize));
}

// One plain batch of 1 KB units; the time per byte must not grow with the batch's size.
void BM_DecodeLargeBatch(benchmark::State& state)
{
    const size_t batchBytes = static_cast<size_t>(state.range(0));
    // 1032 is the 1024-byte payload plus the 8 bytes a unit adds. A range value of 128 KiB gives
    // 127 units and 1 MiB gives 1016.
    const std::vector<testkit::PeerUnit> units(batchBytes / 1032,
                                               testkit::PeerUnit{kGameContract, unitPayload(1024, 3)});
    // Left uncompressed, so the time is that of splitting the batch and not of snappy.
    const std::string stream = testkit::PeerWire::encodeFrame(1, units, false);
    BenchOwner owner;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<tavol::Transporter> transporter = makeTransporter(owner);
        tavol::Buffer& received = transporter->getReceiveBuffer();
        std::memcpy(received.getStorage().data(), stream.data(), stream.size());
        received.setUsedSize(static_cast<unsigned int>(stream.size()));
        state.ResumeTiming();
        transporter->receive();
        // Unmapping the buffers is the set-up's cost, not the stages'.
        state.PauseTiming();
        transporter.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * stream.size()));
    // The fit uses the real stream length, since the range value is rounded down to whole units.
    state.SetComplexityN(static_cast<int64_t>(stream.size()));
}

class EchoContract : public tavol::Contract {
public:
    EchoContract() : tavol::Contract(kGameContract) {}
    void receiveSendDataMessage(tavol::TransactionData&) override { ++answers; }
    int answers = 0;
};

void BM_LoopbackRoundTrip(benchmark::State& state)
{
    testkit::ScriptedPeer peer;
    // Returns each unit unchanged, so one request brings one answer.
    peer.setHandler(kGameContract, [](testkit::ScriptedPeer& self, const testkit::PeerUnit& unit) {
        self.sendUnits({unit});
    });
    tavol::Engine engine;
    // The global pointer is set by hand to an engine on this stack frame, so it has to be cleared
    // before the function returns.
    tavol::Engine::m_pPtr = &engine;
    auto resources = engine.search<tavol::ResourceManager>(tavol::Engine::TASK_ID_RESOURCE_MANAGER);
    resources->addResource("DefaultConfig", tavol::SmartPtr<tavol::Resource>(makeConfig()));
    tavol::SmartPtr<tavol::NetworkService> service =
        tavol::AsyncTask::make<tavol::NetworkService>(10, 0, 1000);
    engine.add(1000, tavol::SmartPtr<tavol::Task>(service), 16);
    tavol::SmartPtr<tavol::Client> client = service->connect("127.0.0.1", peer.port(), 10, nullptr);
    auto contract = std::make_unique<EchoContract>();
    // Ownership moves to the client on the next line; this raw pointer may be used only while the
    // client still holds the contract.
    EchoContract* echo = contract.get();
    client->addContract("GmClProto", std::move(contract));
    client->setSocket(std::make_unique<tavol::foundation::TCPSocket>());
    // Connecting needs the engine to be pumped, and it is finished here so that the set-up stays
    // out of the measured round trips.
    while (!client->isEstablished()) {
        engine.update(10);
    }
    tavol::TransactionData request(100);
    request.getPayload().setUsedSize(100);
    request.getHeader().setValue<unsigned int>("ContractId", kGameContract);
    for (auto _ : state) {
        const int before = echo->answers;
        // sendData gets a pointer to a fresh copy, which leaves the prepared request as it was for
        // the next iteration.
        tavol::TransactionData unit(request);
        client->sendData(&unit);
        // Only one request is under way at a time, so the result is latency and not throughput.
        while (echo->answers == before) {
            engine.update(10);
        }
    }
    // Shuts down from the inside out: the connection, the client handle, the service under the id
    // it was added with, and the global pointer last.
    client->close();
    client = nullptr;
    engine.remove(1000);
    service = nullptr;
    tavol::Engine::m_pPtr = nullptr;
}

void BM_RawTcpEchoRoundTrip(benchmark::State& state)
{
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zeroed, so the port is 0 and bind picks a free one. getsockname then writes the chosen port
    // into this same struct, which the client uses to connect.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        state.SkipWithError("no loopback listener");
        ::close(listener);
        return;
    }
    ::listen(listener, 1);
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    std::thread server([listener] {
        const int peer = ::accept(listener, nullptr, nullptr);
        char bytes[100];
        for (;;) {
            // Waits for all 100 bytes, so a message that arrives in pieces is still echoed as one.
            // When the client closes, recv returns 0 and the loop ends; after a failed accept it
            // returns an error, with the same effect.
            const ssize_t got = ::recv(peer, bytes, sizeof(bytes), MSG_WAITALL);
            if (got <= 0 || ::send(peer, bytes, static_cast<size_t>(got), MSG_NOSIGNAL) != got) {
                break;
            }
        }
        ::close(peer);
    });
    const int client = ::socket(AF_INET, SOCK_STREAM, 0);
    // Turns off Nagle's algorithm, which could hold back small writes and distort the latency.
    const int on = 1;
    ::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
    if (::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        // Nothing is echoed; closing the listener ends the server's accept.
        state.SkipWithError("no loopback connection");
        ::shutdown(listener, SHUT_RDWR);
    }
    char bytes[100] = {};
    for (auto _ : state) {
        ::send(client, bytes, sizeof(bytes), MSG_NOSIGNAL);
        ::recv(client, bytes, sizeof(bytes), MSG_WAITALL);
    }
    ::close(client);
    // Must come after the client socket is closed, because that close is what ends the server's
    // loop.
    server.join();
    ::close(listener);
}

BENCHMARK(BM_SendStages)->Arg(16)->Arg(100)->Arg(1024)->Arg(65536);
BENCHMARK(BM_SendRawSnappy)->Arg(16)->Arg(100)->Arg(1024)->Arg(65536);
BENCHMARK(BM_ReceiveStages)->Arg(16)->Arg(100)->Arg(1024)->Arg(65536);
BENCHMARK(BM_ReceiveRawSnappy)->Arg(16)->Arg(100)->Arg(1024)->Arg(65536);
// Doubles from 128 KiB to 1 MiB, four sizes, and fits the times to a linear curve.
BENCHMARK(BM_DecodeLargeBatch)->RangeMultiplier(2)->Range(128 << 10, 1 << 20)->Complexity(benchmark::oN);
BENCHMARK(BM_LoopbackRoundTrip)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_RawTcpEchoRoundTrip)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
