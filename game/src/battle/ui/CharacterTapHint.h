#pragma once

#include "gui/Component.h"

#include <cstdint>

namespace jqv {

enum HintStatus : std::int32_t {
    kHintStandBy = 10,
    kHintCountdown = 11,
    kHintTapToStart = 12,
    kHintNone = 13,
};

// The hint below the bout: the PvP stand-by seconds, the start countdown, or a blinking sign asking
// the player to tap a target. Each change rolls the part in and the others out.
class CharacterTapHint : public gui::Component {
public:
    static constexpr const char* kTapSignPath = "gui/Battle/bat_select_parts04.png";
    static constexpr int kStandByTag = 10;
    static constexpr int kCountdownTag = 11;
    static constexpr int kTapSignTag = 12;

    static CharacterTapHint* create();

    // Only a change rolls the parts.
    void setStatus(HintStatus status);
    HintStatus getStatus() const { return m_status; }
    // The number of the part shown; other statuses ignore it.
    void setRemainingTime(int seconds);
    void fadeOut() { setStatus(kHintNone); }
    // Moves half of the way to the place below the chat window's point.
    void updatePosition(const engine::Vec2& point, const engine::Rect& rectangle, float scale);

protected:
    CharacterTapHint() = default;
    ~CharacterTapHint() override = default;

    bool init() override;

private:
    static void rollIn(engine::Node& part);
    static void rollOut(engine::Node& part);
    static void blink(engine::Node& part);

    HintStatus m_status = kHintNone;
};

} // namespace jqv
