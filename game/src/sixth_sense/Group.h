/*
 * Carries four values that the constructor fixes and the getters return. There are no setters, so
 * a stored group changes only when a whole other Group is assigned to it.
 */
#pragma once

#include "sixth_sense/SixthSenseTypes.h"

#include <cstdint>

namespace jqv::sixth_sense {

// A group of sixth senses as the server shows it.
class Group {
public:
    Group(GroupID id, std::uint32_t order, MultiID icon, MultiID music)
        : m_id(id), m_order(order), m_icon(icon), m_music(music)
    {
    }
    virtual ~Group() = default;
    Group(const Group&) = default;
    Group& operator=(const Group&) = default;
    // The declared destructor and copies would suppress the implicit moves that GroupList::add()
    // asks for.
    Group(Group&&) = default;
    Group& operator=(Group&&) = default;

    GroupID getId() const { return m_id; }
    std::uint32_t getOrder() const { return m_order; }
    MultiID getIcon() const { return m_icon; }
    MultiID getMusic() const { return m_music; }

private:
    GroupID m_id;
    std::uint32_t m_order;
    MultiID m_icon;
    MultiID m_music;
};

} // namespace jqv::sixth_sense
