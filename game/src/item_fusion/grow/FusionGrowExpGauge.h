#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace jqv {

class ItemOne;

namespace gui {
class Component;
class Group;
class Image;
class Label;
} // namespace gui

// The experience bar of the fusion panels: the item's experience in its level, the experience the
// materials add on top and, when that reaches further levels, the level now and the level reached
// (never above the level cap). Built into the parent given to `create`.
class FusionGrowExpGauge : public engine::Ref {
public:
    static constexpr const char* kLayoutFile = "gui/fusion/grow/guiFusionGrowExpGauge.lua";

    // Null when the layout or one of its parts is missing.
    static FusionGrowExpGauge* create(gui::Component* pParent);

    void setupNowExp(const ItemOne& item);
    // Relies on the values of the last `setupNowExp`.
    void setupPlusExp(int added);

    int getAddedExp() const { return m_addedExp; }
    int getLevel() const { return m_level; }
    // 0 until `setupPlusExp` after each `setupNowExp`.
    int getPredictedLevel() const { return m_predictedLevel; }
    gui::Component* getLayout() const { return m_pLayout.get(); }

protected:
    FusionGrowExpGauge() = default;
    ~FusionGrowExpGauge() override = default;

private:
    bool init(gui::Component* pParent);
    bool initComponent();
    // A quotient drawn as a bar: a denominator of 0 or less fills it, and it stays within [0, 1].
    static float barScale(double numerator, int denominator);
    int predictLevel() const;
    void showLevels();

    int m_requiredExp = 0;
    int m_currentExp = 0;
    int m_addedExp = 0;
    int m_level = 0;
    int m_predictedLevel = 0;
    int m_levelCap = 0;
    engine::RefPtr<gui::Component> m_pParent;
    engine::RefPtr<gui::Component> m_pLayout;
    gui::Image* m_pImageExp = nullptr;
    gui::Image* m_pImageExpPlus = nullptr;
    gui::Label* m_pLabelExpRemain = nullptr;
    gui::Label* m_pLabelExpPlus = nullptr;
    gui::Group* m_pGroupExpValue = nullptr;
    gui::Label* m_pLabelLvNow = nullptr;
    gui::Label* m_pLabelLvNext = nullptr;
    gui::Group* m_pGroupLvFrame = nullptr;
    gui::Image* m_pImageLvBG = nullptr;
};

} // namespace jqv
