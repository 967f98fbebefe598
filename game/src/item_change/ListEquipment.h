/*
 * Declares the equipment window, one widget that moves between browsing and selling by changing a
 * single State value. A tab choice yields category ids, collectRows takes such ids and returns the
 * item rows, and the board list reports back through the record callbacks. Picks are held as item
 * uids in m_selection, apart from the rows themselves. Answers to sale and protect requests arrive
 * in their own recv methods, so what is still pending has to be remembered in members between
 * calls.
 */
#pragma once

#include "hud/MenuContentWindow.h"
#include "item/ItemBoxType.h"
#include "item/ItemRequestID.h"
#include "item/ItemUID.h"
#include "item/equipment/board/EquipmentBoardListSetting.h"
#include "item_gui/detail/EquipmentDetailWindow.h"

#include "engine/base/RefPtr.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class FiniteTimeAction;
} // namespace engine

namespace jqv::gui {
// Forward declarations are enough because this header uses these types only through pointers or
// RefPtr. Code that calls a method on one, or converts it to gui::Component, must include its full
// header.
class Button;
class DropDownList;
class EventArgs;
class Group;
class Image;
class LabelTTF;
class ScrollArea;
class Tab;
} // namespace jqv::gui

namespace jqv {

class EquipmentBoardList;
class ItemBoxCountGui;
class ItemStatusCalculator;
class ItemMultipleProtect_Response;
class SellItem_Response;
class WorkingItemInventory;

// Every item the player owns in four category tabs. In list mode a hold opens the item's detail
// window; in sell mode taps pick up to 100 items for sale, which the sell confirmation confirms.
// Protect changes made in the detail window are sent before a sale and before the screen closes,
// each round bounded at 15 s; list and sell mode keep their own saved list choices.
class ListEquipment : public MenuContentWindow {
public:
    enum State : std::int32_t {
        kStateNone = 0,
        kStateList = 1,
        kStateSell = 2,
    };

    static constexpr const char* kLayoutFile = "gui/Equipment/equipment_list.lua";
    static constexpr const char* kListPathKey = "ListEquipmentList_itemlist_setting";
    static constexpr const char* kSellPathKey = "ListEquipmentSell_itemlist_setting";
    // Dotted text keys, the form showNotice takes, rather than wording to put on screen as it
    // stands.
    static constexpr const char* kLimitOverText =
        "equipment_texts.shop_texts.auto_select_warning_texts.limit_over";
    static constexpr const char* kEmptyText = "equipment_texts.shop_texts.auto_select_warning_texts.empty";
    static constexpr const char* kProtectErrorText = "equipment_texts.sell_protect_error";
    static constexpr float kProtectAnswerBoundSeconds = 15.0F;
    static constexpr std::uint32_t kGarageEventFlag = 46;
    static constexpr int kDetailButtons = 28;
    static constexpr float kPopUpSeconds = 0.15F;

    // Defined in a source file and filled at run time, unlike the constexpr values around it, so
    // static initialisers in other source files must not read it.
    static const std::vector<e_ItemBoxType> s_boxTypes;
    // The vector behind the selection has no cap of its own, so code that adds picks has to
    // compare against this first: with 97 picked, 3 more fit.
    static constexpr std::size_t s_itemSelectLimit = 100;

    static ListEquipment* create(const engine::Rect& rect);

    bool init(const engine::Rect& rect) override;
    void onEnter() override;
    void onExit() override;
    void onClose() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    void changeState(State state, bool full);
    // Also false in kStateNone, so a false result does not prove that list mode is active.
    bool isStateSell() const { return m_state == kStateSell; }
    void updateDisplay(bool full);
    void setupItemList(bool full);
    void setupSellInfo();
    void setupItemTotal();
    // The parameter is a nested type, which a forward declaration cannot name; that is why the
    // setting header is included in full.
    void setupViewMode(const EquipmentBoardListSetting::ItemRecordModeInfo& mode);
    // true when a protect request was sent, false when nothing was changed or could be sent.
    bool requestItemMultipleProtect();
    void openSellEquipmentConfirm();

    void callbackBtnReturn(gui::Component* pSender, gui::EventArgs* pArgs);
    void callbackBtnStateChangeSell(gui::Component* pSender, gui::EventArgs* pArgs);
    void callbackBtnStateChangeList(gui::Component* pSender, gui::EventArgs* pArgs);
    void callbackBtnSell(gui::Component* pSender, gui::EventArgs* pArgs);
    void callbackBtnSort(gui::Component* pSender, gui::EventArgs* pArgs);
    void callbackBtnFilter(gui::Component* pSender, gui::EventArgs* pArgs);
    void callbackBtnViewModeSwitch(gui::Component* pSender, gui::EventArgs* pArgs);
    void callbackBtnAutoSelect(gui::Component* pSender, gui::EventArgs* pArgs);
    void callbackBtnAutoHold(gui::Component* pSender, gui::EventArgs* pArgs);
    void callbackTabItemRegion(gui::Component* pSender, gui::EventArgs* pArgs);
    void callbackBtnSortChange(gui::Component* pSender, gui::EventArgs* pArgs);
    void callbackBtnGarage(gui::Component* pSender, gui::EventArgs* pArgs);
    // The argument arrives as the engine's base type and has to be cast to its real type before
    // use.
    void callbackEquipmentBoardListRecordSelect(engine::Ref* pObject);
    void callbackEquipmentBoardListRecordDetail(engine::Ref* pObject);
    void callbackCloseDetailWindow(EquipmentDetailWindow::Event* pEvent);
    void callbackSellEquipmentConfirmClose(engine::Ref* pObject);
    void recvItemMultipleProtectResponse(const ItemMultipleProtect_Response& answer);
    void recvSellItem(const SellItem_Response& answer);
    void callbackSixthSense();

