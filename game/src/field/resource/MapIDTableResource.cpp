/*
 * Parses a binary table into maps keyed by 16-bit ids. The header holds five counts and the
 * sections follow it back to back, so where a section begins depends on the ones before it.
 * Reading therefore stops at the first section that falls short, and what was read until then
 * stays available to the lookups.
 */
#include "field/resource/MapIDTableResource.h"

#include "base/logging/Log.h"

namespace jqv {

namespace {

std::uint16_t readU16(const std::vector<unsigned char>& data, std::size_t offset)
{
    // Low byte first: the bytes 0x34 0x12 give 0x1234. The caller makes sure that both bytes
    // exist.
    return static_cast<std::uint16_t>(data[offset] | data[offset + 1] << 8);
}

} // namespace

void MapIDTableResource::onLoadingAsync(std::vector<unsigned char>& data)
{
    if (data.size() < kHeaderSize) {
        log::push(log::Resource, log::Error, "map id table %s is shorter than its header: %zu bytes",
                  getName().c_str(), data.size());
        releaseFileCache();
        return;
    }
    std::size_t offset = kHeaderSize;
    // The order of the calls is the order in the file, as each moves offset past its own section.
    // After a failure the && skips the rest.
    bool whole = readIDs(data, offset, readU16(data, 14), m_chips) &&
                 readIDs(data, offset, readU16(data, 16), m_objects) &&
                 readIDs(data, offset, readU16(data, 18), m_borders) &&
                 readIDs(data, offset, readU16(data, 20), m_shadows);
    whole = whole && readColorEdits(data, offset, readU16(data, 22));
    if (!whole) {
        log::push(log::Resource, log::Error, "map id table %s is shorter than its counts: %zu bytes",
                  getName().c_str(), data.size());
    }
    releaseFileCache();
}

const MapIDTableResource::ColorEdit* MapIDTableResource::getColorEdit(std::uint16_t id) const
{
    const auto found = m_colorEdits.find(id);
    return found != m_colorEdits.end() ? &found->second : nullptr;
}

const MultiID* MapIDTableResource::find(const std::map<std::uint16_t, MultiID>& ids, std::uint16_t id)
{
    const auto found = ids.find(id);
    // A map's elements don't move when others are inserted, so the pointer holds as long as its
    // entry does.
    return found != ids.end() ? &found->second : nullptr;
}

bool MapIDTableResource::readIDs(const std::vector<unsigned char>& data, std::size_t& offset,
                                 std::size_t count, std::map<std::uint16_t, MultiID>& ids)
{
    for (std::size_t i = 0; i < count; ++i, offset += kIDEntrySize) {
        // The subtraction can't wrap: offset starts within the data and advances by entries
        // already found to fit.
        if (data.size() - offset < kIDEntrySize) {
            return false;
        }
        ids.emplace(readU16(data, offset),
                    MultiID(data[offset + 2], data[offset + 3], readU16(data, offset + 4)));
    }
    return true;
}

// Takes offset by value, since nothing is read after this section.
bool MapIDTableResource::readColorEdits(const std::vector<unsigned char>& data, std::size_t offset,
                                        std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i, offset += kColorEditEntrySize) {
        if (data.size() - offset < kColorEditEntrySize) {
            return false;
        }
        ColorEdit edit;
        for (std::size_t v = 0; v < edit.values.size(); ++v) {
            // The values follow the two-byte id and are stored in hundredths: 150 becomes 1.5. The
            // sixth starts at byte 12 and ends the 14-byte entry.
            edit.values[v] = static_cast<float>(readU16(data, offset + 2 + 2 * v)) * 0.01f;
        }
        m_colorEdits.emplace(readU16(data, offset), edit);
    }
    return true;
}

} // namespace jqv
