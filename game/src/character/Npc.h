#pragma once

#include "character/Player.h"

#include "flash/player/FlashPlayer.h"

#include "engine/base/RefPtr.h"

#include <memory>

namespace jqv {
class Resource;
} // namespace jqv

namespace jqv::character {

// A non-player character that can be talked to; a speech bubble plays above it while the own
// character is near.
class Npc : public Player {
public:
    static constexpr const char* kBubblePath = "gui/field/fuki00.qxan";
    // The own character talks and the bubble plays within this distance.
    static constexpr float kTalkRange = 250.0f;
    // Beyond the talk range and within this one the bubble stops; farther away it is left alone.
    static constexpr float kBubbleStopRange = 300.0f;

    static Npc* create(unsigned int motionObject);

    Type type() const override { return Type::Npc; }
    // Asks the server to talk when the own character is within the talk range; true then.
    bool talkedBy() override;
    // The largest float without an own character.
    float getDistanceWithSelfPlayer() const;
    bool isPresentSelfPlayerWithinRange(float range) const;

    void update(float dt) override;
    void onEnter() override;

    FlashPlayer* getBubble() const { return m_pBubble.get(); }

protected:
    Npc() = default;
    ~Npc() override;

private:
    void onLoadCompleteResource(const std::shared_ptr<Resource>& pResource);
    void onRepeateCallback(engine::Ref* pPlayer);
    void updateBubble();

    engine::RefPtr<FlashPlayer> m_pBubble;
};

} // namespace jqv::character
