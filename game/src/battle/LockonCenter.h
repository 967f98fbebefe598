/*
 * Declares a component that steers one Flash player by a flag which its update reads, scheduled
 * only between entering and leaving the scene.
 */
#pragma once

#include "gui/Component.h"

#include <memory>
#include <string>

namespace jqv {

class FlashPlayer;
class Resource;

// The lock-on ring's animated centre: it plays while triggered and winds back and hides while not.
class LockonCenter : public gui::Component {
public:
    // The tag is the only link to the player; no member points to it.
    static constexpr int kPlayerTag = 99;
    static constexpr const char* kLoopFrameLabel = "[loopFrame]";

    static LockonCenter* create(const std::string& path, bool rotatesWithParent);

    virtual bool init(const std::string& path, bool rotatesWithParent);
    void trigger(bool on);
    bool isTriggered() const { return m_triggered; }
    FlashPlayer* getFlashPlayer() const;
    float getLoopTime() const { return m_loopTime; }

    void onEnter() override;
    void onExit() override;
    void update(float time) override;

protected:
    LockonCenter() = default;
    ~LockonCenter() override;

private:
    using gui::Component::init;

    void onLoaded(const std::shared_ptr<Resource>& pResource);
    void onRepeat(engine::Ref* pPlayer);

    // In the player's seek time units; set at load, with 0 meaning the very start.
    float m_loopTime = 0.0f;
    // When false, each update cancels the parent's rotation and scale.
    bool m_rotatesWithParent = true;
    bool m_triggered = false;
};

} // namespace jqv
