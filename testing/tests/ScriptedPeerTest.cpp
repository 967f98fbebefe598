/*
 * Tests the wire format against fixed bytes and the scripted peer over real loopback connections.
 * RawClient plays the client's side with blocking sockets and PeerWire's own framing, while the
 * peer answers from its thread. Most peer tests first read the completePreparation frame, which
 * takes packet number 1, so that the next frame read is the one under test. Waits on the peer's
 * records take the place of fixed sleeps.
 */
#include "testing/peer/ScriptedPeer.h"

#include "testing/peer/GameProcedureWriter.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using testkit::GameProcedureWriter;
using testkit::PeerUnit;
using testkit::PeerWire;
using testkit::ScriptedPeer;

// Bounds a failing run only; the waits return as soon as their condition holds.
const std::chrono::milliseconds kDeadline(10000);

class RawClient {
public:
    explicit RawClient(uint16_t port)
    {
        m_descriptor = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        m_connected = ::connect(m_descriptor, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    }
    ~RawClient() { ::close(m_descriptor); }

    bool connected() const { return m_connected; }
    void send(const std::string& bytes) { ::send(m_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    // Reads until one frame is complete or the deadline passes.
    std::optional<testkit::PeerFrame> readFrame()
    {
        const auto deadline = std::chrono::steady_clock::now() + kDeadline;
        while (std::chrono::steady_clock::now() < deadline) {
            // Buffered bytes are tried before polling, because an earlier read may have brought
            // more than one frame.
            if (auto frame = PeerWire::takeFrame(m_stream)) {
                return frame;
            }
            pollfd descriptor{m_descriptor, POLLIN, 0};
            // The short poll lets the loop look at the deadline again while the peer says nothing.
            if (::poll(&descriptor, 1, 50) > 0) {
                char chunk[4096];
                const ssize_t received = ::recv(m_descriptor, chunk, sizeof(chunk), 0);
                // A closed connection and a passed deadline look the same to the caller: no frame.
                if (received <= 0) {
                    return std::nullopt;
                }
                m_stream.append(chunk, static_cast<size_t>(received));
            }
        }
        return std::nullopt;
    }

private:
    int m_descriptor = -1;
    bool m_connected = false;
    std::string m_stream;
};

std::string systemText(const testkit::PeerFrame& frame)
{
    return PeerWire::systemProcedureText(frame.units.at(0).payload);
}

TEST(PeerWireTest, SixByteSystemUnitMakesTheTwentyOneByteFrame)
{
    // The length byte 0x0f is 15: one flag byte, eight bytes of unit header and six of payload.
    // Version, packet number and the length byte itself add six, which makes 21.
    const std::string frame = PeerWire::encodeFrame(1, {PeerUnit{0xcee114bd, "abcdef"}}, false);
    const std::string expected("\x01\x01\x00\x00\x00\x0f\x00\xbd\x14\xe1\xce\x06\x00\x00\x00"
                               "abcdef",
                               21);
    EXPECT_EQ(expected, frame);
}

TEST(PeerWireTest, LengthGroupsLowestFirst)
{
    // 300 is 2 * 128 + 44, so the low group 0x2c goes first with its continuation bit set, giving
    // ac, then 02. The next two cases sit on either side of the one-byte limit.
    EXPECT_EQ(std::string("\xac\x02"), PeerWire::encodeLength(300));
    EXPECT_EQ(std::string("\x7f"), PeerWire::encodeLength(127));
    EXPECT_EQ(std::string("\x80\x01"), PeerWire::encodeLength(128));
}

TEST(PeerWireTest, FrameRoundTripsCompressedAndWaitsWhenIncomplete)
{
    const std::vector<PeerUnit> units = {{1, std::string(2000, 'x')}, {2, "yz"}};
    std::string stream = PeerWire::encodeFrame(7, units, true);
    // A copy without its last byte stands for a frame still arriving; the full stream stays intact
    // for the second call.
    std::string head = stream.substr(0, stream.size() - 1);
    EXPECT_FALSE(PeerWire::takeFrame(head).has_value());
    const auto frame = PeerWire::takeFrame(stream);
    ASSERT_TRUE(frame.has_value());
    // An exact frame must be consumed to the last byte, or the next one would be read from the
    // wrong place.
    EXPECT_TRUE(stream.empty());
    EXPECT_EQ(7u, frame->packetNumber);
    EXPECT_TRUE(frame->compressed);
    ASSERT_EQ(2u, frame->units.size());
    EXPECT_EQ(units[0].payload, frame->units[0].payload);
    EXPECT_EQ(2u, frame->units[1].contractId);
}

TEST(ScriptedPeerTest, SendsPreparationAndAnswersPing)
{
    ScriptedPeer peer;
    RawClient client(peer.port());
    ASSERT_TRUE(client.connected());

    const auto preparation = client.readFrame();
    ASSERT_TRUE(preparation.has_value());
    EXPECT_EQ(1u, preparation->packetNumber);
    EXPECT_EQ("completePreparation", ScriptedPeer::procedureName(systemText(*preparation)));

    // The fractional form of the time checks that the answer still carries a whole number.
    const std::string ping = "{\"args\":{\"time\":5000.000000000000},\"procedure\":\"ping\"}";
    client.send(PeerWire::encodeFrame(
        1, {PeerUnit{PeerWire::SYSTEM_CONTRACT_ID, PeerWire::encodeSystemProcedure(ping)}}, false));
    const auto answer = client.readFrame();
    ASSERT_TRUE(answer.has_value());
    // The answer continues the numbering after the preparation frame.
    EXPECT_EQ(2u, answer->packetNumber);
    const std::string text = systemText(*answer);
    EXPECT_EQ("ping_Response", ScriptedPeer::procedureName(text));
    EXPECT_NE(std::string::npos, text.find("\"clientTime\":5000"));
    // The peer records a ping before answering it, so this holds as soon as the answer has been
    // read.
    EXPECT_TRUE(peer.waitForSystemProcedure("ping", 1, kDeadline));
}

TEST(ScriptedPeerTest, RepeatsPacketNumberAndRunsContractHandler)
{
    ScriptedPeer peer;
    // Runs on the peer's thread; the reply it sends is posted and framed on a later pass.
    peer.setHandler(42, [](ScriptedPeer& self, const PeerUnit& unit) {
        self.sendUnits({PeerUnit{42, "echo:" + unit.payload}});
    });
    RawClient client(peer.port());
    ASSERT_TRUE(client.readFrame().has_value());

    client.send(PeerWire::encodeFrame(1, {PeerUnit{42, "hi"}}, false));
    const auto echo = client.readFrame();
    ASSERT_TRUE(echo.has_value());
    EXPECT_EQ("echo:hi", echo->units.at(0).payload);

    // Posted before the client sends, so it is in the queue ahead of the reply that the handler
    // will post. The first echo was number 2, and this one must be 2 again.
    peer.repeatNextPacketNumber();
    client.send(PeerWire::encodeFrame(2, {PeerUnit{42, "again"}}, false));
    const auto repeated = client.readFrame();
    ASSERT_TRUE(repeated.has_value());
    EXPECT_EQ(echo->packetNumber, repeated->packetNumber);
}

TEST(ScriptedPeerTest, HangsUpOnGarbageFromTheClient)
{
    ScriptedPeer peer;
    RawClient client(peer.port());
    ASSERT_TRUE(peer.waitForAccepted(1, kDeadline));
    // Nine bytes pass takeFrame's six-byte minimum, so the wrong version byte is examined at once
    // instead of waiting for more input.
    client.send(std::string("\x07garbage!", 9));
    EXPECT_TRUE(peer.waitForClientGone(kDeadline));
}

TEST(ScriptedPeerTest, ReadsBackTheGameProceduresOfOneIdInArrivalOrder)
{
    ScriptedPeer peer;
    RawClient client(peer.port());
    ASSERT_TRUE(client.readFrame().has_value());

    const std::string first = GameProcedureWriter(7).i32(1).bytes();
    const std::string other = GameProcedureWriter(8).i32(2).bytes();
    const std::string second = GameProcedureWriter(7).i32(3).bytes();
    // Too short for an id, yet still recorded as a game procedure. Padded with zeros it would read
    // as id 7, so the expected list for 7 shows that it is left out.
    const std::string shortOne("\x07\x00", 2);
    const auto game = [](const std::string& payload) {
        return PeerUnit{GameProcedureWriter::GMCL_CONTRACT_ID, payload};
    };
    client.send(PeerWire::encodeFrame(1,
                                      {game(first), PeerUnit{42, GameProcedureWriter(7).bytes()}, game(other),
                                       game(shortOne), game(second)},
                                      false));
    // Four of the five units belong to the game contract. The one for contract 42 also carries id
    // 7 but must not be listed.
    ASSERT_TRUE(peer.waitForGameProcedures(4, kDeadline));

    const struct {
        uint32_t procedureId;
        std::vector<std::string> expected;
    } cases[] = {{7, {first, second}}, {8, {other}}, {9, {}}, {0, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.procedureId);
        EXPECT_EQ(peer.receivedGameProcedures(c.procedureId), c.expected);
    }
}

TEST(ScriptedPeerTest, ForgettingWhatItReceivedCountsAfreshFromThere)
{
    ScriptedPeer peer;
    RawClient client(peer.port());
    ASSERT_TRUE(client.readFrame().has_value());
    const auto game = [](std::int32_t value) {
        return PeerUnit{GameProcedureWriter::GMCL_CONTRACT_ID, GameProcedureWriter(7).i32(value).bytes()};
    };
    client.send(PeerWire::encodeFrame(1, {game(1)}, false));
    // Waiting first makes sure that the first frame is recorded before the record is cleared;
    // otherwise it could arrive afterwards and be counted as new.
    ASSERT_TRUE(peer.waitForGameProcedures(1, kDeadline));

    peer.forgetReceived();
    EXPECT_TRUE(peer.receivedFrames().empty());
    EXPECT_TRUE(peer.receivedGameProcedures().empty());
    client.send(PeerWire::encodeFrame(2, {game(2)}, false));
    // Counting has started over, so a count of 1 is now reached by the second frame.
    ASSERT_TRUE(peer.waitForGameProcedures(1, kDeadline));
    EXPECT_EQ(peer.receivedGameProcedures(),
              (std::vector<std::string>{GameProcedureWriter(7).i32(2).bytes()}));
    EXPECT_EQ(peer.receivedFrames().size(), 1U);
}

} // namespace
