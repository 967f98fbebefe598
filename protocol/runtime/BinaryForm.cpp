/*
 * Writes and reads strings as a 32-bit byte length followed by the raw bytes; decodeString takes
 * its length through decodeCount, which the lists use as well.
 */
#include "protocol/runtime/BinaryForm.h"

namespace GmClProto::runtime {

void encodeString(BinaryWriter& writer, const tavol::string& text)
{
    // Nothing is written unless the length and all the bytes fit.
    writer.requireRoom(4 + static_cast<std::uint64_t>(text.size()));
    const auto length = static_cast<unsigned int>(text.size());
    writer.write(&length, sizeof(length));
    writer.write(text.data(), text.size());
}

void decodeString(BinaryReader& reader, tavol::string& text)
{
    const unsigned int length = decodeCount(reader);
    // An oversized length throws here, before assign reserves memory for it.
    const unsigned char* bytes = reader.take(length);
    text.assign(reinterpret_cast<const char*>(bytes), length);
}

unsigned int decodeCount(BinaryReader& reader)
{
    unsigned int count = 0;
    reader.read(&count, sizeof(count));
    return count;
}

} // namespace GmClProto::runtime
