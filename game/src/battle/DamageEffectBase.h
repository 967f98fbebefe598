#pragma once

#include "battle/BoutObjectBase.h"

#include <cstdint>
#include <memory>
#include <string>

namespace jqv {

class BoutSystem;
class Resource;
class Sprite;

// A pop-up over a character hit by a skill: hidden until its delay has passed and its pictures
// have loaded, then placed once, animated by the kind, and removed 3 s later.
class DamageEffectBase : public BoutObjectBase {
public:
    static constexpr int kDisplayPriority = 12;
    static constexpr int kUpdatePriority = 1;
    static constexpr int kNumberTag = 1000;
    static constexpr int kPlateTag = 2000;
    static constexpr int kMissTag = 2001;
    static constexpr int kGuardTag = 2002;
    static constexpr int kSpecialMarkTag = 3000;
    static constexpr float kLifeTime = 3.0f;
    // Kept inside the bout's visible rectangle by this much on each side.
    static constexpr float kScreenMargin = 50.0f;

    static std::string getBackgroundFilePath(int effectClass, int effectId);

    bool isActive() const override { return true; }
    // Called once, when the delay is over and every picture has loaded.
    virtual void onActivate() {}

    void onEnter() override;
    void onExit() override;
    void update(float time) override;

    // True when the target is in the bout's characters and stands against the own side.
    bool isTargetEnemy() const;
    bool isActivated() const { return m_activated; }
    std::uint64_t getTarget() const { return m_target; }
    std::int32_t getEffectType() const { return m_type; }
    std::int32_t getValue() const { return m_value; }
    float getDelay() const { return m_delay; }

protected:
    DamageEffectBase() = default;
    ~DamageEffectBase() override = default;

    // The node's own initialisation; the pop-up starts hidden.
    bool initEffect(std::uint64_t target, std::int32_t type, float delay, std::int32_t value);
    // A hidden picture child loading asynchronously; none when no storage holds the path.
    void addLoadingSprite(const std::string& path, int tag, int zOrder);
    // The start point near the target, pushed off the pop-ups already shown.
    void setupDamageEffectPosition();
    void removeAfterLifeTime();
    void removeNow();
    // The battle's bout, or null.
    static BoutSystem* bout();

private:
    void onLoadSprite(Sprite* pSprite, std::shared_ptr<Resource> pResource);
    engine::Vec2 pushedOffOthers(engine::Vec2 point) const;
    void keepOnScreen();

    bool m_activated = false;
    std::uint64_t m_target = 0;
    std::int32_t m_type = 0;
    float m_delay = 0.0f;
    std::int32_t m_value = 0;
    int m_pendingImages = 0;
};

} // namespace jqv
