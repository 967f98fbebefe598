#pragma once

#include "testing/peer/ScriptedPeer.h"

#include "protocol/common.h"

#include <cstdint>

namespace vardel::localworld {

// The own character's record as the game server keeps it, and its one owner: a hunter of hunter rank 1
// with half its EP, its job level, the experience gained in that level and the experience the next
// level needs, and its poro; and the job table, whose hunter row is at that level. Every part of the
// world that changes the record goes through here, and each change is told to the client at once with
// the fields it changed; a character login tells the job table and the record whole, as they stand, so
// they outlast every relogin. Kept on the game server's network thread.
class OwnRecord {
public:
    static constexpr int kHunterJob = 1;
    static constexpr const char* kHunterName = "Hunter";
    static constexpr std::uint32_t kFirstLevel = 1;
    static constexpr std::uint32_t kLevelCap = 50;
    static constexpr int kMaxEP = 10;
    static constexpr std::uint32_t kStartingPoro = 5000;
    static constexpr std::uint32_t kExpPerLevel = 100;

    // The experience that a job level asks before the next one: 100 at level 1, 100 more each level.
    static constexpr std::uint32_t nextExpOf(std::uint32_t level) { return kExpPerLevel * level; }
    // The hunter's own strength, before its equipment. The hit rate counts from 1000, a plain hit.
    static GmClProto::t_GmBasicStatus hunterStatus();

    // The character logs in: the job table and the record are told whole to it.
    void logIn(testkit::ScriptedPeer& peer, const GmClProto::t_CUID& owner);

    void earn(testkit::ScriptedPeer& peer, std::uint32_t poro);
    // Takes the poro, or takes nothing and tells nothing when the character has less.
    bool pay(testkit::ScriptedPeer& peer, std::uint32_t poro);
    // What a won bout gives: one record of the new experience and poro. Experience that reaches the
    // next level's carries into it; a level reached comes with the job table at the new level before
    // the record, and the level's change after it.
    void gain(testkit::ScriptedPeer& peer, std::uint32_t exp, std::uint32_t poro);

    std::uint32_t level() const { return m_level; }
    std::uint32_t exp() const { return m_exp; }
    std::uint32_t nextExp() const { return m_nextExp; }
    std::uint32_t poro() const { return m_poro; }

private:
    void sendJobs(testkit::ScriptedPeer& peer) const;
    void send(testkit::ScriptedPeer& peer, std::uint32_t mask) const;
    // Raises the level while the experience reaches the next one's, below the cap.
    void levelUp();

    GmClProto::t_CUID m_owner;
    std::uint32_t m_level = kFirstLevel;
    std::uint32_t m_exp = 0;
    std::uint32_t m_nextExp = nextExpOf(kFirstLevel);
    std::uint32_t m_poro = kStartingPoro;
};

} // namespace vardel::localworld
