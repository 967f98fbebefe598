#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace testkit {

// One unit of a batch as the peer sees it: the contract it belongs to and its bytes.
struct PeerUnit {
    uint32_t contractId = 0;
    std::string payload;
};

// One frame parsed from the client's stream.
struct PeerFrame {
    uint32_t packetNumber = 0;
    bool compressed = false;
    std::vector<PeerUnit> units;
};

// The transport's wire format written from its description alone, so that a framing mistake
// made the same way on both sides cannot hide: frame = version 1, packet number, length in
// 7-bit groups, payload; payload = flag byte (0 plain, 1 snappy) and a batch of units.
class PeerWire {
public:
    static constexpr uint32_t SYSTEM_CONTRACT_ID = 0xcee114bd;

    static std::string encodeLength(uint32_t length);
    static std::string encodeBatch(const std::vector<PeerUnit>& units);
    static std::string encodeFrame(uint32_t packetNumber, const std::vector<PeerUnit>& units, bool compress);

    // Takes one complete frame off the front of the stream; nothing while it is incomplete.
    // Throws std::runtime_error for a stream the format does not allow.
    static std::optional<PeerFrame> takeFrame(std::string& stream);

    // The System contract's JSON form: a 4-byte length and the text.
    static std::string encodeSystemProcedure(const std::string& json);
    static std::string systemProcedureText(const std::string& payload);
};

} // namespace testkit
