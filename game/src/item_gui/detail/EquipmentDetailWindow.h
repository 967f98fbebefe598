/*
 * Declares an item detail window whose input is one Parameter and whose outcome goes back through
 * an Event. The opener fills both, hands them to createOrOpen, and reads the command, item UID and
 * protect flags from the Event once its selector is called. Which buttons are shown and which are
 * disabled are held as two separate integer masks. Protecting an item and talking to the garage
 * finish later, through the receive and on... methods, so the window carries the state of those
 * requests in its own members between calls.
 */
#pragma once

#include "gui/Window.h"
#include "item/ItemRequestID.h"
#include "item/ItemUID.h"
#include "item/equipment/icon/EquipmentIconInfo.h"
#include "network/rpc/AwaitedAnswer.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/math/Color3B.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace jqv::garage {
class GarageEventHandlerImpl;
} // namespace jqv::garage

namespace jqv::gui {
class Button;
class EventArgs;
class Group;
class Image;
class Image9Slice;
class ToggleButton;
} // namespace jqv::gui

namespace jqv {

// Declared by name only, because the header uses these types through pointers, references or smart
// pointers. Code that calls into a panel or reads an answer has to include that type's own header.
class AntiBuffPanel;
class ItemOne;
class ItemStatusCalculator;
class LotCore_Response;
class MainPanel;
class ItemMultipleProtect_Response;
class PrefixPanel;
class SkillPanel;
class WorkingItemInventory;

// The one window through which every screen shows an item in detail, or compares the item before a
// change with the item after it. Made on the first `createOrOpen`; closing hides it and moves it to
// the back of the window stack, and the next `createOrOpen` reopens it in place with the new item.
// From it the player protects the item, deposits it into the garage, starts a grow fusion or an
// option release, and opens the skill details.
class EquipmentDetailWindow : public gui::Window {
public:
    static constexpr const char* kLayoutFile = "gui/Equipment/equipment_detail.lua";
    static constexpr const char* kOneItemOKPicture = "gui/Equipment/soubi03_popup_button02.png";
    static constexpr const char* kTwoItemsOKPicture = "gui/Equipment/soubi03_popup_button01.png";
    static constexpr float kProtectAnswerBoundSeconds = 15.0F;
    static constexpr std::uint32_t kEventFlagGrowFusion = 21;
    static constexpr std::uint32_t kEventFlagGarage = 46;

    // Declared here without values, so each colour needs exactly one definition in a source file,
    // unlike the constexpr constants above.
    static const engine::Color3B s_normalTextColor;
    static const engine::Color3B s_diffGreaterColor;
    static const engine::Color3B s_diffLessColor;

    enum ViewMode : std::int32_t {
        kViewMode_Compare = 0,
        kViewMode_Single = 1,
        kViewMode_CompareLevelCap = 2,
    };

    // View bits.
    static constexpr int kButtonViewOK = 2;
    // View bits are distinct powers of two, so they combine with OR: OK, protect and deposit
    // together are 2 + 4 + 16 = 22. A new button needs the next unused power, not the next number.
    static constexpr int kButtonViewProtect = 4;
    static constexpr int kButtonViewGrowFusion = 8;
    static constexpr int kButtonViewDeposit = 16;
    // Disable bits.
    static constexpr int kButtonDisabledPrefixRelease = 2;

    // How the window was left.
    enum Command : std::int32_t {
        // Zero is also the initial value of Event::command, so an Event that nothing has written
        // to reads as a cancel.
        kCommand_Cancel = 0,
        kCommand_OKOne = 1,
        kCommand_OKTwo = 2,
        kCommand_GrowFusion = 3,
        kCommand_Deposited = 4,
    };

    // Declaring the virtual destructor would suppress the implicit move operations, so the copy
    // and move members are all defaulted by hand. Without them a move would quietly become a copy.
    class ItemData {
    public:
        ItemData() = default;
        // Not explicit on purpose of use: a shared_ptr to an item converts by itself, so it can be
        // passed directly where Parameter's constructor expects an ItemData.
        ItemData(std::shared_ptr<ItemOne> pItem) : item(std::move(pItem)) {}
        virtual ~ItemData() = default;
        ItemData(const ItemData&) = default;
        ItemData(ItemData&&) = default;
        ItemData& operator=(const ItemData&) = default;
        ItemData& operator=(ItemData&&) = default;

        std::shared_ptr<ItemOne> item;
    };

