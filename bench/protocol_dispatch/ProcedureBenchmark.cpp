// The game protocol's most frequent procedures in play (moves, pings, chat and battle events):
// the client's encoding of those it sends and the dispatch of those it receives, against one
// copy of the same bytes.
#include "protocol/battle_quest.h"
#include "protocol/catalogue.h"
#include "protocol/common.h"
#include "protocol/item_fusion_garage.h"
#include "protocol/login_social_field.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryParser.h"
#include "protocol/procedures/IClientGmClProtoReceiver.h"
#include "protocol/shop_gift_avatar.h"
#include "protocol/testing/ProcedureFactories.h"
#include "protocol/tests/support/RandomValues.h"
#include "protocol/unreached.h"

#include "corelib/buffer/Buffer.h"

#include <benchmark/benchmark.h>

#include <any>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using GmClProto::testing::ProcedureFactory;

// These names are looked up in the factory lists while the Pass is built, so a name without a
// factory ends in an exception rather than a smaller measurement.
const char* const kSent[] = {"C_GMCL_CHAR_MOVE_REQ", "C_GMCL_CHAT_SEND_REQ", "C_GMCL_BATTLE_USE_SKILL_REQ"};
const char* const kReceived[] = {"S_GMCL_CHAR_MOVE_REQ",
                                 "S_COMMUNICATION_PING_REQ",
                                 "S_GMCL_CHAT",
                                 "S_GMCL_OBJECT_DISAPPEAR",
                                 "S_GMCL_BATTLE_BOUT_EVENT_SEQUENCE_BEGIN",
                                 "S_GMCL_BATTLE_BOUT_EVENT_EXECUTE_SKILL",
                                 "S_GMCL_BATTLE_BOUT_EVENT_SEQUENCE_END"};
// Calls of each procedure in one pass, with arguments drawn anew for each.
constexpr int kCallsEach = 100;
// Used both for the buffer that encodes a received call and for the one it is later copied into.
// Change them together, as the copy must fit.
constexpr unsigned int kWorkSize = 64 * 1024;

// Counts the calls and does nothing else with them.
class CountingReceiver : public GmClProto::IClientGmClProtoReceiver {
public:
// ReceiverOperations.def invokes this macro once per operation, and each use becomes an override
// that counts. The parameters argument carries its own parentheses, which is why it stands
// directly after the name.
#define GMCLPROTO_RECEIVER_OPERATION(name, parameters)                                                       \
    void name parameters override                                                                            \
    {                                                                                                        \
        ++calls;                                                                                             \
    }
#include "protocol/procedures/ReceiverOperations.def"
#undef GMCLPROTO_RECEIVER_OPERATION

    long long calls = 0;
};

// Searches linearly and returns a reference into the given list. SentCall keeps the address of the
// result, so the list must outlive the Pass.
const ProcedureFactory& factory(const std::vector<ProcedureFactory>& factories, const std::string& name)
{
    for (const ProcedureFactory& each : factories) {
        if (name == each.name) {
            return each;
        }
    }
    throw std::invalid_argument(name);
}

struct SentCall {
    // Not owned; it points into the list of sent factories.
    const ProcedureFactory* pFactory;
    std::any arguments;
};

// One pass: the sent calls with their arguments, the received calls as the wire carries them.
struct Pass {
    // The fixed seed makes the arguments the same in each run. All values come from one generator,
    // so reordering the loops or the names changes the arguments of the calls that follow.
    Pass()
    {
        GmClProto::testing::RandomValues values(11);
        for (int round = 0; round < kCallsEach; ++round) {
            for (const char* name : kSent) {
                const ProcedureFactory& sent = factory(GmClProto::testing::sentProcedureFactories(), name);
                sentCalls.push_back({&sent, sent.makeArguments(values)});
            }
            for (const char* name : kReceived) {
                const ProcedureFactory& received =
                    factory(GmClProto::testing::receivedProcedureFactories(), name);
                tavol::Buffer bytes(kWorkSize);
                received.encode(bytes, received.makeArguments(values));
                // Copies just the used part, since the storage is larger than the call and the
                // buffer ends with this round of the loop.
                receivedCalls.emplace_back(bytes.getStorage().begin(),
                                           bytes.getStorage().begin() + bytes.getUsedSize());
            }
        }
        // The sent calls are kept as arguments, not bytes, so each is generated once here to learn
        // its size. The used size is reset before each call so that a call's size doesn't include
        // those before it.
        tavol::Buffer work(0);
        for (const SentCall& call : sentCalls) {
            work.setUsedSize(0);
            call.pFactory->generate(work, call.arguments);
            bytes += work.getUsedSize();
        }
        for (const std::vector<unsigned char>& call : receivedCalls) {
            bytes += call.size();
        }
    }

    std::vector<SentCall> sentCalls;
    std::vector<std::vector<unsigned char>> receivedCalls;
    // Encoded size of the sent and received calls together; both benchmarks use it for their
    // throughput.
    std::size_t bytes = 0;
};

// Built on the first call and shared by both benchmarks. They fetch it before their timing loops,
// so building it isn't measured.
const Pass& pass()
{
    static const Pass instance;
    return instance;
}

// One iteration encodes 3 * 100 sent calls and dispatches 7 * 100 received ones.
void BM_EncodeAndDispatch(benchmark::State& state)
{
    const Pass& calls = pass();
    // As a connection's send work buffer: sized to each procedure as it is written.
    tavol::Buffer work(0);
    // As a received unit's payload.
    tavol::Buffer received(kWorkSize);
    CountingReceiver receiver;
    for (auto _ : state) {
        for (const SentCall& call : calls.sentCalls) {
            // Starts each procedure at the front of the same buffer, so storage can be reused
            // between calls.
            work.setUsedSize(0);
            call.pFactory->generate(work, call.arguments);
            benchmark::DoNotOptimize(work.getStorage().data());
        }
        for (const std::vector<unsigned char>& call : calls.receivedCalls) {
            // The copy is part of the measured time. The used size must then be set to this call's
            // length, because the buffer is larger and still holds bytes of earlier calls.
            std::memcpy(received.getStorage().data(), call.data(), call.size());
            received.setUsedSize(static_cast<unsigned int>(call.size()));
            GmClProto::ClientGmClProtoProcedureBinaryParser::callbackProcedures(&receiver, received);
        }
    }
    // Each received call must reach the receiver exactly once: after 10 iterations the count has
    // to be 7000. Otherwise the run is reported as an error, so a parser that drops calls can't
    // pass for a fast one.
    if (receiver.calls !=
        static_cast<long long>(state.iterations()) * static_cast<long long>(calls.receivedCalls.size())) {
        state.SkipWithError("a received call was not dispatched");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * calls.bytes));
}
BENCHMARK(BM_EncodeAndDispatch);

void BM_MemcpyOfTheirBytes(benchmark::State& state)
{
    const Pass& calls = pass();
    // The contents don't matter, only the size: one contiguous block as long as all the calls
    // together.
    std::vector<unsigned char> source(calls.bytes);
    std::vector<unsigned char> target(calls.bytes);
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), source.size());
        benchmark::DoNotOptimize(target.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * calls.bytes));
}
BENCHMARK(BM_MemcpyOfTheirBytes);

} // namespace

BENCHMARK_MAIN();
