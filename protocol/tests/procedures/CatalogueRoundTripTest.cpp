/*
 * Drives the procedures of the factory catalogue through the binary parser, the generators and the
 * sender with random arguments. For a received procedure the factory encodes a message, the parser
 * reads it and a RecordingReceiver keeps the call for comparison. For a sent one the generator's
 * bytes must equal the factory's own encoding and decode to the same values. Arguments travel as
 * one std::any, so no test here names a procedure's types.
 */
#include "ProcedureTestSupport.h"

#include "protocol/runtime/ProcedureDecoding.h"
#include "protocol/testing/ProcedureFactories.h"
#include "protocol/tests/support/RandomValues.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace proceduretest;
using GmClProto::testing::ProcedureFactory;
using GmClProto::testing::RandomValues;
using GmClProto::testing::RecordingReceiver;

// The number of passes over the catalogue. The random source is created once before the loop, so
// later passes continue its sequence instead of restarting it.
constexpr unsigned int kSeeds = 4;

TEST(CatalogueRoundTripTest, TheFactoriesCoverTheWholeCatalogueOnce)
{
    const auto& received = GmClProto::testing::receivedProcedureFactories();
    const auto& sent = GmClProto::testing::sentProcedureFactories();
    // A procedure added or removed changes these counts, the 550 below and the 193 of the last
    // test.
    EXPECT_EQ(357u, received.size());
    EXPECT_EQ(193u, sent.size());
    std::set<unsigned int> ids;
    for (const auto* factories : {&received, &sent}) {
        for (const ProcedureFactory& factory : *factories) {
            ids.insert(factory.procedureId);
            // The address of the list tells which one the loop is in: only sent procedures may
            // have a generator.
            EXPECT_EQ(factories == &sent, factory.generate != nullptr) << factory.name;
        }
    }
    // The set drops repeated ids, so fewer than 357 + 193 = 550 means that two procedures share
    // one.
    EXPECT_EQ(550u, ids.size());
}

TEST(CatalogueRoundTripTest, EveryReceivedProcedureReachesItsOperationWithItsValues)
{
    RandomValues values(17);
    for (unsigned int seed = 0; seed < kSeeds; ++seed) {
        for (const ProcedureFactory& factory : GmClProto::testing::receivedProcedureFactories()) {
            SCOPED_TRACE(factory.name);
            const std::any arguments = factory.makeArguments(values);
            tavol::Buffer buffer(0);
            factory.encode(buffer, arguments);
            RecordingReceiver receiver;
            GmClProto::ClientGmClProtoProcedureBinaryParser::callbackProcedures(&receiver, buffer);
            // This must be an ASSERT because calls[0] is read next. It ends the whole test, so
            // later procedures go unchecked after a failure.
            ASSERT_EQ(1u, receiver.calls.size());
            EXPECT_STREQ(factory.name, receiver.calls[0].name);
            EXPECT_EQ(factory.procedureId, receiver.calls[0].procedureId);
            EXPECT_TRUE(factory.sameArguments(arguments, receiver.calls[0].arguments));
            EXPECT_EQ(0u, buffer.getUsedSize());
        }
    }
}

TEST(CatalogueRoundTripTest, EveryReceivedProcedureCutShortIsRefused)
{
    RandomValues values(23);
    for (const ProcedureFactory& factory : GmClProto::testing::receivedProcedureFactories()) {
        SCOPED_TRACE(factory.name);
        tavol::Buffer whole(0);
        factory.encode(whole, factory.makeArguments(values));
        // Four bytes are the id alone. Without arguments, the cut would damage the id and not test
        // a missing argument byte.
        if (whole.getUsedSize() == 4) {
            continue;
        }
        tavol::Buffer cut(whole);
        cut.setUsedSize(whole.getUsedSize() - 1);
        RecordingReceiver receiver;
        EXPECT_THROW(GmClProto::ClientGmClProtoProcedureBinaryParser::callbackProcedures(&receiver, cut),
                     tavol::IProtocolParseFailedException);
        // The parser has to read all arguments before it calls the receiver; otherwise a cut
        // message could be delivered in part.
        EXPECT_TRUE(receiver.calls.empty());
    }
}

TEST(CatalogueRoundTripTest, EverySentProcedureIsExactlyItsIdAndArguments)
{
    RandomValues values(29);
    ::testing::internal::CaptureStdout();
    for (unsigned int seed = 0; seed < kSeeds; ++seed) {
        for (const ProcedureFactory& factory : GmClProto::testing::sentProcedureFactories()) {
            SCOPED_TRACE(factory.name);
            const std::any arguments = factory.makeArguments(values);
            tavol::Buffer generated(0);
            factory.generate(generated, arguments);
            tavol::Buffer expected(0);
            factory.encode(expected, arguments);
            EXPECT_EQ(GmClProto::testing::usedBytes(expected), GmClProto::testing::usedBytes(generated));
            // The buffer started at size 0, so equal capacity and used size show that the
            // generator reserved exactly what it wrote.
            EXPECT_EQ(generated.getCapacity(), generated.getUsedSize());
            // This takes the id off the front, so it must follow the byte comparison and precede
            // decodeArguments, which reads what is left.
            EXPECT_EQ(factory.procedureId, GmClProto::runtime::takeProcedureId(generated));
            EXPECT_TRUE(factory.sameArguments(arguments, factory.decodeArguments(generated)));
            EXPECT_EQ(0u, generated.getUsedSize());
        }
    }
    ::testing::internal::GetCapturedStdout();
}

TEST(CatalogueRoundTripTest, EverySentProcedureGoesOutThroughTheContract)
{
    LogCapture log;
    ConnectedContract bound;
    RandomValues values(31);
    ::testing::internal::CaptureStdout();
    for (const ProcedureFactory& factory : GmClProto::testing::sentProcedureFactories()) {
        SCOPED_TRACE(factory.name);
        const std::any arguments = factory.makeArguments(values);
        tavol::Buffer& work = bound.connection().getSendWorkBuffer();
        // The connection's work buffer is shared by all procedures, so it is emptied before each
        // one is generated into it.
        work.setUsedSize(0);
        factory.generate(work, arguments);
        GmClProto::runtime::ProcedureSender::send(&bound.connection(), {ConnectedContract::kConnectionId},
                                                  work, false);
    }
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(193u, bound.sent().size());
}

} // namespace