    // The declared copy operations suppress the implicit moves, so std::move on a Parameter still
    // copies. A copy is shallow: the two items, both calculators and the inventory are shared with
    // the source.
    struct Parameter {
        Parameter() = default;
        Parameter(const Parameter&) = default;
        Parameter& operator=(const Parameter&) = default;
        // Note the order: the inventory and the second calculator come after the cost flag.
        Parameter(ItemData&& before, ItemData&& after, std::shared_ptr<ItemStatusCalculator> calculator,
                  ViewMode viewMode, int iconSex, bool canReleaseOption, bool showEquipCost,
                  std::shared_ptr<WorkingItemInventory> workingItemInventory,
                  std::shared_ptr<ItemStatusCalculator> prefixDifferenceCalculator,
                  bool canReleaseOptionSecondary, bool showGarageDeposit, bool isEquipCostOver);

        ItemData before;
        ItemData after;
        std::shared_ptr<ItemStatusCalculator> calculator;
        // Members are initialised in declaration order, whatever the order of the constructor's
        // arguments. Here this calculator comes before the inventory, while in the argument list
        // it comes after it.
        std::shared_ptr<ItemStatusCalculator> prefixDifferenceCalculator;
        ViewMode viewMode = kViewMode_Compare;
        std::int32_t iconSex = EquipmentIconInfo::kSexMyself;
        std::shared_ptr<WorkingItemInventory> workingItemInventory;
        bool canReleaseOption = false;
        bool showEquipCost = false;
        bool canReleaseOptionSecondary = false;
        bool showGarageDeposit = false;
        bool isEquipCostOver = false;
    };

    // The opener's record of how the window was left; its selector is called on its target when the
    // window has closed.
    class Event : public engine::Ref {
    public:
        using Selector = void (engine::Ref::*)(Event*);

        // The constructor and destructor are protected, so outside code can neither place an Event
        // on the stack nor delete one directly. For the same reason a std::shared_ptr to it cannot
        // be built with the default deleter.
        static Event* create() { return engine::finishCreate(new Event(), true); }

        // T must derive from engine::Ref, or neither the assignment nor the cast compiles. Target
        // and selector are set together because the stored selector has lost the type T: calling
        // it is only valid on an object that really has that method.
        template <class T> void setCallback(T* pTarget, void (T::*selector)(Event*))
        {
            target = pTarget;
            this->selector = static_cast<Selector>(selector);
        }

        std::int32_t command = 0;
        uidItemUID itemUID = 0;
        bool isProtected = false;
        bool isItemChanged = false;
        engine::RefPtr<engine::Ref> target;
        // Stays null until setCallback runs. Calling through a null member pointer is undefined,
        // so test it first.
        Selector selector = nullptr;

    protected:
        Event() = default;
        ~Event() override = default;
    };

    using OpenedCallback = std::function<void(const std::shared_ptr<EquipmentDetailWindow>&)>;

    // Returns nothing; the window is handed to onOpened, so work that needs it belongs in that
    // callback rather than after the call.
    static void createOrOpen(bool showFrontHud, const std::shared_ptr<Event>& pEvent,
                             const Parameter& parameter, const OpenedCallback& onOpened);
    static EquipmentDetailWindow* create(bool showFrontHud);
    static EquipmentDetailWindow* create(bool showFrontHud, const std::shared_ptr<Event>& pEvent,
                                         const Parameter& parameter);

    void openUI(Event* pEvent, const Parameter& parameter);
    void closeUI();
    void refresh();
    void updateParams(const Parameter& parameter);
    void setButtonViewFlg(int bits);
    void setButtonDisabledFlg(int bits);
    const ItemData& getItemData() const;
    uidItemUID getBeforeItemUID() const;
    uidItemUID getAfterItemUID() const;
    bool isDepositableItem() const;
    bool isProtectedItem() const;
    bool isChangedProtectState() const;
    void requestItemProtect();
    void setOperationEnable(bool enabled);
    void setVisible(bool visible) override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    void receiveItemProtectResponse(const ItemMultipleProtect_Response& answer);
    void onGarageReady();
    void onGarageSyncError();
    void updateGarageStockCount();
    void updateDepositGarageButton();
    void openGarageDepositSelectedItemListWindow();
    void onCloseGarageDepositSelectedItemListWindow(int result);
    void onRecvLotCoreResponse(LotCore_Response* pResponse);
    void onCoreResultClose();
    // The end of the closing animation; not the window manager's close.
    void onClosed(); // NOLINT(bugprone-virtual-near-miss): the pop-up's own end, named as its callers call it

    gui::Button* getOKCommandButton() const;
    gui::Button* getCancelCommandButton() const;
    gui::Button* getBackground() const;
    gui::Button* getWindowButton() const;
    gui::Button* getDepositGarageButton() const;
    gui::Button* getDepositGarageDisableButton() const;
    gui::Image9Slice* getWindowImage() const;
    gui::Group* getWindowLayout() const;
    gui::Group* getButtons01Group() const;
    gui::Group* getButtons02Group() const;
    gui::Image* getSeparatorMainAndPrefix() const;
    gui::Image* getSeparatorPrefixAndSkills() const;
    gui::Image* getSeparatorSkillsAndAntiBuffs() const;
    gui::Image* getSeparatorAntiBuffsAndButtons01() const;

