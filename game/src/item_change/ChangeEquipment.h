/*
 * Declares the screen for swapping the item in one equipment slot, along with the Event object
 * that carries a request in and its answer out. The opener fills an Event with the slot's item,
 * the masks, the boxes and the categories, binds a callback with setCallback, and passes it to
 * create or, for a screen that already exists, to openUI. The screen keeps that object as m_event;
 * result and chosenUID are its answer fields, and target with selector says whom to tell. The list
 * settings, the two calculators and the PvP set live in the screen and not in the request.
 */
#pragma once

#include "hud/MenuContentWindow.h"
#include "item/ItemBoxType.h"
#include "item/ItemUID.h"
#include "item/category/ID.h"
#include "item/equipment/board/EquipmentBoardListSetting.h"
#include "item_gui/detail/EquipmentDetailWindow.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace jqv::gui {
class Button;
class DropDownList;
class EventArgs;
class Group;
class Image;
class LabelTTF;
} // namespace jqv::gui

namespace jqv {

namespace item {
class PvPEquipmentSet;
} // namespace item

class EquipmentBoardList;
class EquipmentBoardOneView;
class ItemCostGui;
class ItemStatusCalculator;
class ShallowItemInfo;
class WorkingItemInventory;

// The screen in which the player picks the item for one slot of the equipment select screen: the
// item now in the slot on top, the candidates below with sort, filter and view-mode controls saved
// per slot kind, and for a PvP set the cost against the set's limit. It changes nothing itself: the
// outcome goes back through the opener's event. Made once and hidden between uses.
class ChangeEquipment : public MenuContentWindow {
public:
    static constexpr const char* kLayoutFile = "gui/Equipment/equipment_change.lua";
    // The PvP key below is a different string, so a setting stored under one key does not
    // overwrite the one stored under the other.
    static constexpr const char* kPathKey = "ChangeEquipment_itemlist_setting";
    static constexpr const char* kPvPPathKey = "ChangeEquipment_pvp_itemlist_setting";
    // Equals the number of BoxCategory values, 2 through 8. Adding a slot kind means looking at
    // this count, the enum and tabOf together.
    static constexpr std::uint32_t kTabCount = 7;
    static constexpr std::uint32_t kTutorialStandingFlag = 62;
    static constexpr std::uint32_t kTutorialDoneFlag = 63;
    static constexpr int kDetailButtons = 14;
    static constexpr int kRequestTrigger = 288;
    // The boxes an item is looked up in, in search order.
    static const std::vector<e_ItemBoxType> s_findBoxTypes;

    // Zero is also the initial value of Event::result, so a request that nobody has answered reads
    // as "nothing chosen" and not as "take off".
    enum Result : std::int32_t {
        kResultNone = 0,
        kResultTakeOff = 1,
        kResultChosen = 2,
    };

    // The slot kinds of the equipment builder.
    enum BoxCategory : std::int32_t {
        // The values start at 2, so they cannot serve directly as indexes into kTabCount tabs:
        // kBoxCategoryShape is 8, while the last index of seven tabs is 6. Convert with tabOf
        // first.
        kBoxCategoryWeapon = 2,
        kBoxCategoryProtector = 3,
        kBoxCategoryAccessory = 4,
        kBoxCategoryAuxiliary = 5,
        kBoxCategoryProtectorAuxiliary = 6,
        kBoxCategoryAccessoryAuxiliary = 7,
        kBoxCategoryShape = 8,
    };

    // The request the opener fills and the screen answers in.
    class Event : public engine::Ref {
    public:
        using Selector = void (engine::Ref::*)(Event*);

        // There is no init step that could fail, hence the constant true.
        static Event* create() { return engine::finishCreate(new Event(), true); }

        // T must derive from engine::Ref, since both the pointer and the method are stored in
        // terms of that base. Calling this again replaces the earlier target and method together,
        // which keeps the two matched.
        template <class T> void setCallback(T* pTarget, void (T::*selector)(Event*))
        {
            target = pTarget;
            // Converting a method pointer of T to one of Ref is legal with static_cast, but the
            // result may only be called on an object that really is a T. The parameter hides the
            // member of the same name, so this-> is required.
            this->selector = static_cast<Selector>(selector);
        }

        std::shared_ptr<WorkingItemInventory> inventory;
        uidItemUID currentUID = 0;
        std::uint32_t equipRegionMask = 0;
        std::uint32_t jobMask = 0;
        std::uint32_t sexMask = 0;
        bool isPvP = false;
        // The boxes named by this one request, separate from the class-wide lookup order in
        // s_findBoxTypes.
        std::vector<e_ItemBoxType> sourceBoxes;
        std::vector<item::category::ID> categories;
        std::int32_t result = kResultNone;
        // Read it together with result: 0 is merely the starting value and does not tell a removal
        // from a request without an answer.
        uidItemUID chosenUID = 0;
        std::int32_t slot = 0;
        // Stored as a plain integer, so it can hold values outside BoxCategory. That is why tabOf
        // has to define a result for unknown kinds.
        std::int32_t boxCategory = kBoxCategoryWeapon;
        engine::RefPtr<engine::Ref> target;
        Selector selector = nullptr;

    protected:
        // Protected, so openers obtain events through create and cannot put one on the stack.
        Event() = default;
        ~Event() override = default;
    };

