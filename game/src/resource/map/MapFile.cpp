/*
 * Unpacks a compressed map file under a size limit and parses the result into a Root message.
 * Damaged input still yields whatever could be read, while input over the byte or cell limit
 * yields an empty message; both make read return false, so the result alone does not tell whether
 * the message has content.
 */
#include "resource/map/MapFile.h"

#include "base/logging/Log.h"
#include "resource/map/mapformat.pb.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace jqv {

namespace {

// The largest window, with the header told apart: gzip or zlib.
constexpr int kAutoDetectWindowBits = 15 + 32;
// Output grows by at most this much per round, so memory follows the real size of the data.
constexpr std::size_t kInflateStep = 256u * 1024u;

} // namespace

MapFile::Inflation MapFile::inflate(const std::vector<unsigned char>& compressed,
                                    std::vector<unsigned char>& out)
{
    out.clear();
    z_stream stream{};
    if (inflateInit2(&stream, kAutoDetectWindowBits) != Z_OK) {
        return Inflation::kBroken;
    }
    const unsigned char* pNext = compressed.data();
    std::size_t remaining = compressed.size();
    bool tooLarge = false;
    int status = Z_OK;
    while (status == Z_OK) {
        // zlib counts input in a uInt, which may be narrower than size_t, so a large file is
        // handed over in pieces, the next one only when the last is used up.
        if (stream.avail_in == 0 && remaining > 0) {
            const std::size_t piece = std::min<std::size_t>(remaining, std::numeric_limits<uInt>::max());
            stream.next_in = const_cast<unsigned char*>(pNext);
            stream.avail_in = static_cast<uInt>(piece);
            pNext += piece;
            remaining -= piece;
        }
        const std::size_t before = out.size();
        if (before == kMaximumInflatedBytes) {
            // Full: the stream must end without one more byte.
            unsigned char probe = 0;
            stream.next_out = &probe;
            stream.avail_out = 1;
            status = ::inflate(&stream, Z_NO_FLUSH);
            // Data of exactly the maximum size is still accepted: the probe byte stays unused when
            // the stream only has its end left to report.
            tooLarge = stream.avail_out == 0;
            if (tooLarge) {
                break;
            }
            continue;
        }
        const std::size_t room = std::min(kInflateStep, kMaximumInflatedBytes - before);
        out.resize(before + room);
        stream.next_out = out.data() + before;
        stream.avail_out = static_cast<uInt>(room);
        // Input that runs out early makes zlib return Z_BUF_ERROR, which ends the loop and counts
        // as broken. Empty input ends the same way.
        status = ::inflate(&stream, Z_NO_FLUSH);
        // Cuts off the part zlib did not fill, so the vector holds only real output even after an
        // error.
        out.resize(before + room - stream.avail_out);
    }
    inflateEnd(&stream);
    if (tooLarge) {
        out.clear();
        out.shrink_to_fit();
        return Inflation::kTooLarge;
    }
    return status == Z_STREAM_END ? Inflation::kWhole : Inflation::kBroken;
}

bool MapFile::read(const std::string& name, const std::vector<unsigned char>& file, map::data::Root& root)
{
    root.Clear();
    std::vector<unsigned char> bytes;
    const Inflation inflation = inflate(file, bytes);
    if (inflation == Inflation::kTooLarge) {
        log::push(log::Resource, log::Error, "map file %s inflates to more than %zu bytes", name.c_str(),
                  kMaximumInflatedBytes);
        return false;
    }
    if (inflation == Inflation::kBroken) {
        log::push(log::Resource, log::Error, "map file %s is broken after %zu bytes; the part read is used",
                  name.c_str(), bytes.size());
    }
    // Partial parsing accepts absent required fields and keeps what it read; IsInitialized then
    // reports whether any are absent.
    const bool parsed =
        root.ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size())) && root.IsInitialized();
    if (!parsed) {
        log::push(log::Resource, log::Error, "map file %s did not parse whole; the part read is used",
                  name.c_str());
    }
    // Widened before multiplying: 65536 x 65536 would wrap to 0 in 32 bits and pass the limit.
    const std::uint64_t cells = static_cast<std::uint64_t>(root.width()) * root.height();
    if (cells > kMaximumCells) {
        // Logged before clearing, which resets the width and height being printed.
        log::push(log::Resource, log::Error, "map file %s has %u x %u cells, more than %llu", name.c_str(),
                  root.width(), root.height(), static_cast<unsigned long long>(kMaximumCells));
        root.Clear();
        return false;
    }
    return inflation == Inflation::kWhole && parsed;
}

} // namespace jqv
