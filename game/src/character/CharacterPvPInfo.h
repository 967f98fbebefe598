/*
 * Carries one player's team UID, team ID and winning streak as a plain value: the constructor sets
 * all three and there are no setters, so new information means a new object.
 */
#pragma once

#include <cstdint>

namespace jqv {

// The PvP information of any player on the field.
class CharacterPvPInfo {
public:
    CharacterPvPInfo(std::uint64_t teamUID, int teamID, int winningStreakCount)
        : m_teamUID(teamUID), m_teamID(teamID), m_winningStreakCount(winningStreakCount)
    {
    }
    virtual ~CharacterPvPInfo() = default;

    std::uint64_t getTeamUID() const { return m_teamUID; }
    int getTeamID() const { return m_teamID; }
    int getWinningStreakCount() const { return m_winningStreakCount; }

private:
    std::uint64_t m_teamUID;
    int m_teamID;
    int m_winningStreakCount;
};

} // namespace jqv
