#pragma once

#include "hud/MenuContentWindow.h"
#include "item_favorite/FavoriteNameInputDelegate.h"

#include "engine/base/RefPtr.h"

#include <functional>
#include <memory>

namespace jqv::gui {
class Button;
class EventArgs;
class TextInput;
} // namespace jqv::gui

namespace jqv {

namespace EquipmentBuilder {
class DataSet;
} // namespace EquipmentBuilder

namespace item {
class PvPEquipmentSet;
} // namespace item

// The choice for a stored PvP set: save the edited weapons into it, load it or close; the set's
// name can be edited here, which stores the set under the new name at once.
class PvPFavoriteOperationSelect : public MenuContentWindow {
public:
    using NameInputDelegate = FavoriteNameInputDelegate;
    using DataSetPtr = std::shared_ptr<EquipmentBuilder::DataSet>;
    using SetPtr = std::shared_ptr<item::PvPEquipmentSet>;

    static constexpr const char* kLayoutFile = "gui/Equipment/equipment_pvp_favorite_operation_select.lua";
    static constexpr int kActionClose = 0;
    static constexpr int kActionSave = 1;
    static constexpr int kActionLoad = 2;
    // The event flag that seals loading a set of another job.
    static constexpr int kNewContinentSealFlag = 92;

    struct CloseParam {
        std::int32_t m_action = kActionClose;
        bool m_refresh = true;
        SetPtr m_set;
    };
    using CloseCallback = std::function<void(const CloseParam&)>;

    // Reopens the window on the stack for the set with the new callback, or queues its creation.
    static void createOrOpen(const engine::Rect& rect, const DataSetPtr& pDataSet, const SetPtr& pSet,
                             const CloseCallback& callback);
    // Autoreleased; null when the layout or a part is missing.
    static PvPFavoriteOperationSelect* create(const engine::Rect& rect, const DataSetPtr& pDataSet,
                                              const SetPtr& pSet, const CloseCallback& callback);

    using MenuContentWindow::init;
    bool init(const engine::Rect& rect, const DataSetPtr& pDataSet, const SetPtr& pSet,
              const CloseCallback& callback);
    void setInfo(const DataSetPtr& pDataSet, const SetPtr& pSet, const CloseCallback& callback);
    void openUI();
    void updateDisplay();
    // Cuts the name to the limit and stores the set under it when it changed.
    void editingReturn(gui::TextInput* pSender);
    // Does nothing while a rename is pending.
    void closeUI(const CloseParam& param);

    void onEnter() override;
    void onExit() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    bool isRequesting() const { return m_requesting; }
    const SetPtr& getSet() const { return m_pSet; }
    gui::Component* getRoot() const { return m_pRoot.get(); }
    gui::Component* getBase() const { return m_pBase; }
    gui::Button* getCloseButton() const { return m_buttonClose.get(); }
    gui::Button* getSaveButton() const { return m_buttonSave.get(); }
    gui::Button* getLoadButton() const { return m_buttonLoad.get(); }
    gui::Button* getEditButton() const { return m_buttonEdit.get(); }
    gui::TextInput* getTextInput() const { return m_pTextInput; }

protected:
    PvPFavoriteOperationSelect() = default;
    ~PvPFavoriteOperationSelect() override;

private:
    void removeHandlers();
    void lockRequest();
    void unlockRequest();
    void setPartsActive(bool active);
    void onResponseCommitEquipment(bool succeeded);
    void onEndClosePopup(const CloseParam& param);
    void onTapCloseButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapSaveButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapLoadButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapEditButton(gui::Component* pSender, gui::EventArgs* pArgs);

    DataSetPtr m_pDataSet;
    SetPtr m_pSet;
    CloseCallback m_callback;
    bool m_requesting = false;
    engine::RefPtr<gui::Component> m_pRoot;
    gui::Component* m_pBase = nullptr;
    engine::RefPtr<gui::Button> m_buttonClose;
    engine::RefPtr<gui::Button> m_buttonSave;
    engine::RefPtr<gui::Button> m_buttonLoad;
    engine::RefPtr<gui::Button> m_buttonEdit;
    gui::TextInput* m_pTextInput = nullptr;
    engine::RefPtr<NameInputDelegate> m_pDelegate;
};

} // namespace jqv
