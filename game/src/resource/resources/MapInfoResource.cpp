/*
 * Reads a binary table of fixed-size records into a map by key, for four record types. Loading
 * checks the header, limits the declared record count to what the data can hold, copies those
 * records and then releases the file bytes; find looks them up afterwards.
 */
#include "resource/resources/MapInfoResource.h"

#include "base/logging/Log.h"

#include <algorithm>
#include <cstring>

namespace jqv {

namespace {

std::uint32_t readU32(const unsigned char* pBytes)
{
    // Each byte is widened first, as shifting a promoted int left by 24 could reach its sign bit.
    return static_cast<std::uint32_t>(pBytes[0]) | static_cast<std::uint32_t>(pBytes[1]) << 8 |
           static_cast<std::uint32_t>(pBytes[2]) << 16 | static_cast<std::uint32_t>(pBytes[3]) << 24;
}

} // namespace

template <class T> void MapInfoResource<T>::onLoadingAsync(std::vector<unsigned char>& data)
{
    if (data.size() < kHeaderSize) {
        log::push(log::Resource, log::Error, "map info table %s is shorter than its header: %zu bytes",
                  getName().c_str(), data.size());
        releaseFileCache();
        return;
    }
    for (std::size_t i = 0; i < kHeaderWords; ++i) {
        m_header[i] = readU32(data.data() + 4 * i);
    }
    const std::uint64_t count = m_header[kHeaderWords - 1] >> 16;
    // A partial record at the end is dropped: 110 bytes of 40-byte records give (110 - 20) / 40 =
    // 2, so a declared count of 3 is cut to 2.
    const std::uint64_t whole = (data.size() - kHeaderSize) / T::kSize;
    const std::uint64_t readable = std::min(count, whole);
    if (readable < count) {
        log::push(log::Resource, log::Error, "map info table %s is cut short: %llu of %llu records",
                  getName().c_str(), static_cast<unsigned long long>(readable),
                  static_cast<unsigned long long>(count));
    }
    const unsigned char* pRecord = data.data() + kHeaderSize;
    for (std::uint64_t i = 0; i < readable; ++i, pRecord += T::kSize) {
        T record;
        std::memcpy(record.bytes.data(), pRecord, T::kSize);
        // emplace leaves an existing key alone, so the first of two duplicates stays.
        m_infos.emplace(record.getKey(), record);
    }
    releaseFileCache();
}

template <class T> const T* MapInfoResource<T>::find(const MultiID& key) const
{
    const auto found = m_infos.find(key);
    // The pointer refers into the map and must not outlive this resource.
    return found != m_infos.end() ? &found->second : nullptr;
}

// The templates are defined here and declared extern in the header, so a new record type needs a
// line in both places.
template class MapInfoResource<InfoChipBin>;
template class MapInfoResource<InfoObjectBin>;
template class MapInfoResource<InfoBorderBin>;
template class MapInfoResource<InfoShadowBin>;

} // namespace jqv
