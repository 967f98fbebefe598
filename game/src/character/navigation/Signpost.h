#pragma once

#include "field/navigation/Guide.h"
#include "sprite/Sprite.h"

#include "engine/base/RefPtr.h"

namespace jqv::quest {

// An arrow at the middle of the view that points towards a destination outside it.
class Signpost : public Guide {
public:
    // The arrow stands this far from the view's middle.
    static constexpr float kRadius = 220.0f;
    static constexpr float kArrowScale = 0.4f;
    static constexpr int kArrowZOrder = 10;

    static Signpost* create();

    void onEnter() override;
    void setDestination(const engine::Vec2& origin, const engine::Vec2& destination);
    void update(float dt) override;
    Sprite* getArrow() const { return m_pArrow.get(); }

protected:
    Signpost() = default;
    ~Signpost() override = default;

private:
    engine::RefPtr<Sprite> m_pArrow;
    engine::Vec2 m_origin;
    engine::Vec2 m_destination;
};

} // namespace jqv::quest