    gui::Component* getLayout() const { return m_pLayout.get(); }
    gui::ToggleButton* getProtectButton() const { return m_pProtectButton.get(); }
    gui::Button* getGrowFusionButton() const { return m_pGrowFusionButton.get(); }
    gui::Button* getSkillDetailButton() const { return m_pSkillDetailButton; }
    MainPanel* getMainPanel() const { return m_pMainPanel.get(); }
    PrefixPanel* getPrefixPanel() const { return m_pPrefixPanel.get(); }
    SkillPanel* getSkillPanel() const { return m_pSkillPanel.get(); }
    AntiBuffPanel* getAntiBuffPanel() const { return m_pAntiBuffPanel.get(); }
    // Refers to the live member, so its contents change when the window takes new parameters. Copy
    // it to keep the old values.
    const Parameter& getParameter() const { return m_parameter; }
    Event* getEvent() const { return m_pEvent.get(); }
    int getButtonViewFlg() const { return m_buttonViewFlg; }
    int getButtonDisabledFlg() const { return m_buttonDisabledFlg; }
    std::int32_t getOKCommand() const { return m_okCommand; }
    const ItemRequestID& getProtectRequestID() const { return m_protectRequestID; }
    const std::string& getDepositDisabledReason() const { return m_depositDisabledReason; }

protected:
    EquipmentDetailWindow();
    ~EquipmentDetailWindow() override;

private:
    using gui::Window::init;
    // The using-declaration above keeps the base class's init overloads visible, which this one
    // would otherwise hide.
    bool init(bool showFrontHud);
    bool createPanels();
    bool createProtectButton();
    bool createGrowFusionButton();
    void copyButtonLayout(gui::Component& button) const;
    void addHandlers();
    void removeHandlers();
    void startGarage();
    void alignButtonsAndWindow();
    bool isGrowFusionShown() const;
    bool isShowFrontHud() const;
    // The command is a plain integer of the same type as Event::command and m_okCommand, so either
    // can be passed or stored without a cast.
    void leave(std::int32_t command, uidItemUID uid);
    uidItemUID shownItemUID() const;
    void onProtectAnswerBound();
    void showProtectError();
    void removeGarageHandler();
    void stopListening();

    // The ten handlers below share one signature, with the sender as a general Component, so plain
    // buttons and the toggle button can be served alike.
    void onSelectOKCommandButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectCancelCommandButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectCloseButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectDepositGarageButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectDepositGarageDisableButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectGrowFusionOpen(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectSkillDetailButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectPrefixReleaseButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectPrefixReleaseSealButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectProtectButton(gui::Component* pSender, gui::EventArgs* pArgs);

    // Kept as an integer because an enum value converts to it implicitly, but not back.
    std::int32_t m_okCommand = kCommand_OKOne;
    // Members are destroyed in reverse order of declaration, so the garage handler and the awaited
    // answer go before the panels, and this layout goes after them.
    engine::RefPtr<gui::Component> m_pLayout;
    // A borrowed pointer, unlike its neighbours: it keeps nothing alive and must not be used after
    // the button's owner is gone.
    gui::Button* m_pSkillDetailButton = nullptr;
    engine::RefPtr<gui::ToggleButton> m_pProtectButton;
    engine::RefPtr<gui::Button> m_pGrowFusionButton;
    engine::RefPtr<MainPanel> m_pMainPanel;
    engine::RefPtr<PrefixPanel> m_pPrefixPanel;
    engine::RefPtr<SkillPanel> m_pSkillPanel;
    std::shared_ptr<AntiBuffPanel> m_pAntiBuffPanel;
    engine::RefPtr<Event> m_pEvent;
    // Starts at 2, the OK button alone; adding the protect bit makes it 6.
    int m_buttonViewFlg = kButtonViewOK;
    // Never mix this with the view mask: the value 2 means prefix release here but the OK button
    // there.
    int m_buttonDisabledFlg = 0;
    Parameter m_parameter;
    ItemRequestID m_protectRequestID;
    // Empty until assigned, and calling an empty std::function throws, so check it before the
    // call.
    std::function<void()> m_afterProtect;
    rpc::AwaitedAnswer m_protectAnswer{log::Item, "[EquipmentDetail] no answer to the protect request",
                                       kProtectAnswerBoundSeconds};
    // The type is incomplete here, so the window's constructor and destructor must be defined in a
    // source file that includes its full definition.
    std::unique_ptr<garage::GarageEventHandlerImpl> m_pGarageEventHandler;
    std::string m_depositDisabledReason;
    // The protect answers' listener is registered.
    bool m_isListening = false;
};

} // namespace jqv
