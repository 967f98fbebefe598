#pragma once

#include "hud/MenuContentWindow.h"
#include "item_favorite/pvp/PvPFavoriteOperation.h"
#include "item_favorite/pvp/PvPFavoriteOperationSelect.h"

#include "gui/StlScrollDataContainer.h"

#include "engine/base/RefPtr.h"

#include <functional>
#include <memory>
#include <vector>

namespace jqv::gui {
class Button;
class EventArgs;
class Scroller;
} // namespace jqv::gui

namespace jqv {

class PvPFavoriteListRecordView;

// The saved PvP sets, one row per set id from 1: a stored set opens the operation select, an empty
// slot the save confirmation. After a load it closes and hands the loaded set to its opener.
class PvPFavoriteListView : public MenuContentWindow {
public:
    using DataSetPtr = std::shared_ptr<EquipmentBuilder::DataSet>;
    using SetPtr = std::shared_ptr<item::PvPEquipmentSet>;
    using Rows = StlScrollDataContainer<std::vector<SetPtr>>;

    static constexpr const char* kLayoutFile = "gui/Equipment/equipment_pvp_favorite_list.lua";
    static constexpr float kRowWidth = 602.0F;
    static constexpr float kRowHeight = 128.0F;

    struct CreateParam {
        engine::Rect m_rect;
        DataSetPtr m_dataSet;
        std::function<void(const SetPtr&)> m_onClose;
    };

    // Reopens the list on the stack with the parameter, or queues its creation.
    static void createOrOpen(const CreateParam& param);
    // Autoreleased; null when the layout or a part is missing.
    static PvPFavoriteListView* create(const CreateParam& param);

    using MenuContentWindow::init;
    bool init(const CreateParam& param);
    // Takes the data set and the callback (dropping the previous one), rebuilds the rows and opens.
    void openUI(const CreateParam& param);
    // Rebuilds the rows from the table.
    void refresh();
    // Hands `pSet` (empty without a load) to the callback once the list has closed.
    void closeUI(const SetPtr& pSet);

    void onEnter() override;
    void onExit() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    const std::shared_ptr<Rows>& getRows() const { return m_pRows; }
    gui::Component* getRoot() const { return m_pRoot.get(); }
    gui::Component* getBase() const { return m_pBase; }
    gui::Button* getCloseButton() const { return m_buttonClose.get(); }
    gui::Scroller* getScroller() const { return m_pScroller; }

protected:
    PvPFavoriteListView() = default;
    ~PvPFavoriteListView() override = default;

private:
    std::shared_ptr<gui::Component> createRow(std::shared_ptr<gui::Component>& pRecycled,
                                              std::shared_ptr<ScrollDataContainer>& pData,
                                              std::uint32_t index);
    void onTapButtonRecord(const engine::RefPtr<PvPFavoriteListRecordView>& pRow);
    void openSaveWindow(const SetPtr& pSet);
    void openLoadWindow(const SetPtr& pSet);
    void openOperation(PvPFavoriteOperation::OperationType type, const SetPtr& pSet);
    void onCloseOperation(const PvPFavoriteOperation::CloseParam& param);
    void onCloseOperationSelect(const PvPFavoriteOperationSelect::CloseParam& param);
    void onEndClosePopup(const SetPtr& pSet);
    void onTapButtonClose(gui::Component* pSender, gui::EventArgs* pArgs);

    engine::Rect m_rect;
    DataSetPtr m_pDataSet;
    std::function<void(const SetPtr&)> m_onClose;
    engine::RefPtr<gui::Component> m_pRoot;
    engine::RefPtr<gui::Button> m_buttonClose;
    gui::Component* m_pBase = nullptr;
    gui::Scroller* m_pScroller = nullptr;
    std::shared_ptr<Rows> m_pRows;
};

} // namespace jqv
