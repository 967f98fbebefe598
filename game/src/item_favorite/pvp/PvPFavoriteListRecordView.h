#pragma once

#include "item/equipment/icon/EquipmentIcon.h"
#include "item/pvp/PvPEquipmentSetDataID.h"

#include "gui/Component.h"

#include "engine/base/RefPtr.h"

#include <functional>
#include <memory>

namespace jqv::gui {
class Button;
class EventArgs;
class Label;
} // namespace jqv::gui

namespace jqv {

namespace EquipmentBuilder {
class DataSet;
} // namespace EquipmentBuilder

class ItemOne;

namespace item {
class PvPEquipmentSet;
} // namespace item

// One row of the PvP favourite list: a stored set's name, job, overall power, first weapon and first
// upper armour, or the generated name of an empty slot.
class PvPFavoriteListRecordView : public gui::Component {
public:
    using DataSetPtr = std::shared_ptr<EquipmentBuilder::DataSet>;
    using SetPtr = std::shared_ptr<item::PvPEquipmentSet>;
    using TapCallback = std::function<void(const engine::RefPtr<PvPFavoriteListRecordView>& pRow)>;

    static constexpr const char* kLayoutFile = "gui/Equipment/equipment_pvp_favorite_list_record.lua";
    static constexpr float kIconScale = 0.9F;

    // Autoreleased; null when the layout or a part is missing.
    static PvPFavoriteListRecordView* create();

    bool init() override;
    // An empty `pSet` shows the empty slot of `id`.
    void refresh(const DataSetPtr& pDataSet, const SetPtr& pSet, item::PvPEquipmentSetDataID id);
    void setTapCallback(TapCallback callback) { m_tapCallback = std::move(callback); }

    void onEnter() override;
    void onExit() override;

    const SetPtr& getSet() const { return m_pSet; }
    item::PvPEquipmentSetDataID getID() const { return m_id; }
    gui::Label* getNameLabel() const { return m_pNameLabel; }
    gui::Label* getJobLabel() const { return m_pJobLabel; }
    gui::Label* getPowerLabel() const { return m_pPowerLabel; }
    gui::Label* getNotEntryLabel() const { return m_pNotEntryLabel; }
    gui::Button* getRecordButton() const { return m_buttonRecord.get(); }
    EquipmentIcon* getWeaponIcon() const { return m_pWeaponIcon.get(); }
    EquipmentIcon* getArmorIcon() const { return m_pArmorIcon.get(); }

protected:
    PvPFavoriteListRecordView() = default;
    ~PvPFavoriteListRecordView() override = default;

private:
    bool setupIcon(std::shared_ptr<EquipmentIcon>& pIcon, EquipmentIcon::EmptyIconType type);
    void refreshEquipmentIcon(EquipmentIcon& icon, const std::shared_ptr<ItemOne>& pItem, bool lockWhenEmpty);
    void onClicked(gui::Component* pSender, gui::EventArgs* pArgs);

    engine::RefPtr<gui::Component> m_pLayout;
    gui::Label* m_pNameLabel = nullptr;
    gui::Label* m_pJobLabel = nullptr;
    gui::Label* m_pPowerLabel = nullptr;
    gui::Label* m_pNotEntryLabel = nullptr;
    engine::RefPtr<gui::Button> m_buttonRecord;
    gui::Component* m_pIconGroup = nullptr;
    std::shared_ptr<EquipmentIcon> m_pWeaponIcon;
    std::shared_ptr<EquipmentIcon> m_pArmorIcon;
    DataSetPtr m_pDataSet;
    SetPtr m_pSet;
    item::PvPEquipmentSetDataID m_id;
    TapCallback m_tapCallback;
};

} // namespace jqv
