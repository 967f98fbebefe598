#pragma once

#include "character/Player.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace jqv::pathfinding {
class SimpleAStar;
} // namespace jqv::pathfinding

namespace jqv::character {

// The logged-in player's own character: it walks paths the A* search finds over the map tiles, its
// mover reports the walk to the server, the landscape pushes it back where it may not stand, and it
// shows a mark while active enemies target it.
class SelfPlayer : public Player {
public:
    // The mover reports the walk at this interval.
    static constexpr std::uint64_t kMoveRequestInterval = 250;

    static SelfPlayer* create(unsigned int motionObject, float speed,
                              const PlayerFieldNameInfo& fieldNameInfo);

    Type type() const override { return Type::SelfPlayer; }
    // Searches a path over the tiles and walks it; the callback gets the target and the planner's result.
    void move(const engine::Vec2& from, const engine::Vec2& to, const MoveCallback& callback) override;
    using Player::move;
    // Also lets the mover report the walks in that area.
    void setAreaUID(std::uint64_t areaUID) override;
    void setPvPInfo(std::shared_ptr<CharacterPvPInfo> pInfo) override;
    void updateActor(float dt) override;
    void update(float dt) override;
    // An active enemy started or stopped targeting the own character; each is counted once.
    void receiveTargetProcess(std::uint64_t cuid);
    void receiveUnTargetProcess(std::uint64_t cuid);
    const std::vector<std::uint64_t>& getTargetingEnemies() const { return m_targetingEnemies; }

protected:
    SelfPlayer() = default;
    ~SelfPlayer() override = default;

    bool isSelf() const override { return true; }

private:
    // The mark's side follows the facing unless the model is mirrored.
    void followFacing();

    std::vector<std::uint64_t> m_targetingEnemies;
    // The one searcher every path move of the own character borrows.
    static std::shared_ptr<pathfinding::SimpleAStar> s_pAStar;
};

} // namespace jqv::character
