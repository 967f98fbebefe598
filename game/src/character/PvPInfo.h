/*
 * Carries the server-reported PvP values as one snapshot with getters and no setters, so a change
 * means building or assigning a whole new object; a default-constructed one reads zero in each
 * field.
 */
#pragma once

#include <cstdint>

namespace jqv {

// The own character's PvP information as the server last sent it.
class PvPInfo {
public:
    PvPInfo() = default;
    PvPInfo(std::uint64_t teamUID, int battlePoint, int winningStreakCount, int jobID)
        : m_teamUID(teamUID), m_battlePoint(battlePoint), m_winningStreakCount(winningStreakCount),
          m_jobID(jobID)
    {
    }
    // Virtual so that a derived info can be deleted through a PvPInfo pointer.
    virtual ~PvPInfo() = default;

    std::uint64_t getTeamUID() const { return m_teamUID; }
    int getBattlePoint() const { return m_battlePoint; }
    int getWinningStreakCount() const { return m_winningStreakCount; }
    int getJobID() const { return m_jobID; }

private:
    std::uint64_t m_teamUID = 0;
    int m_battlePoint = 0;
    int m_winningStreakCount = 0;
    int m_jobID = 0;
};

} // namespace jqv
