#pragma once

#include "flash/action/PlayActionInterval.h"

namespace jqv::flash::play_action {

// Scrubs the player from one time to another over the action's duration, holding it paused
// meanwhile; a player that was playing plays on at the end. A `to` of 0 means the player's end, a
// duration of 0 the player's length.
class SeekAction final : public PlayActionInterval {
public:
    static SeekAction* create(float duration, float from, float to);

    bool initWithDuration(float duration, float from, float to, bool reversed);
    void startWithTarget(engine::Node* pTarget) override;
    void update(float t) override;
    SeekAction* clone() const override;
    // The same scrub, the other way.
    SeekAction* reverse() const override;

    float getFrom() const { return m_from; }
    float getTo() const { return m_to; }
    bool isReversed() const { return m_reversed; }

private:
    SeekAction() : PlayActionInterval(0.0f) {}

    float m_from = 0.0f;
    float m_to = 0.0f;
    bool m_reversed = false;
    bool m_resumeAtEnd = false;
};

} // namespace jqv::flash::play_action
