#pragma once

#include "community_model/gpsweb/CharacterInfoOne.h"

#include <cstdint>
#include <vector>

namespace json11 {
class Json;
}

namespace jqv::gpsweb {

// The nearby characters' records, in answer order.
class CharacterInfo {
public:
    virtual ~CharacterInfo() = default;

    // A "body" that is not an array is logged and keeps the entries.
    void updateInfo(const json11::Json& answer);
    void clear() { m_entries.clear(); }

    int getCharacterTotal() const { return static_cast<int>(m_entries.size()); }
    std::vector<std::uint64_t> getCharacterUIDs() const;
    const std::vector<CharacterInfoOne>& getEntries() const { return m_entries; }

private:
    std::vector<CharacterInfoOne> m_entries;
};

} // namespace jqv::gpsweb
