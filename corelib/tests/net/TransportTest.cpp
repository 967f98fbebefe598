/*
 * Tests how a transporter turns queued units into a byte stream and a byte stream back into
 * messages. Outgoing units wait in a queue until checkExecuteForward packs them into batches,
 * frames those into the send buffer and keeps back frames that find no room. Incoming bytes are
 * appended to the receive buffer, and receive posts one message per unit to the recording owner,
 * returning 1 to go on or 0 to end the connection. A separate peer codec writes and reads the
 * frames, so a mistake shared by both directions would still show. Buffers must be sized before
 * use, since they start with no capacity.
 */
#include "NetTestSupport.h"

#include "corelib/net/ChannelFactory.h"
#include "corelib/net/Compressor.h"
#include "corelib/net/Packetize.h"
#include "corelib/net/Serializer.h"
#include "corelib/net/Transporter.h"
#include "testing/peer/PeerWire.h"

#include <gtest/gtest.h>
#include <snappy.h>

#include <random>

namespace {

using nettest::appendBytes;
using nettest::makeUnit;
using nettest::payloadOf;
using nettest::usedBytes;
using tavol::Message;
using tavol::NetworkDataMessage;
using tavol::SmartPtr;
using tavol::TransactionData;
using testkit::PeerUnit;
using testkit::PeerWire;

const unsigned int kSystemContract = 0xcee114bd;
const unsigned int kGameContract = 0x31318435;

// The transporter keeps the address of the owner, so the member order matters: members are
// destroyed in reverse, which ends the transporter before the owner and the engine it works with.
class TransportTest : public ::testing::Test {
protected:
    TransportTest()
    {
        m_owner.config = nettest::makeConfig(nettest::ConfigValues());
        m_pTransporter = tavol::ChannelFactory().createTransporterCallback(nullptr);
        m_pTransporter->setOwner(&m_owner);
        m_pTransporter->resizeBuffers(1048576, 1048576);
    }

    // Only queues the unit. Nothing reaches the send buffer until a test calls
    // checkExecuteForward, so several calls before it belong to one pass.
    void queue(unsigned int contractId, const std::string& payload)
    {
        m_pTransporter->pushMessagePool(SmartPtr<Message>(new NetworkDataMessage(
            101, 101, Message::TYPE_NETWORK_SEND_DATA, makeUnit(contractId, payload))));
    }

    // Returns a copy and leaves the send buffer as it is, so the bytes of several passes add up
    // until a test sets the used size to 0.
    std::string sent() { return usedBytes(m_pTransporter->getSendBuffer()); }

    // Everything the transporter framed, read back by the peer's independent parser.
    std::vector<testkit::PeerFrame> sentFrames()
    {
        std::string stream = sent();
        std::vector<testkit::PeerFrame> frames;
        // Each successful call takes one frame off the front of the local copy. The loop ends when
        // no complete frame is left, and leftover bytes then fail the check below.
        while (auto frame = PeerWire::takeFrame(stream)) {
            frames.push_back(*frame);
        }
        EXPECT_TRUE(stream.empty());
        return frames;
    }

    // Appends to what is already there, which lets a test deliver a frame in pieces.
    void arrive(const std::string& bytes) { appendBytes(m_pTransporter->getReceiveBuffer(), bytes); }

    // Reads the posted messages without removing them, so a second call gives the same units plus
    // those that arrived in between.
    std::vector<std::pair<unsigned int, std::string>> delivered()
    {
        std::vector<std::pair<unsigned int, std::string>> units;
        for (const auto& message : m_owner.posted) {
            EXPECT_EQ(Message::TYPE_NETWORK_RECEIVED_DATA, message->getType());
            units.emplace_back(nettest::contractIdOf(message->getData()), payloadOf(message->getData()));
        }
        return units;
    }

