#pragma once

#include "hud/MenuContentWindow.h"
#include "item/favorite/FavoriteSet.h"
#include "item_favorite/FavoriteOperationSelect.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <memory>
#include <vector>

namespace jqv::gui {
class Button;
class EventArgs;
class ScrollArea;
} // namespace jqv::gui

namespace jqv {

class FavoriteListRecord;
class WorkingItemInventory;

// The saved favourite sets, one row per slot from 1: a tap saves the edited equipment into the slot,
// or loads or renames it. It closes after a load and reports the job the opener is to take.
class FavoriteList : public MenuContentWindow {
public:
    static constexpr const char* kLayoutFile = "gui/Equipment/equipment_favorite_list.lua";
    // A slot count from the server lists no more rows than this.
    static constexpr unsigned kMaxFavoriteSlotCount = 64;

    using Callback = void (engine::Ref::*)(engine::Ref*);

    struct CreateParam {
        engine::Rect rect;
        std::shared_ptr<WorkingItemInventory> inventory;
        std::shared_ptr<engine::Ref> target;
        Callback callback = nullptr;
        int job = -1;
    };

    // Reopens the list on the stack with the parameter's job, or queues its creation.
    static void createOrOpen(const std::shared_ptr<CreateParam>& pParam);
    // Autoreleased; null when the layout or a part is missing.
    static FavoriteList* create(const std::shared_ptr<CreateParam>& pParam);

    using MenuContentWindow::init;
    bool init(const std::shared_ptr<CreateParam>& pParam);
    void openUI();
    void setupList();
    // Redraws every row.
    void updateList();
    void closeUI();

    void callbackOperationSelectClose(const FavoriteOperationSelect::CloseParam& param);
    void callbackContentClose(engine::Ref* pObject);

    void onEnter() override;
    void onExit() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    int getJob() const { return m_job; }
    unsigned int getSelectedSlot() const { return m_selectedSlot; }
    const FavoriteSet& getCurrentSet() const { return m_currentSet; }
    const std::vector<engine::RefPtr<FavoriteListRecord>>& getRecords() const { return m_records; }
    gui::Component* getRoot() const { return m_pRoot.get(); }
    gui::Component* getBase() const { return m_pBase; }
    gui::Button* getCloseButton() const { return m_pCloseButton; }
    gui::ScrollArea* getScrollList() const { return m_pScrollList; }

protected:
    FavoriteList() = default;
    ~FavoriteList() override;

private:
    void clearList();
    void openSave();
    void openLoad();
    void openOperation(int type, const FavoriteSet& set);
    void callbackBtnClose(gui::Component* pSender, gui::EventArgs* pArgs);
    void callbackBtnRecord(gui::Component* pSender, gui::EventArgs* pArgs);
    void callbackPopupCloseEnd();

    std::shared_ptr<engine::Ref> m_pTarget;
    Callback m_callback = nullptr;
    engine::RefPtr<gui::Component> m_pRoot;
    gui::Button* m_pCloseButton = nullptr;
    gui::Component* m_pBase = nullptr;
    gui::ScrollArea* m_pScrollList = nullptr;
    std::shared_ptr<WorkingItemInventory> m_pInventory;
    std::vector<engine::RefPtr<FavoriteListRecord>> m_records;
    unsigned int m_selectedSlot = 0;
    int m_job = -1;
    FavoriteSet m_currentSet;
};

} // namespace jqv
