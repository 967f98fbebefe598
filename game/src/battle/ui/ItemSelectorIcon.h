/*
 * Keeps an icon's item id, its reported state and pointers to the parts drawn on it. The bar
 * drives it from outside through setters and reports, and asks the flags back when it handles
 * touches. The virtual methods are the points where a derived icon can differ in set-up,
 * scroll-in, tint and use count. Nearly every part is made after construction and may be null.
 */
#pragma once

#include "base/utility/MultiID.h"
#include "battle/ui/skill_status/SkillStatusContainer.h"
#include "gui/Image.h"

#include "engine/base/RefPtr.h"

#include <cstdint>
#include <string>

namespace jqv {

class EquipmentIconInfo;
class ItemChargeGauge;
class ItemEPCostInfo;
class RenderSprite;

namespace gui {
class SolidColorRectangle;
}

// One icon of the item bar: the item's picture on its frame with the EP cost, the charge mask, a
// block mask while it cannot be used, a glow once ready and a breathing frame while equipped.
class ItemSelectorIcon : public gui::Image {
public:
    static constexpr const char* kBasePath = "gui/Battle/bat_select_parts03.png";
    static constexpr const char* kSelectionPath = "gui/Battle/bat_select_parts02.png";
    // The orders layer the parts: the frame lies behind the icon, the block mask covers the charge
    // mask, the cost and the glow, and the skill status stays above the block mask, so it is
    // readable on a blocked icon.
    static constexpr int kSelectionZOrder = -10;
    static constexpr int kGaugeZOrder = 5;
    static constexpr int kCostZOrder = 10;
    static constexpr int kGlowZOrder = 10;
    static constexpr int kBlockZOrder = 20;
    static constexpr int kSkillStatusZOrder = 30;
    // Set at once on each report that is not ready; the selector's dimming fades the same mask to
    // its own value, so the later call wins.
    static constexpr std::uint8_t kBlockedOpacity = 125;
    static constexpr std::uint8_t kDimmedOpacity = 175;
    // Given to an icon without an item when it turns operative.
    static constexpr std::uint8_t kEmptyOpacity = 125;
    static constexpr std::uint8_t kOperativeTint = 175;
    static constexpr float kSixthSenseCostScale = 0.85f;
    static constexpr float kSixthSenseCostShift = 17.5f;
    // The scroll-in moves the icon left by this much from where it stands.
    static constexpr float kScrollDistance = 960.0f;

    static ItemSelectorIcon* create();
    // The picture at the path, else an empty image so that a missing decoration hides nothing else.
    static gui::Image* createPicture(const std::string& path);

    // After the image's own initialisation with the base picture.
    virtual bool initIcon();
    void onEnter() override;
    void onExit() override;
    void setSelected(bool selected) override;
    bool isSelected() const override { return m_selected; }

    virtual void startScrollIn(float delay);
    // A true answer shrinks and shifts the cost and makes the surplus count for readiness.
    virtual bool isSixthSense() const { return false; }
    // Called by the bar when a sixth-sense icon is tapped with less than one use left.
    virtual void onRemainNotEnough() {}
    // The scroll-in calls this once the icon is folded flat.
    virtual void startOperative();

    void applyIconInfo(const EquipmentIconInfo& info);
    void setOperative(bool on);
    void setSkillSelectorShown(std::uint64_t itemUid, bool shown);
    void updateSkillReservation(float rate, int epCost, bool epEnough, bool sealed);
    // The readiness from the last report, so EP and uses count as well as the charge.
    bool isChargeOver() const { return m_ready; }
    void flareIcon();
    void onFlaredIcon();
    void stopFlaringIcon();
    void removeIconInfo();
    void playSkillStatus(const MultiID& id);
    void addSkillStatus(const MultiID& id);
    void removeSkillStatus(const MultiID& id);

    void setItemUID(std::uint64_t uid) { m_itemUid = uid; }
    std::uint64_t getItemUID() const { return m_itemUid; }
    // An id of zero stands for an empty slot, so no item may carry it.
    bool hasItem() const { return m_itemUid != 0; }
    bool isSealed() const { return m_sealed; }
    bool isOperative() const { return m_operative; }
    // While set, the bar lets no tap through for this item; it stays set until the bar resets it.
    void setSkillRequestSent(bool sent) { m_requestSent = sent; }
    bool isSkillRequestSent() const { return m_requestSent; }
    // The resting scale that flares, pulses and the scroll-in return to. It is only stored here;
    // the caller sets the node's scale itself.
    void setBaseScale(float scale) { m_baseScale = scale; }
    float getBaseScale() const { return m_baseScale; }
    virtual void setSurplus(int surplus, int maximum);
    int getSurplus() const { return m_surplus; }
    int getMaximum() const { return m_maximum; }
    // The glow's pointer doubles as the flag for it, so stopping must clear it.
    bool hasGlow() const { return m_pGlow != nullptr; }
    ItemEPCostInfo* getEPCostInfo() const { return m_pCost; }
    ItemChargeGauge* getChargeGauge() const { return m_pGauge; }
    gui::SolidColorRectangle* getBlockMask() const { return m_pBlockMask; }
    gui::Image* getSelectionFrame() const { return m_pSelection; }
    gui::Component* getEquipmentIcon() const { return m_pEquipmentIcon.get(); }
    skillStatus::SkillStatusContainer* getSkillStatusContainer() const { return m_pSkillStatus.get(); }

protected:
    ItemSelectorIcon() = default;
    ~ItemSelectorIcon() override = default;

    // The base picture, else an empty image.
    bool initImage();

private:
    bool initSkillStatusContainer();
    void applyChargeGauge();
    void applyEPCostInfo(int cost);
    void startMonitorSelection();
    void onHighlightLoop();

    std::uint64_t m_itemUid = 0;
    bool m_sealed = false;
    bool m_operative = false;
    bool m_selected = false;
    // The last readiness, kept to tell a change from a repeated report.
    bool m_ready = false;
    bool m_requestSent = false;
    // The plain pointers name children of this icon, whose parent keeps them alive; removing one
    // means replacing or clearing its pointer in the same step.
    ItemEPCostInfo* m_pCost = nullptr;
    ItemChargeGauge* m_pGauge = nullptr;
    engine::RefPtr<gui::Component> m_pEquipmentIcon;
    gui::Image* m_pSelection = nullptr;
    gui::SolidColorRectangle* m_pBlockMask = nullptr;
    // Holds a reference, so the glow outlives its removal from the parent until the pointer is
    // cleared.
    engine::RefPtr<RenderSprite> m_pGlow;
    engine::RefPtr<skillStatus::SkillStatusContainer> m_pSkillStatus;
    float m_baseScale = 1.0f;
    int m_surplus = 0;
    int m_maximum = 0;
};

} // namespace jqv