    tavol::testing::EngineFixture m_engine;
    nettest::RecordingChannelOwner m_owner;
    std::unique_ptr<tavol::Transporter> m_pTransporter;
};

TEST_F(TransportTest, SixByteSystemUnitSentAloneIsTwentyOneBytes)
{
    queue(kSystemContract, "abcdef");
    m_pTransporter->checkExecuteForward();
    // The length 0x0f is 15: one flag byte, four of contract id, four of size and six of payload.
    // The literal is split before "abcdef" because those letters are hex digits and would be
    // swallowed by the preceding escape.
    const std::string expected("\x01\x01\x00\x00\x00\x0f\x00\xbd\x14\xe1\xce\x06\x00\x00\x00"
                               "abcdef",
                               21);
    EXPECT_EQ(expected, sent());
    EXPECT_FALSE(m_pTransporter->transmittedDataRemains() &&
                 m_pTransporter->getBatchBuffer().getUsedSize() > 0);
}

TEST_F(TransportTest, PacketNumbersCountFromOne)
{
    // Each pass flushes its batch at the end, however small, so three passes give three frames
    // instead of one.
    for (int pass = 0; pass < 3; ++pass) {
        queue(kSystemContract, "x");
        m_pTransporter->checkExecuteForward();
    }
    const auto frames = sentFrames();
    ASSERT_EQ(3u, frames.size());
    EXPECT_EQ(1u, frames[0].packetNumber);
    EXPECT_EQ(3u, frames[2].packetNumber);
}

TEST_F(TransportTest, LengthIsWrittenInSevenBitGroupsLowestFirst)
{
    struct Case {
        unsigned int length;
        std::string groups;
    };
    // Each byte carries seven bits, and the high bit says that another follows. For 300 the low
    // seven bits are 44 = 0x2c, written as 0xac, and the remainder is 2. Zero still takes one
    // byte, and it is built with a count because a plain literal would end at the NUL.
    const Case cases[] = {{0, std::string(1, '\0')},
                          {127, "\x7f"},
                          {128, "\x80\x01"},
                          {300, "\xac\x02"},
                          {16383, "\xff\x7f"},
                          {16384, "\x80\x80\x01"},
                          {(1u << 28) - 1, "\xff\xff\xff\x7f"},
                          {1u << 28, "\x80\x80\x80\x80\x01"}};
    for (const Case& c : cases) {
        // 32 bits need at most five groups of seven.
        unsigned char out[5];
        const unsigned int count = tavol::Packetize::encodeLength(c.length, out);
        EXPECT_EQ(c.groups, std::string(reinterpret_cast<char*>(out), count)) << c.length;
    }
    // A batch of 299 bytes makes a compressed batch of 300.
    queue(kGameContract, std::string(291, 'p'));
    m_pTransporter->checkExecuteForward();
    EXPECT_EQ("\xac\x02", sent().substr(5, 2));
}

TEST_F(TransportTest, BatchOf1024IsPlainAnd1025IsCompressed)
{
    // With eight bytes of id and size, 1016 gives a batch of exactly 1024, and 1017 below gives
    // 1025.
    queue(kGameContract, std::string(1016, 'a'));
    m_pTransporter->checkExecuteForward();
    queue(kGameContract, std::string(1017, 'a'));
    m_pTransporter->checkExecuteForward();
    const auto frames = sentFrames();
    ASSERT_EQ(2u, frames.size());
    EXPECT_FALSE(frames[0].compressed);
    EXPECT_TRUE(frames[1].compressed);
    EXPECT_EQ(std::string(1017, 'a'), frames[1].units.at(0).payload);
    // The first frame's length is 1024 + 1 = 1025 and takes two bytes at offsets 5 and 6, which
    // puts its compression flag at offset 7.
    EXPECT_EQ(0x00, static_cast<unsigned char>(sent()[7]));
}

TEST_F(TransportTest, SmallUnitsOfOnePassShareOneFrame)
{
    // The batch comes to 3 * 108 = 324 bytes, small enough to stay together. Units of different
    // contracts may share a frame and keep their queue order.
    queue(kGameContract, std::string(100, '1'));
    queue(kSystemContract, std::string(100, '2'));
    queue(kGameContract, std::string(100, '3'));
    m_pTransporter->checkExecuteForward();
    const auto frames = sentFrames();
    ASSERT_EQ(1u, frames.size());
    ASSERT_EQ(3u, frames[0].units.size());
    EXPECT_EQ(kSystemContract, frames[0].units[1].contractId);
    EXPECT_EQ(std::string(100, '3'), frames[0].units[2].payload);
}

TEST_F(TransportTest, BatchReachingTheMinimumGoesOutWithinThePass)
{
    // The first unit makes 608 bytes and stays in the batch. The second raises it to 1216, which
    // sends it at once, so the third starts a new batch that goes out at the end of the pass.
    queue(kGameContract, std::string(600, 'a'));
    queue(kGameContract, std::string(600, 'b'));
    queue(kGameContract, std::string(10, 'c'));
    m_pTransporter->checkExecuteForward();
    const auto frames = sentFrames();
    ASSERT_EQ(2u, frames.size());
    EXPECT_EQ(2u, frames[0].units.size());
    EXPECT_EQ(std::string(10, 'c'), frames[1].units.at(0).payload);
}

TEST_F(TransportTest, UnitThatDoesNotFitTheBatchFlushesItFirst)
{
    // A unit takes 68 bytes here, and two would need 136, more than the batch's 128. So the batch
    // is framed before the next unit is added.
    m_pTransporter->resizeBuffers(128, 1024);
    queue(kGameContract, std::string(60, 'a'));
    queue(kGameContract, std::string(60, 'b'));
    queue(kGameContract, std::string(60, 'c'));
    m_pTransporter->checkExecuteForward();
    std::string wire = sent();
    // Setting the used size to 0 plays the part of the socket having taken the bytes. The three
    // frames of 75 bytes need 225, more than the send buffer sized for a 128-byte batch can hold
    // (192), so send must bring in what was left waiting.
    m_pTransporter->getSendBuffer().setUsedSize(0);
    m_pTransporter->send();
    wire += sent();
    std::vector<testkit::PeerFrame> frames;
    while (auto frame = PeerWire::takeFrame(wire)) {
        frames.push_back(*frame);
    }
    ASSERT_EQ(3u, frames.size());
    EXPECT_EQ(std::string(60, 'a'), frames[0].units.at(0).payload);
    EXPECT_EQ(std::string(60, 'b'), frames[1].units.at(0).payload);
    EXPECT_EQ(std::string(60, 'c'), frames[2].units.at(0).payload);
}

TEST_F(TransportTest, UnitLargerThanTheBatchIsLoggedAndDropped)
{
    m_pTransporter->resizeBuffers(128, 1024);
    // With its eight bytes the unit needs 208, which no flush can make room for in 128. Only this
    // unit is lost: the next one still goes out, and the log names the payload size.
    queue(kGameContract, std::string(200, 'a'));
    queue(kGameContract, "ok");
    m_pTransporter->checkExecuteForward();
    EXPECT_TRUE(m_engine.log().contains("[ERROR] [SPLIT TO CONTRACT] unit too large! [101] size[200]"));
    const auto frames = sentFrames();
    ASSERT_EQ(1u, frames.size());
    EXPECT_EQ("ok", frames[0].units.at(0).payload);
}

TEST_F(TransportTest, FrameWithoutRoomWaitsForTheSendBufferToDrain)
{
    m_pTransporter->resizeBuffers(2048, 1024);
    // Random bytes keep their size under compression, so a frame is about 1500 bytes and the send
    // buffer of 2432 holds one but not two. The fixed seed makes the data the same on each run.
    std::mt19937 random(7);
    std::string incompressible(1500, '\0');
    for (char& byte : incompressible) {
        byte = static_cast<char>(random());
    }
    for (int pass = 0; pass < 3; ++pass) {
        queue(kGameContract, incompressible);
        m_pTransporter->checkExecuteForward();
    }
    EXPECT_EQ(1u, sentFrames().size());
    EXPECT_TRUE(m_pTransporter->hasWaitingFrames());
    // Having to wait is normal operation and must not be logged as a framing error.
    EXPECT_FALSE(m_engine.log().contains("PACKETIZE"));

    std::string wire = sent();
    // Each round empties the buffer and lets one more frame in. The numbers must come out as 1, 2,
    // 3, so waiting may neither reorder frames nor lose or repeat a number.
    for (int drain = 0; drain < 2; ++drain) {
        m_pTransporter->getSendBuffer().setUsedSize(0);
        m_pTransporter->send();
        wire += sent();
    }
    EXPECT_FALSE(m_pTransporter->hasWaitingFrames());
    std::vector<unsigned int> numbers;
    while (auto frame = PeerWire::takeFrame(wire)) {
        numbers.push_back(frame->packetNumber);
        EXPECT_EQ(incompressible, frame->units.at(0).payload);
    }
    EXPECT_EQ((std::vector<unsigned int>{1, 2, 3}), numbers);
}

TEST_F(TransportTest, ReceivedFrameBecomesOneMessagePerUnit)
{
    arrive(
        PeerWire::encodeFrame(1, {PeerUnit{kSystemContract, "sys"}, PeerUnit{kGameContract, "game"}}, false));
    EXPECT_EQ(1, m_pTransporter->receive());
    const auto units = delivered();
    ASSERT_EQ(2u, units.size());
    EXPECT_EQ(std::make_pair(kSystemContract, std::string("sys")), units[0]);
    EXPECT_EQ(std::make_pair(kGameContract, std::string("game")), units[1]);
    EXPECT_EQ(0u, m_pTransporter->getReceiveBuffer().getUsedSize());
}

TEST_F(TransportTest, IncompleteFrameWaitsQuietlyForTheRest)
{
    const std::string frame = PeerWire::encodeFrame(1, {PeerUnit{kGameContract, "hello"}}, false);
    // The first cut ends just before the length byte. The second adds the length, the flag and one
    // byte of the contract id, so the header is readable but the payload is incomplete. Both times
    // receive must return 1, post nothing and log nothing.
    arrive(frame.substr(0, 5));
    EXPECT_EQ(1, m_pTransporter->receive());
    arrive(frame.substr(5, 3));
    EXPECT_EQ(1, m_pTransporter->receive());
    EXPECT_TRUE(m_owner.posted.empty());
    EXPECT_EQ("", m_engine.log().text());
    arrive(frame.substr(8));
    EXPECT_EQ(1, m_pTransporter->receive());
    ASSERT_EQ(1u, delivered().size());
    EXPECT_EQ("hello", delivered()[0].second);
}

TEST_F(TransportTest, TwoFramesInOneReadAreParsedInOrderWithGapsAccepted)
{
    // Packet numbers need not be consecutive: 5 after 1 is accepted. The second frame is
    // compressed and the first is not, so the flag is read per frame.
    arrive(PeerWire::encodeFrame(1, {PeerUnit{kGameContract, "first"}}, false) +
           PeerWire::encodeFrame(5, {PeerUnit{kGameContract, "second"}}, true));
    EXPECT_EQ(1, m_pTransporter->receive());
    const auto units = delivered();
    ASSERT_EQ(2u, units.size());
    EXPECT_EQ("first", units[0].second);
    EXPECT_EQ("second", units[1].second);
}

TEST_F(TransportTest, CompressedBatchFromThePeerIsUncompressed)
{
    const std::string big(5000, 'z');
    arrive(PeerWire::encodeFrame(1, {PeerUnit{kGameContract, big}, PeerUnit{kSystemContract, "s"}}, true));
    EXPECT_EQ(1, m_pTransporter->receive());
    const auto units = delivered();
    ASSERT_EQ(2u, units.size());
    EXPECT_EQ(big, units[0].second);
}

// Each stream the peer may not send ends the connection (receive gives 0) and delivers nothing.
TEST_F(TransportTest, MalformedStreamsEndTheConnection)
{
    // The frame around the data stays intact and only bytes in the middle of the compressed data
    // are flipped, so the failure comes from decompression and not from the framing.
    std::string corruptSnappy =
        PeerWire::encodeFrame(1, {PeerUnit{kGameContract, std::string(3000, 'q')}}, true);
    corruptSnappy[corruptSnappy.size() / 2] ^= 0x5a;
    corruptSnappy[corruptSnappy.size() / 2 + 1] ^= 0x33;
    std::string lyingLength("\x01\x01\x00\x00\x00\x07\x01", 7);
    // Snappy data begins with its uncompressed length in the same seven-bit form. These four bytes
    // announce 33554431, far beyond the 1048576-byte receive buffer, and must be refused from the
    // number alone.
    lyingLength += "\xff\xff\xff\x0f"
                   "abc";

    struct Case {
        const char* name;
        std::string stream;
        const char* logged;
    };
    // In the second case the fourth length byte still asks for another, and receiving stops at
    // four although encodeLength can write five. In the third, 0x40 << 14 is 1048576, so a payload
    // as large as the whole receive buffer is already too long. In the last, length 0 leaves no
    // room even for the compression flag.
    const Case cases[] = {
        {"repeated packet number",
         PeerWire::encodeFrame(1, {PeerUnit{kGameContract, "a"}}, false) +
             PeerWire::encodeFrame(1, {PeerUnit{kGameContract, "b"}}, false),
         "received same packet twice.[101] packet no[1]"},
        {"fifth length group", std::string("\x01\x01\x00\x00\x00\x80\x80\x80\x80\x01", 10),
         "PacketizeHeaderParseException"},
        {"payload longer than the receive buffer", std::string("\x01\x01\x00\x00\x00\x80\x80\x40", 8),
         "PacketizePayloadSizeTooLongException"},
        {"corrupt snappy data", corruptSnappy, "[COMPRESSOR]"},
        {"uncompressed length beyond the receive buffer", lyingLength, "uncompressed size too long!"},
        {"empty payload", std::string("\x01\x01\x00\x00\x00\x00", 6), "BufferUsedSizeTooShortException"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new transporter starts without a last packet number, so a case cannot be affected by
        // the one before. Messages and log are cleared for the same reason.
        m_pTransporter = tavol::ChannelFactory().createTransporterCallback(nullptr);
        m_pTransporter->setOwner(&m_owner);
        m_pTransporter->resizeBuffers(1048576, 1048576);
        m_owner.posted.clear();
        m_engine.log().clear();
        arrive(c.stream);
        EXPECT_EQ(0, m_pTransporter->receive());
        EXPECT_TRUE(m_engine.log().contains(c.logged)) << m_engine.log().text();
        // The first of the two equal frames is valid and its unit is delivered before the second
        // one is refused.
        const size_t expectedUnits = std::string(c.name) == "repeated packet number" ? 1u : 0u;
        EXPECT_EQ(expectedUnits, m_owner.posted.size());
    }
}

TEST_F(TransportTest, BatchCutShortDeliversTheUnitsBeforeTheCut)
{
    std::string batch =
        PeerWire::encodeBatch({PeerUnit{kGameContract, "whole"}, PeerUnit{kGameContract, "cut"}});
    // Only the last byte of "cut" is missing. The outer length is computed from the shortened
    // batch plus the flag byte, so the frame itself is complete and the fault lies inside it. That
    // costs the damaged unit but not the connection.
    batch.resize(batch.size() - 1);
    std::string frame("\x01\x01\x00\x00\x00", 5);
    frame += PeerWire::encodeLength(static_cast<uint32_t>(batch.size() + 1)) + std::string(1, '\0') + batch;
    arrive(frame);
    EXPECT_EQ(1, m_pTransporter->receive());
    ASSERT_EQ(1u, delivered().size());
    EXPECT_EQ("whole", delivered()[0].second);
    EXPECT_TRUE(
        m_engine.log().contains("dispatch message failed! [101] Exp:BufferUsedSizeTooShortException"));
}

TEST_F(TransportTest, StreamCutIntoRandomChunksParsesEveryUnitInOrder)
{
    std::mt19937 random(20261226);
    std::vector<std::pair<unsigned int, std::string>> expected;
    std::string stream;
    for (uint32_t number = 1; number <= 200; ++number) {
        std::vector<PeerUnit> units;
        const int count = 1 + static_cast<int>(random() % 4);
        for (int i = 0; i < count; ++i) {
            // About a third of the payloads may reach 2999 bytes and the rest stay below 40, empty
            // ones included, so cuts fall in headers as well as in the middle of payloads.
            const size_t size = random() % 3 == 0 ? random() % 3000 : random() % 40;
            PeerUnit unit{random() % 2 ? kGameContract : kSystemContract, std::string(size, '\0')};
            for (char& byte : unit.payload) {
                byte = static_cast<char>('a' + random() % 3);
            }
            expected.emplace_back(unit.contractId, unit.payload);
            units.push_back(unit);
        }
        stream += PeerWire::encodeFrame(number, units, random() % 2 == 0);
    }
    size_t offset = 0;
    while (offset < stream.size()) {
        // Chunks are 1 to 700 bytes, limited to what is left. A chunk may hold part of a frame or
        // several whole ones, and receive has to cope with both.
        const size_t chunk = std::min<size_t>(1 + random() % 700, stream.size() - offset);
        arrive(stream.substr(offset, chunk));
        offset += chunk;
        ASSERT_EQ(1, m_pTransporter->receive());
    }
    EXPECT_EQ(expected, delivered());
    EXPECT_EQ(0u, m_pTransporter->getReceiveBuffer().getUsedSize());
}

TEST_F(TransportTest, SerializerHandsUnitsToTheirContractAndLogsUnknownIds)
{
    nettest::RecordingContract contract(kGameContract);
    m_owner.contracts[kGameContract] = &contract;
    tavol::Serializer serializer;
    serializer.setOwner(&m_owner);
    TransactionData unknown = makeUnit(77, "lost");
    TransactionData known = makeUnit(kGameContract, "found");
    // The unknown id is logged and not thrown, so the unit after it still reaches its contract.
    serializer.executeBackward(&unknown);
    serializer.executeBackward(&known);
    EXPECT_TRUE(m_engine.log().contains("[ERROR] [SERIALIZER] not found contract! [101] [77]"));
    EXPECT_EQ(std::vector<std::string>{"found"}, contract.received);

    serializer.executeForward(&known);
    ASSERT_EQ(1u, m_owner.dispatched.size());
    EXPECT_EQ("found", payloadOf(m_owner.dispatched[0]));
}

TEST(TransporterTest, BuffersAreEmptyUntilSizedAndTheSendBufferHoldsAnyFullBatch)
{
    tavol::Transporter transporter;
    EXPECT_EQ(0u, transporter.getBatchBuffer().getCapacity());
    EXPECT_EQ(0u, transporter.getSendBuffer().getCapacity());
    EXPECT_EQ(0u, transporter.getReceiveBuffer().getCapacity());
    transporter.resizeBuffers(4096, 8192);
    EXPECT_EQ(4096u, transporter.getBatchBuffer().getCapacity());
    EXPECT_EQ(8192u, transporter.getReceiveBuffer().getCapacity());
    // Worst case for one full batch: ten bytes for the leading byte, packet number and up to five
    // length bytes, one flag byte, and the largest size snappy can produce. For 4096 that is 10 +
    // 1 + 4810 = 4821.
    EXPECT_EQ(10u + 1u + snappy::MaxCompressedLength(4096), transporter.getSendBuffer().getCapacity());
    EXPECT_FALSE(transporter.transmittedDataRemains());
}

TEST_F(TransportTest, QueuedEstimateCountsPayloadPlusNine)
{
    queue(kGameContract, std::string(100, 'a'));
    queue(kGameContract, std::string(10, 'b'));
    // 100 + 9 + 10 + 9 = 128. It is an estimate, since a unit takes only eight extra bytes in the
    // batch, and it falls to 0 once the pass has emptied the queue.
    EXPECT_EQ(128u, m_pTransporter->getPendingEstimate());
    EXPECT_TRUE(m_pTransporter->transmittedDataRemains());
    m_pTransporter->checkExecuteForward();
    EXPECT_EQ(0u, m_pTransporter->getPendingEstimate());
}

} // namespace
