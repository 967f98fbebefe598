/*
 * Carries the name colour index out of a server record as a small copyable value; a default one
 * selects index 0.
 */
#pragma once

#include "protocol/battle_quest.h"

namespace jqv::character {

// Selects a player's name colour.
class PlayerFieldNameInfo {
public:
    PlayerFieldNameInfo() = default;
    explicit PlayerFieldNameInfo(const GmClProto::t_PlayerFieldNameInfo& record)
        : m_nameColorIndex(record.iNameColor)
    {
    }

    int getNameColorIndex() const { return m_nameColorIndex; }

private:
    int m_nameColorIndex = 0;
};

} // namespace jqv::character
