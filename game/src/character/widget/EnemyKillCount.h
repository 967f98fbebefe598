#pragma once

#include "character/widget/WidgetBase.h"
#include "sprite/RenderSprite.h"

#include "engine/base/RefPtr.h"

namespace jqv {

namespace gui {
class BMFontLabelNumber;
class Group;
} // namespace gui

// How many times an enemy or a battle symbol has won, over its level or name: shown only while its
// model is shown and the count is above zero, pulsing with two additive glows.
class EnemyKillCount : public WidgetBase {
public:
    static constexpr const char* kLayoutFile = "gui/character/enemykillcount/enemykillcount.lua";
    static constexpr float kPulseSeconds = 2.6f;

    // The argument is not used: the count starts at 0.
    static EnemyKillCount* create(unsigned int count);

    WidgetType getType() const override { return kWidgetType_EnemyKillCount; }
    // Hides the counter until the model is shown again.
    void setKillCount(unsigned int count);
    unsigned int getKillCount() const { return m_count; }
    void showKillCount();
    void hideKillCount();

    gui::Component* getWindow() const { return m_pWindow; }
    gui::BMFontLabelNumber* getLabel() const { return m_pLabel; }
    gui::Group* getGroup() const { return m_pGroup; }
    // Null before the first pulse.
    RenderSprite* getOuterEffect() const { return m_pOuterEffect.get(); }
    RenderSprite* getInnerEffect() const { return m_pInnerEffect.get(); }
    bool isPulsing() const { return m_pulsing; }

protected:
    EnemyKillCount() = default;
    ~EnemyKillCount() override = default;

    bool init() override;

private:
    void startPulse();
    bool makeEffects();
    RenderSprite* makeEffect() const;

    // Children of the layout, which the widget holds.
    gui::Component* m_pWindow = nullptr;
    gui::BMFontLabelNumber* m_pLabel = nullptr;
    gui::Group* m_pGroup = nullptr;
    unsigned int m_count = 0;
    engine::RefPtr<RenderSprite> m_pOuterEffect;
    engine::RefPtr<RenderSprite> m_pInnerEffect;
    bool m_pulsing = false;
};

} // namespace jqv