    State getState() const { return m_state; }
    bool isSellPending() const { return m_isSellPending; }
    // Refers to the live member, not a copy. Copy it before a loop that adds or removes picks,
    // since such changes invalidate iterators.
    const std::vector<uidItemUID>& getSelection() const { return m_selection; }
    const std::map<ItemRequestID, e_ItemBoxType>& getProtectRequests() const { return m_protectRequests; }
    // Only the pointer is const here: callers can still modify the inventory it points to. Copy
    // the shared_ptr to keep the object alive beyond this window.
    const std::shared_ptr<WorkingItemInventory>& getInventory() const { return m_inventory; }
    const std::shared_ptr<EquipmentBoardListSetting>& getSetting() const { return m_setting; }
    EquipmentBoardList* getBoardList() const { return m_pBoardList.get(); }
    gui::DropDownList* getDropDownList() const { return m_pDropDownList.get(); }
    gui::Component* getSortToggle() const { return m_pSortToggle; }
    gui::Component* getPart(const std::string& name) const;

protected:
    // Protected together with the destructor, which rules out stack instances and a direct delete
    // from outside code.
    ListEquipment();
    ~ListEquipment() override;

private:
    bool initComponent();
    void initEvent();
    void terminateEvent();
    void initAct();
    void actEnd();
    // Takes a reference, so a widget pointer that may still be null has to be checked before it is
    // dereferenced for this call.
    void popUp(gui::Component& component, engine::FiniteTimeAction* pAfter);
    std::vector<std::shared_ptr<ShallowItemInfo>>
    collectRows(const std::vector<item::category::ID>& categories);
    // Returns the same category list type that collectRows accepts, so the result can be passed
    // straight on.
    std::vector<item::category::ID> selectTab();
    void requestSixthSenseItemSets();
    std::shared_ptr<ShallowItemInfo> findInfo(const uidItemUID& uid) const;
    void showNotice(const std::string& key) const;
    void onProtectAnswerBound();
    void failProtectRound();
    bool isPicked(const uidItemUID& uid) const;
    void removeFromSelection(const uidItemUID& uid);
    std::shared_ptr<ItemStatusCalculator> calculator();

    bool m_isSellPending = false;
    // Keyed by request id, so several requests can be outstanding at once and an answer can be
    // matched to its box type.
    std::map<ItemRequestID, e_ItemBoxType> m_protectRequests;
    ItemRequestID m_requestId;
    engine::RefPtr<gui::Component> m_pRoot;
    State m_state = kStateNone;
    std::shared_ptr<WorkingItemInventory> m_inventory;
    std::shared_ptr<ItemStatusCalculator> m_calculator;
    engine::RefPtr<EquipmentBoardList> m_pBoardList;
    // Keeps insertion order and does not reject duplicates, so uniqueness depends on checking
    // isPicked before adding.
    std::vector<uidItemUID> m_selection;
    std::shared_ptr<EquipmentBoardListSetting> m_setting;
    std::shared_ptr<ItemBoxCountGui> m_pBoxCount;
    std::shared_ptr<gui::Component> m_pBoxCountComponent;
    // The void type hides what is held, yet the deleter stored at creation still runs when the
    // last owner lets go. Resetting this member therefore gives up the window's share.
    std::shared_ptr<void> m_sixthSenseConnection;
    // The raw widget pointers from here on own nothing: they start null and are usable only while
    // something else keeps the widgets alive.
    gui::Button* m_pBtnReturn = nullptr;
    gui::Button* m_pBtnStateChangeSell = nullptr;
    gui::Button* m_pBtnStateChangeList = nullptr;
    gui::Button* m_pBtnGarage = nullptr;
    gui::Button* m_pBtnSell = nullptr;
    gui::Button* m_pBtnSort = nullptr;
    gui::Button* m_pBtnFilter = nullptr;
    gui::Button* m_pBtnViewModeSwitch = nullptr;
    gui::Button* m_pBtnAutoSelect = nullptr;
    gui::Group* m_pGroupSellInfo = nullptr;
    gui::Group* m_pGroupSelectNum = nullptr;
    gui::Group* m_pGroupPrice = nullptr;
    gui::LabelTTF* m_pLabelSelectNum = nullptr;
    gui::LabelTTF* m_pLabelPrice = nullptr;
    gui::Tab* m_pTabAll = nullptr;
    gui::Tab* m_pTabWeapon = nullptr;
    gui::Tab* m_pTabProtector = nullptr;
    gui::Tab* m_pTabAccessory = nullptr;
    gui::ScrollArea* m_pListScroll = nullptr;
    // Holds its own reference, unlike the raw pointers around it, so the list outlives removal
    // from its parent.
    engine::RefPtr<gui::DropDownList> m_pDropDownList;
    gui::Image* m_pImageViewMode = nullptr;
    gui::Image* m_pImageTitle = nullptr;
    gui::Component* m_pSortToggle = nullptr;
    bool m_isListening = false;
};

} // namespace jqv
