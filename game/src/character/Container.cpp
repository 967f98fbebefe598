/*
 * Filters the shared table down to one kind, but only when get() finds the dirty flag set; until
 * then the old view, and the characters it shares ownership of, stay as they were.
 */
#include "character/Container.h"

#include "character/Character.h"

namespace jqv::character {

Container::Container(Type type, std::shared_ptr<const CharacterMap> pTable)
    : m_type(type), m_pTable(std::move(pTable))
{
}

const Container::CharacterMap& Container::get()
{
    if (m_dirty) {
        m_characters.clear();
        for (const auto& entry : *m_pTable) {
            if (entry.second->type() == m_type) {
                m_characters.insert(entry);
            }
        }
        m_dirty = false;
    }
    return m_characters;
}

} // namespace jqv::character
