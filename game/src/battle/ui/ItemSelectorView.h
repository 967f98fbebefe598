#pragma once

#include "base/utility/MultiID.h"
#include "gui/Button.h"

#include "protocol/battle_quest/t_SkillUID.h"

#include "engine/base/RefPtr.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class Touch;
}

namespace jqv {

class BattleChatWindowPort;
class BoutItemOne;
class ItemSelectorIcon;

namespace gui {
class Window;
}

// The bar of the player's items at the bottom of the bout: one icon a slot (sixth-sense icons from
// the sixth on), a sword over the equipped item that the player drags to another, taps that choose
// an item's command skill and holds that open its details.
class ItemSelectorView : public gui::Button {
public:
    using ItemCallback = std::function<void(std::uint64_t)>;
    using SkillCallback = std::function<void(const GmClProto::t_SkillUID&)>;

    static constexpr const char* kSwordPath = "gui/Battle/bat_select_parts01.png";
    static constexpr int kFirstSixthSenseSlot = 5;
    static constexpr int kWideSlots = 6;
    static constexpr float kSpacing = 25.0f;
    static constexpr float kWideSpacingFactor = 0.75f;
    static constexpr int kSwordZOrder = 10;
    static constexpr int kFlareTag = 10;
    static constexpr int kFlareZOrder = 10;
    static constexpr int kAntiEffectZOrder = 50;
    static constexpr float kScrollDistance = 960.0f;
    // Slot counts outside this range come from a faulty item list and make no bar.
    static constexpr std::uint32_t kMaxSlots = 16;

    static ItemSelectorView* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float time) override;
    bool onTouchBegan(engine::Touch* pTouch, engine::Event* pEvent) override;
    void onTouchMoved(engine::Touch* pTouch, engine::Event* pEvent) override;
    void onTouchEnded(engine::Touch* pTouch, engine::Event* pEvent) override;
    void onTouchCancelled(engine::Touch* pTouch, engine::Event* pEvent) override;

    void setupCallbacks(ItemCallback itemTapped, ItemCallback selectionChanged, ItemCallback itemHeld,
                        SkillCallback cancel);
    // Only the first call lays the bar out; false for a slot count outside 1 to kMaxSlots.
    bool setupAligns(std::uint32_t count, float width);
    bool isAligned() const { return m_aligned; }
    // Nothing for an index past the slots.
    void addEquipmentIcon(const BoutItemOne& item, int gender, std::uint32_t index);
    void startScrollIn();
    void startScrollOut();
    void insurance();
    void applySwordByDefault();

    void applyReservationInfo(std::uint64_t itemUid, int value, float rate, int epCost, bool epEnough,
                              bool sealed);
    void setSkillSelectorShown(std::uint64_t itemUid, bool shown);
    void setItemIconSkillRequestSent(std::uint64_t itemUid);
    void resetSkillRequestSent();
    void setCommandSkillSurplus(std::uint64_t itemUid, int surplus, int max);
    // A miss (kind 1) or guard (kind 2) mark over the item's icon; nothing for an unknown item.
    void playAntiEffect(std::uint64_t itemUid, int kind, int value);
    ItemSelectorIcon* getIconByItemUID(std::uint64_t itemUid) const;
    // Each does nothing for an unknown item.
    void playSkillStatus(std::uint64_t itemUid, const MultiID& id);
    void addSkillStatus(std::uint64_t itemUid, const MultiID& id);
    void removeSkillStatus(std::uint64_t itemUid, const MultiID& id);
    void setEquipmentSelection(ItemSelectorIcon* pIcon);

    void onSelfTap(gui::Component* pComponent, gui::EventArgs* pArgs);
    void onSelfHold(gui::Component* pComponent, gui::EventArgs* pArgs);

    bool isActive() const { return m_active; }
    std::uint32_t getSlotCount() const { return m_slotCount; }
    float getIconScale() const { return m_iconScale; }
    float getSpacing() const { return m_spacingFactor * kSpacing; }
    const std::vector<ItemSelectorIcon*>& getIcons() const { return m_icons; }
    ItemSelectorIcon* getSelectedIcon() const { return m_pSelected; }
    gui::Window* getSword() const { return m_pSword; }
    bool isSkillSelectorShown() const { return m_skillSelectorShown; }

protected:
    ItemSelectorView() = default;
    ~ItemSelectorView() override = default;

private:
    void initSword();
    void setupItemButtons();
    void setupButtonsAlign(float offset);
    void onScrolledIn() { m_active = true; }
    void flareEquipmentIcon(ItemSelectorIcon& icon);
    void flareSword();
    void endSmoothSwordAndPin();
    void updateViewPosition();
    void updateActivate();
    void updateSword();
    engine::Vec2 swordPlace(const ItemSelectorIcon& icon) const;
    ItemSelectorIcon* iconUnder(engine::Touch* pTouch) const;
    void releaseTouch();
    static bool boutOperative();
    static BattleChatWindowPort& chatWindow();

    bool m_aligned = false;
    bool m_active = false;
    std::uint32_t m_slotCount = 0;
    ItemCallback m_itemTapped;
    ItemCallback m_selectionChanged;
    ItemCallback m_itemHeld;
    SkillCallback m_cancel;
    gui::Window* m_pSword = nullptr;
    std::vector<ItemSelectorIcon*> m_icons;
    ItemSelectorIcon* m_pSelected = nullptr;
    float m_iconScale = 1.0f;
    float m_displayScale = 1.0f;
    float m_barWidth = 0.0f;
    float m_spacingFactor = 1.0f;
    bool m_dragging = false;
    bool m_skillSelectorShown = false;
    bool m_rememberedFound = false;
    ItemSelectorIcon* m_pTouched = nullptr;
    bool m_dragFromSelection = false;
    bool m_pickUpPlayed = false;
    bool m_movedOff = false;
    engine::RefPtr<engine::Touch> m_pTouch;
};

} // namespace jqv
