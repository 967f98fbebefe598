#pragma once

#include "character/Type.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace jqv::character {

class Character;

// The characters of one kind, rebuilt from the manager's table on the first look after a change.
class Container {
public:
    using CharacterMap = std::unordered_map<std::uint64_t, std::shared_ptr<Character>>;

    Container(Type type, std::shared_ptr<const CharacterMap> pTable);
    virtual ~Container() = default;
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    Container(Container&&) = default;
    Container& operator=(Container&&) = default;

    const CharacterMap& get();
    void setDirty() { m_dirty = true; }
    bool isDirty() const { return m_dirty; }
    Type getType() const { return m_type; }

private:
    Type m_type;
    std::shared_ptr<const CharacterMap> m_pTable;
    CharacterMap m_characters;
    bool m_dirty = true;
};

} // namespace jqv::character
