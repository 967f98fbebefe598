#pragma once

#include "gui/Component.h"

#include "engine/math/Size.h"

namespace jqv {

// A short miss or guard mark over an item icon whose skill's effect carried no picture: the icon
// darkens for a moment under the mark, and the whole goes once the mark is done.
class ItemSelectorAntiEffect : public gui::Component {
public:
    static constexpr int kEffectTag = 10;
    static constexpr int kEffectZOrder = 10;
    static constexpr int kShadeTag = 5;
    static constexpr int kShadeZOrder = 5;

    // Null when the kind makes no mark.
    static ItemSelectorAntiEffect* create(int kind, int value, const engine::Size& size);

    void onEnter() override;
    void onExit() override;
    void update(float time) override;

protected:
    ItemSelectorAntiEffect() = default;
    ~ItemSelectorAntiEffect() override = default;

    using gui::Component::init;
    virtual bool init(int kind, int value, const engine::Size& size);
};

} // namespace jqv
