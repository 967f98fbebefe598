#pragma once

#include "battle/BoutObject.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Vec2.h"

#include <cstdint>
#include <memory>
#include <string>

namespace jqv {

class FlashPlayer;
class Resource;

// A flash effect on the bout field: bound to a character it follows, or free on the screen. It
// starts where it would be had it started when it was queued, and removes itself from the field
// when it ends, fades out, or its animation cannot be shown.
class BoutEffect : public BoutObject<BoutEffect> {
public:
    static constexpr float kFadeOutDuration = 0.5f;
    static constexpr const char* kLoopFrameLabel = "[loopFrame]";

    // Autoreleased; the animation of the effect name starts loading at once.
    static BoutEffect* create(const std::string& name);
    // Starts loading the animation of an effect name so that a later effect finds it cached.
    static void prepare(const std::string& name);

    // Direction is the character's home direction (1 facing right, -1 left; 1 without one); follow,
    // flip and loop are the production effect's bind, allow-reverse and loop flags; startTime is the
    // queueing moment in milliseconds of the monotonic clock.
    void play(std::uint64_t character, const engine::Vec2& position, float rotation,
              const engine::Vec2& scale, float direction, bool follow, bool flip, bool loop,
              std::uint64_t startTime);
    void changeFadeOutState();
    void changeDestroyState();

    bool isActive() const override { return m_active; }
    int getLocalPriority() const override { return m_localPriority; }

    FlashPlayer* getPlayer() const { return m_pPlayer.get(); }
    const engine::Vec2& getPlayerPosition() const { return m_playerPosition; }
    const engine::Vec2& getPlayerScale() const { return m_playerScale; }
    float getPlayerRotation() const { return m_playerRotation; }
    float getLoopTime() const { return m_loopTime; }
    std::uint64_t getCharacter() const { return m_character; }

    float statePlaying(float time);
    float stateFadeOut(float time);
    float stateDestroy(float time);

    void onEnter() override;
    void onExit() override;

protected:
    BoutEffect();
    ~BoutEffect() override;

private:
    static std::string animationPath(const std::string& name);
    void onLoadCompleteResource(const std::shared_ptr<Resource>& pResource);
    void onRepeateCallback(engine::Ref* pSender);
    void setupPosition();
    void findLoopTime();
    // Seconds since the effect was queued.
    float elapsedSeconds() const;
    // True when the player started; false when its time is over already.
    bool startPlayer(bool keepAlive);

    std::uint64_t m_character = 0;
    bool m_active = false;
    bool m_playRequested = false;
    bool m_follow = false;
    bool m_loop = false;
    engine::RefPtr<FlashPlayer> m_pPlayer;
    engine::Vec2 m_playerPosition;
    engine::Vec2 m_playerScale{1.0f, 1.0f};
    float m_playerRotation = 0.0f;
    float m_loopTime = 0.0f;
    std::uint64_t m_startTime = 0;
    int m_localPriority = 0;
};

} // namespace jqv
