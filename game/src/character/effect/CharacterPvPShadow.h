#pragma once

#include "sprite/Sprite.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

#include <memory>
#include <string>

namespace jqv {

class Resource;

// The team-coloured shadow under a player in PvP areas.
class CharacterPvPShadow : public engine::Node {
public:
    // The sprite stands this high above the node, under the player's feet.
    static constexpr float kRaise = 14.0f;

    static CharacterPvPShadow* create(int teamNumber);
    // "map/common/pvp_shadow_%03d.png" with the team number.
    static std::string imagePath(int teamNumber);

    int getTeamNumber() const { return m_teamNumber; }
    void onEnter() override;
    void onExit() override;

protected:
    explicit CharacterPvPShadow(int teamNumber) : m_teamNumber(teamNumber) {}
    ~CharacterPvPShadow() override = default;

private:
    void onLoadSprite(Sprite* pSprite, std::shared_ptr<Resource> pResource);

    int m_teamNumber;
    engine::RefPtr<Sprite> m_pLoading;
    engine::RefPtr<Sprite> m_pSprite;
};

} // namespace jqv