    static ChangeEquipment* create(const engine::Rect& rect,
                                   const std::shared_ptr<ItemStatusCalculator>& calculator,
                                   const std::shared_ptr<ItemStatusCalculator>& differenceCalculator,
                                   const std::shared_ptr<item::PvPEquipmentSet>& pvpSet,
                                   const std::shared_ptr<Event>& event);
    // The setting tab of a slot kind; 0 for an unknown one.
    static std::uint32_t tabOf(std::int32_t boxCategory);
    // true for the auxiliary slot kinds, whose icons play their effects in step.
    static bool isAuxiliary(std::int32_t boxCategory);

    void update(float dt) override;
    void setTouchEnabled(bool enabled) override;
    void onClose() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    // Takes only the request. A screen that is reused gets other calculators through
    // setCalculators, not from here.
    void openUI(const std::shared_ptr<Event>& event);
    void refresh(float dt);
    void closeUI();
    void needsRefresh();
    void setupViewMode(const EquipmentBoardListSetting::ItemRecordModeInfo& mode);
    void refreshTargetEquipment(const std::shared_ptr<ShallowItemInfo>& info);
    void openDetailWindow(const uidItemUID& current, const uidItemUID& candidate);
    void setCalculators(const std::shared_ptr<ItemStatusCalculator>& calculator,
                        const std::shared_ptr<ItemStatusCalculator>& differenceCalculator);
    gui::Button* getSortButton() const;
    gui::Button* getFilterButton() const;

    // The handlers down to onRequestEquipmentDetailGui share the sender-and-arguments signature of
    // GUI event handlers; the ones after them take a plain Ref, a text or a window's event, so
    // they are not interchangeable when registering.
    void onSelectBackButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectViewModeSwitchButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectSortButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectFilterButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectSortChange(gui::Component* pSender, gui::EventArgs* pArgs);
    void onRequestEquipmentDetailGui(gui::Component* pSender, gui::EventArgs* pArgs);
    // This handler and the next receive only the base type, so the concrete type has to be
    // established before anything specific is read from the object.
    void onSelectEquipmentBoardOne(engine::Ref* pObject);
    void onRequestEquipmentDetail(engine::Ref* pObject);
    void onSelectDropDownListSort(const std::string& text);
    void onSelectDropDownListFilter(const std::string& text, ItemFilterInfoTable::FilterType type,
                                    item::category::ID id);
    // This Event belongs to the detail window. Inside this class the unqualified name means
    // ChangeEquipment::Event, so the qualification must stay.
    void onCloseDetailWindow(EquipmentDetailWindow::Event* pEvent);

    // Returns a reference to the member itself, which follows any later change of m_event. Copy
    // the shared_ptr to hold on to one particular request.
    const std::shared_ptr<Event>& getEvent() const { return m_event; }
    const std::shared_ptr<EquipmentBoardListSetting>& getSetting() const { return m_setting; }
    // Like the other pointer getters, this hands out no ownership; the pointer is usable only
    // while the screen still holds the part.
    EquipmentBoardList* getBoardList() const { return m_pBoardList.get(); }
    EquipmentBoardOneView* getTargetView() const { return m_pTargetView.get(); }
    gui::DropDownList* getDropDownList() const { return m_pDropDownList.get(); }
    gui::Component* getSortToggle() const { return m_pSortToggle; }
    ItemCostGui* getCostWidget() const { return m_pCostWidget.get(); }
    gui::Component* getRoot() const { return m_pRoot.get(); }

protected:
    ChangeEquipment() = default;
    ~ChangeEquipment() override;

private:
    using MenuContentWindow::init;
    // Declaring an init here would hide the base class overloads, so the using declaration above
    // brings them back for use inside the class. Both are private, which leaves create as the
    // public way to build a screen.
    bool init(const engine::Rect& rect, const std::shared_ptr<ItemStatusCalculator>& calculator,
              const std::shared_ptr<ItemStatusCalculator>& differenceCalculator,
              const std::shared_ptr<item::PvPEquipmentSet>& pvpSet, const std::shared_ptr<Event>& event);
    bool initParts();
    void refreshCandidates(std::int64_t replacedCost);
    void refreshControls();
    std::shared_ptr<ShallowItemInfo> findInfo(const uidItemUID& uid) const;
    std::shared_ptr<ItemStatusCalculator> calculator();
    static bool isTutorialRunning();
    void removeHandlers();
    // The part handlers `openUI` adds; removed first, so a reopening of a shown screen adds them once.
    void removePartHandlers();

    engine::RefPtr<gui::Component> m_pRoot;
    // The raw pointers among these members own nothing. They stay valid only while something else
    // keeps the part alive, unlike the RefPtr members beside them.
    gui::Button* m_pBackButton = nullptr;
    gui::Button* m_pViewModeButton = nullptr;
    gui::Image* m_pViewModeImage = nullptr;
    engine::RefPtr<gui::DropDownList> m_pDropDownList;
    gui::LabelTTF* m_pCountLabel = nullptr;
    gui::Component* m_pSortToggle = nullptr;
    engine::RefPtr<EquipmentBoardOneView> m_pTargetView;
    engine::RefPtr<EquipmentBoardList> m_pBoardList;
    std::shared_ptr<Event> m_event;
    bool m_isRefreshPending = false;
    engine::Size m_size;
    std::shared_ptr<ItemStatusCalculator> m_calculator;
    std::shared_ptr<ItemStatusCalculator> m_differenceCalculator;
    std::shared_ptr<EquipmentBoardListSetting> m_setting;
    engine::RefPtr<gui::Group> m_pCostGroup;
    // The class declares no setter for the set; it comes in through create and init.
    std::shared_ptr<item::PvPEquipmentSet> m_pvpSet;
    engine::RefPtr<ItemCostGui> m_pCostWidget;
};

} // namespace jqv
