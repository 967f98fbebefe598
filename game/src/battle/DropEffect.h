#pragma once

#include "battle/BoutObject.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Vec2.h"

#include <cstdint>
#include <memory>
#include <string>

namespace jqv {

namespace gui {
class LabelEdge;
} // namespace gui

class DropEffectShadow;
class FlashPlayer;
class Resource;

// One dropped unit jumping out of a defeated enemy: it bounces twice, shows its name and then lies
// on the field for the rest of the bout. A sixth-sense coin floats up instead and fades away.
class DropEffect : public BoutObject<DropEffect> {
public:
    struct Info {
        std::int32_t itemId = 0;
        // Carried with the drop record; the drop itself does not use it.
        std::int32_t rarity = 0;
        std::string name;
    };

    static constexpr int kDisplayPriority = 5;
    static constexpr int kCoinDisplayPriority = 11;
    static constexpr int kNameZOrder = 10;
    static constexpr float kGravity = 1500.0f;
    static constexpr float kLaunchSpeed = 500.0f;
    static constexpr float kLaunchSpread = 140.0f;
    static constexpr float kScreenMargin = 50.0f;
    static constexpr float kCoinRiseSpeed = 5.0f;
    static constexpr float kRestartTime = 1.0f;

    // Autoreleased and put on the battle's bout field; null when the name label cannot be made.
    static DropEffect* create(const Info& info, float x, float y, float delay);
    // Starts loading the item's drop animation so that a later drop finds it cached.
    static void prepare(const Info& info);
    static bool isSixthSenseCoin(const Info& info);
    static std::string animationPath(const Info& info);

    bool isActive() const override { return true; }
    void setOpacity(std::uint8_t opacity) override;
    // The name's show-and-hide; with `remove` the whole drop fades with it and leaves the field.
    void playNameFade(float delay, float hold, bool remove);

    float stateLoadWait(float time);
    float stateAnimateNormal(float time);
    float stateAnimateSixthSenseCoin(float time);

    void onEnter() override;
    void onExit() override;

    FlashPlayer* getPlayer() const { return m_pPlayer.get(); }
    gui::LabelEdge* getNameLabel() const { return m_pName.get(); }
    DropEffectShadow* getShadow() const { return m_pShadow.get(); }
    int getPhase() const { return m_phase; }
    int getBouncesLeft() const { return m_bouncesLeft; }
    const engine::Vec2& getVelocity() const { return m_velocity; }
    const engine::Vec2& getSquashScale() const { return m_squashScale; }
    const engine::Vec2& getGroundPosition() const { return m_groundPosition; }

protected:
    DropEffect() = default;
    ~DropEffect() override;

private:
    using BoutObject<DropEffect>::init;
    bool init(const Info& info, float x, float y, float delay);
    bool initName(const std::string& name, bool coin);
    void initShadow();
    void onLoadAnimation(const std::shared_ptr<Resource>& pResource, bool coin);
    void startNormal();
    void startSixthSenseCoin();
    void onRepeatNormal(engine::Ref*);
    void onRepeatCoin(engine::Ref*);
    void launch();
    void fly(float time, float& alpha);
    void stepSquashAndShadow(float time, float alpha);
    void keepOnScreen();
    float findLoopTime() const;
    void removeNow();

    engine::RefPtr<FlashPlayer> m_pPlayer;
    engine::RefPtr<gui::LabelEdge> m_pName;
    std::int32_t m_bouncesLeft = 0;
    std::int32_t m_phase = 0;
    engine::Vec2 m_groundPosition;
    engine::Vec2 m_velocity;
    engine::Vec2 m_squashVelocity;
    engine::Vec2 m_squashScale{1.0f, 1.0f};
    float m_timer = 0.0f;
    float m_delay = 0.0f;
    float m_loopTime = 0.0f;
    engine::RefPtr<DropEffectShadow> m_pShadow;
};

} // namespace jqv
