#pragma once

#include "field/navigation/Guide.h"
#include "sprite/Sprite.h"

#include "engine/base/RefPtr.h"

namespace jqv::quest {

// A quest destination's bouncing pin with the label of its kind, standing on the destination tile.
class Marker : public Guide {
public:
    // The pin's five bounces: each half as high and 0.65 times as long as the one before.
    static constexpr int kJumps = 5;
    static constexpr float kFirstJumpHeight = 50.0f;
    static constexpr float kFirstJumpTime = 0.4f;
    static constexpr float kJumpTimeFactor = 0.65f;
    static constexpr float kRestTime = 1.2f;
    static constexpr float kLabelScale = 0.8f;
    static constexpr float kLabelGap = 8.0f;

    static Marker* create(const e_QuestMarkerKind& kind);

    void onEnter() override;
    e_QuestMarkerKind getKind() const { return m_kind; }
    Sprite* getPin() const { return m_pPin.get(); }
    Sprite* getLabel() const { return m_pLabel.get(); }

protected:
    explicit Marker(const e_QuestMarkerKind& kind) : m_kind(kind) {}
    ~Marker() override = default;

private:
    void createLabel();

    e_QuestMarkerKind m_kind;
    engine::RefPtr<Sprite> m_pPin;
    engine::RefPtr<Sprite> m_pLabel;
};

} // namespace jqv::quest
