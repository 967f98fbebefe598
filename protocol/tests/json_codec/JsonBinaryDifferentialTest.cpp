/*
 * Checks the JSON codec against the binary one by sending the same random arguments through both.
 * Factories supply arguments and the binary side, forms supply the JSON side, and the two
 * catalogues are paired by index. Received procedures are compared by the call that reaches a
 * recording receiver, sent ones by decoding what the two generators wrote.
 */
#include "protocol/json/ClientGmClProtoProcedureJSONParser.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryParser.h"
#include "protocol/testing/JsonProcedureForms.h"
#include "protocol/testing/ProcedureFactories.h"
#include "protocol/testing/RecordingReceiver.h"
#include "protocol/tests/support/RandomValues.h"

#include <gtest/gtest.h>

namespace GmClProto::testing {
namespace {

// Raising this widens the coverage of random values at the cost of running time, since it
// multiplies the work for all procedures in both directions.
constexpr unsigned int kSamplesPerProcedure = 4;
// 1 << 20 is 1,048,576 bytes.
constexpr unsigned int kRoomForAnySample = 1 << 20;

// The one call a receiver got.
const RecordedCall* onlyCall(const RecordingReceiver& receiver)
{
    // EXPECT records the failure without leaving the function, so the null return is still needed
    // for callers. The pointer refers into the receiver's own list and is good while that receiver
    // lives and gets no further calls.
    EXPECT_EQ(receiver.calls.size(), 1u);
    return receiver.calls.size() == 1 ? &receiver.calls.front() : nullptr;
}

// The other tests use one index for both catalogues, so a form inserted out of order would pair a
// procedure with another one's arguments. Sizes are asserted first to keep the indexing in range.
TEST(JsonBinaryDifferentialTest, FormsFollowTheFactoriesInCatalogueOrder)
{
    const auto& received = receivedProcedureFactories();
    const auto& sent = sentProcedureFactories();
    ASSERT_EQ(receivedJsonProcedureForms().size(), received.size());
    ASSERT_EQ(sentJsonProcedureForms().size(), sent.size());
    for (std::size_t index = 0; index < received.size(); ++index) {
        EXPECT_STREQ(receivedJsonProcedureForms()[index].name, received[index].name);
    }
    for (std::size_t index = 0; index < sent.size(); ++index) {
        EXPECT_STREQ(sentJsonProcedureForms()[index].name, sent[index].name);
    }
}

// Each received procedure reaches the same operation with the same arguments
// whether it comes in its binary or its JSON form.
TEST(JsonBinaryDifferentialTest, BothFormsOfEveryReceivedProcedureMakeTheSameCall)
{
    // A fixed seed is used so that a failing sample can be met again on the next run.
    RandomValues values(20261226);
    const auto& factories = receivedProcedureFactories();
    const auto& forms = receivedJsonProcedureForms();
    ASSERT_EQ(forms.size(), factories.size());
    for (std::size_t index = 0; index < factories.size(); ++index) {
        const ProcedureFactory& factory = factories[index];
        for (unsigned int sample = 0; sample < kSamplesPerProcedure; ++sample) {
            SCOPED_TRACE(factory.name);
            const std::any arguments = factory.makeArguments(values);

            RecordingReceiver fromBinary;
            tavol::Buffer binary(0);
            factory.encode(binary, arguments);
            ClientGmClProtoProcedureBinaryParser::callbackProcedures(&fromBinary, binary);

            RecordingReceiver fromJson;
            tavol::Buffer json(0);
            pushJsonProcedure(json, forms[index], arguments);
            ClientGmClProtoProcedureJSONParser::callbackProcedures(&fromJson, json);
            // The JSON parser must have taken the whole string, leaving nothing for a following
            // dispatch.
            EXPECT_EQ(json.getUsedSize(), 0u);

            const RecordedCall* binaryCall = onlyCall(fromBinary);
            const RecordedCall* jsonCall = onlyCall(fromJson);
            // Stops the test before a null call is dereferenced below.
            ASSERT_TRUE(binaryCall && jsonCall);
            EXPECT_STREQ(jsonCall->name, binaryCall->name);
            EXPECT_STREQ(jsonCall->name, factory.name);
            EXPECT_EQ(jsonCall->procedureId, factory.procedureId);
            EXPECT_TRUE(factory.sameArguments(jsonCall->arguments, binaryCall->arguments));
            // Comparing with the original arguments as well catches a value that both codecs lose
            // in the same way, which the comparison between them would miss.
            EXPECT_TRUE(factory.sameArguments(jsonCall->arguments, arguments));
        }
    }
}

// Each sent procedure carries the same arguments in the client's binary and
// JSON generators' output.
TEST(JsonBinaryDifferentialTest, BothGeneratorsOfEverySentProcedureCarryTheSameArguments)
{
    RandomValues values(7);
    const auto& factories = sentProcedureFactories();
    const auto& forms = sentJsonProcedureForms();
    ASSERT_EQ(forms.size(), factories.size());
    for (std::size_t index = 0; index < factories.size(); ++index) {
        const ProcedureFactory& factory = factories[index];
        for (unsigned int sample = 0; sample < kSamplesPerProcedure; ++sample) {
            SCOPED_TRACE(factory.name);
            const std::any arguments = factory.makeArguments(values);

            // Room enough that the binary generator never reports growing the buffer.
            tavol::Buffer binary(kRoomForAnySample);
            factory.generate(binary, arguments);
            unsigned int procedureId = 0;
            // The id comes ahead of the arguments in the binary output and has to be popped before
            // decodeArguments can start at the right byte.
            binary.pop(procedureId);
            EXPECT_EQ(procedureId, factory.procedureId);
            const std::any fromBinary = factory.decodeArguments(binary);

            tavol::Buffer json(0);
            forms[index].generate(json, arguments);
            const auto envelope = runtime::ReceivedJsonEnvelope::pop(json);
            EXPECT_EQ(envelope.getProcedure(), factory.name);
            EXPECT_EQ(json.getUsedSize(), 0u);
            // The form carries its own keys, and these are used to look up the arguments in the
            // envelope by name.
            const std::any fromJson = forms[index].readArguments(forms[index].keys, envelope.getArguments());

            EXPECT_TRUE(factory.sameArguments(fromJson, fromBinary));
            EXPECT_TRUE(factory.sameArguments(fromJson, arguments));
        }
    }
}

} // namespace
} // namespace GmClProto::testing
