#pragma once

#include "item/EquipmentBuilderDataSet.h"
#include "item_select/SelectArmorPage.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <memory>
#include <vector>

namespace engine {
class FiniteTimeAction;
}

namespace jqv {
class EquipmentIcon;
namespace gui {
class Component;
}

// The opening animation of the equipment select screen: the title bar slides in, the status panel and
// the slot groups fade in one after another, the slot icons pop up one by one with their element
// effects, then the buttons and tabs pop up. Each timed step that calls back holds the animator, so
// it lives until its last step has run; nothing stops a running animation.
class SelectEquipmentUIAnimator : public engine::Ref {
public:
    static constexpr float kTitleSlideDistance = 720.0f;
    static constexpr float kTitleSlideSeconds = 0.2f;
    static constexpr float kFadeInSeconds = 0.05f;
    static constexpr float kWeaponsDelay = 0.032f;
    static constexpr float kProtectorsDelay = 0.064f;
    static constexpr float kAccessorysDelay = 0.096f;
    static constexpr float kIconStep = 0.032f;
    static constexpr float kProtectorIconsStart = 0.15f;
    static constexpr float kElementEffectDelay = 0.2f;
    static constexpr float kButtonDelay = 0.3f;
    static constexpr float kPopUpSeconds = 0.15f;
    static constexpr float kFallOnFloorSeconds = 0.1f;

    using Icons = SelectArmorPage::Icons;

    // What the select screen hands over: its layout's root, which holds "title_bar", "title_bar_pvp",
    // "StatusWindow", "StatusFrame", "StatusBillboard" and the four tabs; its armour page, which holds
    // the slot groups, icons and buttons; and the category of the data set shown. Both are held while
    // the animator lives.
    struct Parts {
        engine::RefPtr<gui::Component> pScreenRoot;
        engine::RefPtr<SelectArmorPage> pArmorPage;
        EquipmentBuilder::DataSetCategory category = EquipmentBuilder::DataSetCategory::kNormal;
    };

    // Autoreleased; null without a screen root.
    static SelectEquipmentUIAnimator* create(const Parts& parts);

    // Hides everything the animation shows and starts it.
    void startOpenAnimation();
    void windowAnimation();
    void statusFrameAnimation();
    void popupIcons();
    void weaponIconsAnimation(engine::FiniteTimeAction* pFinal);
    void protectorIconsAnimation(engine::FiniteTimeAction* pFinal);
    void accessoryIconsAnimation(engine::FiniteTimeAction* pFinal);
    // One pop-up per icon, `kIconStep` apart from `startDelay`; the final action (may be null) follows
    // the last icon's step.
    static void startIconsAnimation(const Icons& icons, float startDelay, engine::FiniteTimeAction* pFinal);
    static void hideIcons(const Icons& icons);
    void popupButtons();
    void popupIconElementEffect();

protected:
    SelectEquipmentUIAnimator();
    ~SelectEquipmentUIAnimator() override;

private:
    bool init(const Parts& parts);
    gui::Component* screenPart(const char* pName) const;
    gui::Component* armorPart(const char* pName) const;
    gui::Component* groupButton(const char* pGroup, const char* pButton) const;
    gui::Component* titleBar() const;
    gui::Component* favoriteListButton() const;
    std::vector<gui::Component*> allTabs() const;
    std::vector<gui::Component*> weaponButtons() const;
    std::vector<gui::Component*> armorButtons() const;
    const Icons& icons(const Icons& (SelectArmorPage::*getter)() const) const;
    // A call of the member on this animator, which the call holds.
    engine::FiniteTimeAction* callBack(void (SelectEquipmentUIAnimator::*member)());
    bool isPvP() const { return m_parts.category != EquipmentBuilder::DataSetCategory::kNormal; }

    Parts m_parts;
};

} // namespace jqv
