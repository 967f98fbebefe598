/*
 * Turns lists of units into framed wire bytes and takes frames back off a received byte stream.
 * Encoding works from the inside out: units are joined into a batch, the batch gets a flag byte
 * and optional compression, and the result goes behind the version, packet number and length.
 * takeFrame removes the same layers in the opposite order and leaves the batch to decodeBatch. No
 * state is kept between calls, so the caller owns both the stream buffer and the packet numbering.
 */
#include "testing/peer/PeerWire.h"

#include <snappy.h>

#include <stdexcept>

namespace testkit {

namespace {

// Least significant byte first whatever the host's byte order: 0xcee114bd is written as bd 14 e1
// ce.
void appendU32(std::string& out, uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<char>((value >> shift) & 0xff));
    }
}

// Does no bounds check of its own; the caller makes sure that four bytes exist at offset.
uint32_t readU32(const std::string& in, size_t offset)
{
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        // The cast prevents sign extension: a plain char of 0xbd could otherwise fill the upper 24
        // bits with ones.
        value = (value << 8) | static_cast<unsigned char>(in[offset + i]);
    }
    return value;
}

std::vector<PeerUnit> decodeBatch(const std::string& batch)
{
    std::vector<PeerUnit> units;
    size_t offset = 0;
    while (batch.size() - offset > 4) {
        if (batch.size() - offset < 8) {
            throw std::runtime_error("unit header cut short");
        }
        PeerUnit unit;
        unit.contractId = readU32(batch, offset);
        const uint32_t length = readU32(batch, offset + 4);
        offset += 8;
        // Compared by subtraction because offset never passes the size, whereas offset + length
        // could wrap where size_t has 32 bits.
        if (batch.size() - offset < length) {
            throw std::runtime_error("unit payload cut short");
        }
        unit.payload = batch.substr(offset, length);
        offset += length;
        units.push_back(std::move(unit));
    }
    return units;
}

} // namespace

std::string PeerWire::encodeLength(uint32_t length)
{
    std::string out;
    // The body runs at least once, so a length of 0 still yields one zero byte.
    do {
        unsigned char group = length & 0x7f;
        length >>= 7;
        if (length != 0) {
            group |= 0x80;
        }
        out.push_back(static_cast<char>(group));
    } while (length != 0);
    return out;
}

std::string PeerWire::encodeBatch(const std::vector<PeerUnit>& units)
{
    std::string batch;
    for (const PeerUnit& unit : units) {
        appendU32(batch, unit.contractId);
        appendU32(batch, static_cast<uint32_t>(unit.payload.size()));
        batch += unit.payload;
    }
    return batch;
}

std::string PeerWire::encodeFrame(uint32_t packetNumber, const std::vector<PeerUnit>& units, bool compress)
{
    const std::string batch = encodeBatch(units);
    std::string payload;
    if (compress) {
        std::string compressed;
        snappy::Compress(batch.data(), batch.size(), &compressed);
        payload = std::string(1, '\1') + compressed;
    } else {
        payload = std::string(1, '\0') + batch;
    }
    std::string frame(1, '\1');
    appendU32(frame, packetNumber);
    // The length counts the flag byte as well: a 14-byte batch sent plain is announced as 15.
    frame += encodeLength(static_cast<uint32_t>(payload.size()));
    frame += payload;
    return frame;
}

std::optional<PeerFrame> PeerWire::takeFrame(std::string& stream)
{
    if (stream.size() < 6) {
        return std::nullopt;
    }
    if (stream[0] != '\1') {
        throw std::runtime_error("unknown frame version");
    }
    PeerFrame frame;
    frame.packetNumber = readU32(stream, 1);
    size_t offset = 5;
    uint32_t length = 0;
    for (int group = 0;; ++group) {
        // Four groups carry 28 bits, so 268435455 is the largest length accepted.
        if (group == 4) {
            throw std::runtime_error("length has more than four groups");
        }
        // Nothing has been erased so far, so the caller can append more bytes and call again from
        // the start of the frame.
        if (offset >= stream.size()) {
            return std::nullopt;
        }
        const unsigned char byte = static_cast<unsigned char>(stream[offset++]);
        length |= static_cast<uint32_t>(byte & 0x7f) << (7 * group);
        if ((byte & 0x80) == 0) {
            break;
        }
    }
    if (stream.size() - offset < length) {
        return std::nullopt;
    }
    if (length == 0) {
        throw std::runtime_error("empty payload");
    }
    const std::string payload = stream.substr(offset, length);
    // The frame leaves the stream before its contents are decoded, so an exception thrown below
    // has already consumed it.
    stream.erase(0, offset + length);
    frame.compressed = payload[0] != '\0';
    std::string batch;
    if (frame.compressed) {
        if (!snappy::Uncompress(payload.data() + 1, payload.size() - 1, &batch)) {
            throw std::runtime_error("corrupt snappy data");
        }
    } else {
        batch = payload.substr(1);
    }
    frame.units = decodeBatch(batch);
    return frame;
}

std::string PeerWire::encodeSystemProcedure(const std::string& json)
{
    std::string payload;
    appendU32(payload, static_cast<uint32_t>(json.size()));
    return payload + json;
}

std::string PeerWire::systemProcedureText(const std::string& payload)
{
    // Testing for four bytes first keeps the subtraction from wrapping and gives readU32 its full
    // length field.
    if (payload.size() < 4 || payload.size() - 4 < readU32(payload, 0)) {
        throw std::runtime_error("System procedure cut short");
    }
    return payload.substr(4, readU32(payload, 0));
}

} // namespace testkit
