/*
 * Declares a list row that owns its layout tree and exposes the parts in it through getters.
 * FavoriteList keeps its rows by RefPtr.
 */
#pragma once

#include "item/ItemUID.h"
#include "item/equipment/icon/EquipmentIcon.h"
#include "item/status/BasicStatus.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <memory>

namespace jqv::gui {
class Button;
class Component;
class Label;
} // namespace jqv::gui

namespace jqv {

class WorkingItemInventory;

// One row of the favourite list: a slot's set name, job, overall power, first weapon and first
// upper-body protector.
class FavoriteListRecord : public engine::Ref {
public:
    static constexpr const char* kLayoutFile = "gui/Equipment/equipment_favorite_list_record.lua";
    static constexpr float kIconScale = 0.9F;

    // Autoreleased; null for a missing parent, layout or part.
    static FavoriteListRecord* create(gui::Component* pParent,
                                      const std::shared_ptr<WorkingItemInventory>& pInventory,
                                      unsigned int slot);

    // Nothing here watches the saved sets, so call this again after the slot's set has changed.
    void updateDisplay();

    unsigned int getSlot() const { return m_slot; }
    const common::gmcl::BasicStatus& getStatus() const { return m_status; }
    gui::Component* getRoot() const { return m_pRoot.get(); }
    // The row adds no handler to this button; tapping is left to whoever holds the row.
    gui::Button* getRecordButton() const { return m_pRecordButton; }
    gui::Label* getNameLabel() const { return m_pNameLabel; }
    gui::Label* getJobLabel() const { return m_pJobLabel; }
    gui::Label* getPowerLabel() const { return m_pPowerLabel; }
    gui::Label* getNowEntryLabel() const { return m_pNowEntryLabel; }
    // 0 the weapon, 1 the upper-body protector; null before the first drawing.
    const std::shared_ptr<EquipmentIcon>& getIcon(std::size_t index) const { return m_icons[index]; }

protected:
    FavoriteListRecord() = default;
    ~FavoriteListRecord() override = default;

private:
    bool init(gui::Component* pParent, const std::shared_ptr<WorkingItemInventory>& pInventory,
              unsigned int slot);
    // type is used only when the icon at this index is first created; uid 0 or an unknown uid
    // shows the empty icon.
    void drawIcon(std::size_t index, EquipmentIcon::EmptyIconType type, uidItemUID uid);
    uidItemUID firstUpperProtector(const std::vector<uidItemUID>& protectors) const;

    // Keeps the layout alive. The plain pointers below lead into this tree and are not owned, so
    // they must not be used beyond it.
    engine::RefPtr<gui::Component> m_pRoot;
    gui::Label* m_pNameLabel = nullptr;
    gui::Label* m_pJobLabel = nullptr;
    gui::Label* m_pPowerLabel = nullptr;
    gui::Label* m_pNowEntryLabel = nullptr;
    gui::Button* m_pRecordButton = nullptr;
    gui::Component* m_pIconGroup = nullptr;
    // Filled by the first drawing, under m_pIconGroup.
    std::shared_ptr<EquipmentIcon> m_icons[2];
    std::shared_ptr<WorkingItemInventory> m_pInventory;
    unsigned int m_slot = 0;
    // Recalculated by each updateDisplay(), together with the power label, so the two agree.
    common::gmcl::BasicStatus m_status;
};

} // namespace jqv
