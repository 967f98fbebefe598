#pragma once

#include "base/utility/MultiID.h"
#include "resource/Resource.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace jqv {

// Resource kind 14: a table from small local numbers to the MultiIDs of chips, objects, borders and
// shadows, and to colour edits.
class MapIDTableResource final : public Resource {
public:
    static constexpr int kResourceKind = 14;
    static constexpr std::size_t kHeaderSize = 24;
    static constexpr std::size_t kIDEntrySize = 6;
    static constexpr std::size_t kColorEditEntrySize = 14;

    struct ColorEdit {
        std::array<float, 6> values{};
    };

    using Resource::Resource;

    void initialize() override {}
    int getType() const override { return kResourceKind; }
    // Reads the entries the file holds whole, the first of each id kept; a file shorter than its
    // counts keeps its whole entries, with an Error line.
    void onLoadingAsync(std::vector<unsigned char>& data) override;
    void onLoadComplete(std::vector<unsigned char>&) override {}

    // Null for an id the table does not hold.
    const MultiID* getMultiIDChip(std::uint16_t id) const { return find(m_chips, id); }
    const MultiID* getMultiIDObject(std::uint16_t id) const { return find(m_objects, id); }
    const MultiID* getMultiIDBorder(std::uint16_t id) const { return find(m_borders, id); }
    const MultiID* getMultiIDShadow(std::uint16_t id) const { return find(m_shadows, id); }
    const ColorEdit* getColorEdit(std::uint16_t id) const;

private:
    static const MultiID* find(const std::map<std::uint16_t, MultiID>& ids, std::uint16_t id);
    // Reads `count` entries from `offset` while they fit; false when the file ended first.
    static bool readIDs(const std::vector<unsigned char>& data, std::size_t& offset, std::size_t count,
                        std::map<std::uint16_t, MultiID>& ids);
    bool readColorEdits(const std::vector<unsigned char>& data, std::size_t offset, std::size_t count);

    std::map<std::uint16_t, MultiID> m_chips;
    std::map<std::uint16_t, MultiID> m_objects;
    std::map<std::uint16_t, MultiID> m_borders;
    std::map<std::uint16_t, MultiID> m_shadows;
    std::map<std::uint16_t, ColorEdit> m_colorEdits;
};

} // namespace jqv
