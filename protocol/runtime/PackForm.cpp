/*
 * Copies raw bytes and zero-terminated strings between values and the memory under a Pack cursor.
 * Each read or write checks the room left first and moves position last, so a call that throws
 * leaves the cursor where it was. Writers raise the push exception and readers the parse
 * exception.
 */
#include "protocol/runtime/PackForm.h"

#include <cstring>

namespace GmClProto::runtime {

namespace {

// A cursor at or past end has room 0, so a negative distance never turns into a huge size.
std::size_t roomOf(const tavol::Pack& pack)
{
    return pack.position < pack.end ? static_cast<std::size_t>(pack.end - pack.position) : 0;
}

} // namespace

void packWriteBytes(tavol::Pack& pack, const void* bytes, std::size_t count)
{
    if (roomOf(pack) < count) {
        throw tavol::IProtocolPushFailedException();
    }
    std::memcpy(pack.position, bytes, count);
    pack.position += count;
}

void packReadBytes(tavol::Pack& pack, void* bytes, std::size_t count)
{
    if (roomOf(pack) < count) {
        throw tavol::IProtocolParseFailedException();
    }
    std::memcpy(bytes, pack.position, count);
    pack.position += count;
}

void packWriteString(tavol::Pack& pack, const tavol::string& text)
{
    // The terminating zero needs room too, and nothing is written without it.
    if (roomOf(pack) < text.size() + 1) {
        throw tavol::IProtocolPushFailedException();
    }
    std::memcpy(pack.position, text.data(), text.size());
    pack.position[text.size()] = 0;
    pack.position += text.size() + 1;
}

tavol::string packReadString(tavol::Pack& pack)
{
    const std::size_t room = roomOf(pack);
    // The search is bounded by the room left, so a string with no zero before end fails instead of
    // being read beyond it.
    const void* terminator = room == 0 ? nullptr : std::memchr(pack.position, 0, room);
    if (terminator == nullptr) {
        throw tavol::IProtocolParseFailedException();
    }
    const auto* last = static_cast<const unsigned char*>(terminator);
    tavol::string text(reinterpret_cast<const char*>(pack.position),
                       static_cast<std::size_t>(last - pack.position));
    pack.position += text.size() + 1;
    return text;
}

} // namespace GmClProto::runtime
