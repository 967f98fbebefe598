#pragma once

#include "hud/MenuContentWindow.h"
#include "item/ItemRequestID.h"
#include "item/favorite/FavoriteSet.h"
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

class StoreFavoriteSetName_Response;
class WorkingItemInventory;

// The choice for a slot that holds a set: save into it, load it or close; the set's name can be
// edited here, which renames the slot on the server at once.
class FavoriteOperationSelect : public MenuContentWindow {
public:
    using NameInputDelegate = FavoriteNameInputDelegate;

    static constexpr const char* kLayoutFile = "gui/Equipment/equipment_favorite_operation_select.lua";
    static constexpr int kActionClose = 0;
    static constexpr int kActionSave = 1;
    static constexpr int kActionLoad = 2;
    // The event flag that seals loading a set of another job.
    static constexpr int kNewContinentSealFlag = 92;

    struct CloseParam {
        std::int32_t action = kActionClose;
        bool refresh = true;
    };
    using CloseCallback = std::function<void(const CloseParam&)>;

    // Reopens the open window for the slot (its close callback stays the one of its creation), or
    // queues its creation.
    static void createOrOpen(const engine::Rect& rect,
                             const std::shared_ptr<WorkingItemInventory>& pInventory, unsigned int slot,
                             int job, const CloseCallback& callback);
    // Autoreleased; null when the layout or a part is missing.
    static FavoriteOperationSelect* create(const engine::Rect& rect,
                                           const std::shared_ptr<WorkingItemInventory>& pInventory,
                                           unsigned int slot, int job, const CloseCallback& callback);

    using MenuContentWindow::init;
    bool init(const engine::Rect& rect, const std::shared_ptr<WorkingItemInventory>& pInventory,
              unsigned int slot, int job, const CloseCallback& callback);
    void setInfo(const std::shared_ptr<WorkingItemInventory>& pInventory, unsigned int slot, int job);
    void openUI();
    void updateDisplay();
    // Does nothing while a rename is pending.
    void closeUI();
    // Cuts the name to the limit and renames the slot when the name changed.
    void editingReturn(gui::TextInput* pSender);
    void disposeStoreFavoriteSetName_Response(const StoreFavoriteSetName_Response& answer);

    void onEnter() override;
    void onExit() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    bool isRequesting() const { return m_requestID.getValue() != 0; }
    unsigned int getSlot() const { return m_slot; }
    gui::Component* getRoot() const { return m_pRoot.get(); }
    gui::Component* getBase() const { return m_pBase; }
    gui::Button* getCloseButton() const { return m_pCloseButton; }
    gui::Button* getSaveButton() const { return m_pSaveButton; }
    gui::Button* getLoadButton() const { return m_pLoadButton; }
    gui::Button* getEditButton() const { return m_pEditButton; }
    gui::TextInput* getTextInput() const { return m_pTextInput; }

protected:
    FavoriteOperationSelect() = default;
    ~FavoriteOperationSelect() override;

private:
    void setHandlers(bool armed);
    void setLocked(bool locked);
    void report(int action);
    void onSelectCloseButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectSaveButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectLoadButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectEditButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void callbackPopupCloseEnd();

    ItemRequestID m_requestID;
    FavoriteSet m_pendingSet;
    CloseCallback m_callback;
    unsigned int m_slot = 0;
    int m_job = -1;
    std::shared_ptr<WorkingItemInventory> m_pInventory;
    engine::RefPtr<gui::Component> m_pRoot;
    gui::Component* m_pBase = nullptr;
    gui::Button* m_pCloseButton = nullptr;
    gui::Button* m_pSaveButton = nullptr;
    gui::Button* m_pLoadButton = nullptr;
    gui::Button* m_pEditButton = nullptr;
    gui::TextInput* m_pTextInput = nullptr;
    engine::RefPtr<NameInputDelegate> m_pDelegate;
};

} // namespace jqv
