/*
 * Gathers the whole equipment screen into one class: engine lifecycle overrides, item-box
 * callbacks, widget handlers and the request and answer pairs of the commit. These methods work
 * together through shared members: m_state tells which window or request is in progress,
 * m_syncStatus how the commit stands, and m_pCurrentDataSet which working copy is being edited.
 * Windows opened from here hand their results back through the onClose handlers. The root, the
 * pages and the status window are held by counted pointers, while the page table and the single
 * widget pointers only borrow what they point at.
 */
#pragma once

#include "hud/MenuContentWindow.h"
#include "item/EquipmentBuilder.h"
#include "item/ItemBoxEventHandler.h"
#include "item/ItemBoxManageEventHandler.h"
#include "item/ItemBoxType.h"
#include "item/ItemRequestID.h"
#include "item/ItemUID.h"
#include "item/favorite/FavoriteSet.h"
#include "item/port/EquipmentJobsPort.h"
#include "item_change/ChangeEquipment.h"
#include "item_gui/detail/EquipmentDetailWindow.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Size.h"
#include "protocol/item_fusion_garage/fav_result.h"

#include <boost/multi_index/member.hpp>
#include <boost/multi_index/ordered_index.hpp>
#include <boost/multi_index/tag.hpp>
#include <boost/multi_index_container.hpp>
#include <boost/signals2/connection.hpp>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace jqv {

// Incomplete types are enough here, because this header uses these classes only by reference, by
// pointer or as the argument of a smart pointer. Code that looks inside one of them has to include
// its own header.
class ItemMultipleProtect_Response;
class EquipSetInFavorites_Response;
class StoreSetInFavorites_Response;
class SelectArmorPage;
class SelectAuxiliaryPage;
class SelectJobPage;
class SelectShapePage;
class StatusWindow;
class ItemStatusCalculator;
class StoreWeaponOrder_Response;
namespace gui {
class Button;
class EventArgs;
class Image;
class Pager;
class Tab;
class TabBar;
} // namespace gui
namespace item {
class PvPEquipmentSet;
}

// The equipment screen: what the character wears, its job and sixth sense, over two working copies
// (normal play and a PvP set) of which one is shown. Nothing reaches the server while the player
// edits; when the window manager asks the screen to close, it sends the changes one request at a
// time, each on the previous answer, and holds the close until the chain has ended. Every wait on an
// answer gives up after 15 s as a failed answer.
class SelectEquipment : public MenuContentWindow,
                        public ItemBoxEventHandler,
                        public ItemBoxManageEventHandler {
public:
    static constexpr const char* kLayoutFile = "gui/Equipment/equipment_select.lua";
    static constexpr const char* kTexts = "equipment_texts";
    static constexpr float kAnswerBoundSeconds = 15.0F;
    // The shutdown answer that abandons the close.
    static constexpr int kShutdownAbandoned = 2;
    static constexpr std::uint32_t kWindowAttributes = 0x10030;
    static constexpr unsigned kNormalSixthSenseFlag = 48;
    static constexpr unsigned kPvPSetFlag = 49;
    static constexpr unsigned kPvPSixthSenseFlag = 50;
    static constexpr unsigned kTutorialFlag = 62;
    static constexpr unsigned kTutorialDoneFlag = 63;
    // The tabs by page: job, armour, auxiliary, shape.
    static const std::array<const char*, 4> s_tabNames;

    // The numbers are not the sending order of the commit, so don't derive the next request by
    // adding one to a state. A new screen starts in Uninitialize, through the initialiser of
    // m_state.
    enum class State : std::int32_t {
        Uninitialize = 0,
        Select = 1,
        ChangeEquipment = 2,
        ChangeJob = 3,
        FavoriteSelect = 4,
        PvPFavoriteSelect = 5,
        SelectSixthSense = 6,
        // From here to the end of the enum each state has its own request method and dispose
        // method below, so a new request needs all three.
        RequestStoreFavorites = 7,
        RequestEquipFavatites = 8,
        RequestStoreWeaponOrder = 9,
        RequestMultipleProtect = 10,
        RequestChangeEquippedSixthSense = 11,
        RequestChangePvPEquippedSixthSense = 12,
        RequestStorePvPEquipments = 13,
    };

    // Left unscoped so that its values convert without a cast to the plain std::uint32_t that
    // m_syncStatus and getSyncStatus use.
    enum SyncStatus : std::uint32_t {
        kSyncIdle = 0,
        kSyncRunning = 1,
        kSyncSucceeded = 2,
        kSyncFailed = 3,
    };

    // One row ties a tab to its page, so that any one of the five values leads to the other four.
    // The pointers are borrowed: a row keeps neither widget nor page alive. pageModel is a plain
    // engine::Ref, so code that needs the concrete page has to cast it down.
    struct PageInfo {
        int tabIndex;
        gui::Tab* tabView;
        int pageIndex;
        gui::Component* pageView;
        engine::Ref* pageModel;
    };
    // Empty tags that name the five indexes of PageTable, so a lookup says get<tab_view>() instead
    // of counting positions. Each index is unique, and an insert that clashes in a single column
    // is refused as a whole: after a row with pageIndex 0, a second row with pageIndex 0 is not
    // added even if its other four values are new. Two rows with a null pageView clash in the same
    // way.
    struct tab_index {};
    struct tab_view {};
    struct page_index {};
    struct page_view {};
    struct page_model {};
    using PageTable = boost::multi_index_container<
        PageInfo, boost::multi_index::indexed_by<
                      boost::multi_index::ordered_unique<
                          boost::multi_index::tag<tab_index>,
                          boost::multi_index::member<PageInfo, int, &PageInfo::tabIndex>>,
                      boost::multi_index::ordered_unique<
                          boost::multi_index::tag<tab_view>,
                          boost::multi_index::member<PageInfo, gui::Tab*, &PageInfo::tabView>>,
                      boost::multi_index::ordered_unique<
                          boost::multi_index::tag<page_index>,
                          boost::multi_index::member<PageInfo, int, &PageInfo::pageIndex>>,
                      boost::multi_index::ordered_unique<
                          boost::multi_index::tag<page_view>,
                          boost::multi_index::member<PageInfo, gui::Component*, &PageInfo::pageView>>,
                      boost::multi_index::ordered_unique<
                          boost::multi_index::tag<page_model>,
                          boost::multi_index::member<PageInfo, engine::Ref*, &PageInfo::pageModel>>>>;

    using DataSetPtr = std::shared_ptr<EquipmentBuilder::DataSet>;

    // Autoreleased; null when the layout, a part or a page is missing.
    static SelectEquipment* create(const engine::Rect& rect);
    // The line logged on entering the state; empty for the states that log none.
    static std::string stateLine(State state);

    void onEnter() override;
    void onExit() override;
    void visit(engine::Renderer& renderer, const engine::Mat4& parentTransform, std::uint32_t flags) override;
    void update(float dt) override;
    void onClose() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;
    // Declaring this overload hides any other init of the base class. The using-declaration in the
    // private section brings those back, but only for use inside this class.
    bool init(const engine::Rect& rect) override;
    void updateForTutorial(float dt);

    void onItemAdded(ItemBox& box, const std::vector<uidItemUID>& uids) override;
    void onItemRemoved(ItemBox& box, const std::vector<uidItemUID>& uids) override;
    void onItemInfoChanged(ItemBox& box, const std::vector<uidItemUID>& uids) override;
    void onItemDetailChanged(ItemBox& box, const std::vector<uidItemUID>& uids) override;
    void onItemOrderChanged(ItemBox& box, const std::vector<uidItemUID>& order) override;
    void onItemBoxCreated(ItemBox& box) override;

    void changeState(State state);
    void needsRefresh(bool full);
    void refresh(float dt);
    void changeDataset(const DataSetPtr& pDataSet);
    void setupOriginFavoriteSet();
    void needsSetupOriginFavoriteSet();
    bool initPageSwitch(gui::Component* pRoot);
    void openDetailWindow(const uidItemUID& uid);
    void openSkillDetailWindow(const std::vector<SkillOne>& skills);
    std::shared_ptr<EquipmentIcon> getIconFromSlot(EquipmentBuilder::BoxCategory category, int slot) const;
    void forceExitEquipment();
    void startEquipToSlotTutorial();
    void closeEquipToSlotTutorial();
    void closeEquipTutorialBackToMenu();

    // The commit sequence.
    std::uint32_t startSyncEquipment();
    void endSyncEquipment(const GmClProto::fav_result& result);
    void startReceiveNetworkEvent();
    void endReceiveNetworkEvent();
    bool requestItemMultipleProtect();
    bool requestStoreSetInFavorites();
    bool requestEquipSetInFavorites();
    bool requestStoreWeaponOrder();
    bool requestChangeEquippedSixthSense();
    bool requestChangePvPEquippedSixthSense();
    bool requestStorePvPEquipments();
    void disposeItemMultipleProtect_Response(const ItemMultipleProtect_Response& answer);
    void disposeStoreSetInFavorites_Response(const StoreSetInFavorites_Response& answer);
    void disposeEquipSetInFavorites_Response(const EquipSetInFavorites_Response& answer);
    void disposeStoreWeaponOrder_Response(const StoreWeaponOrder_Response& answer);
    // The two sixth sense answers and the PvP set answer arrive as a bare success flag, while the
    // four above bring a response object. A reason for failure therefore can't be read from the
    // argument here.
    void disposeChangeEquippedSixthSense_Response(bool success);
    void disposeChangePvPEquippedSixthSense_Response(bool success);
    void disposeStorePvPEquipments(bool success);

    // Handlers.
    void onSelectBackButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectSwitchButtonNormal(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectSwitchButtonPvP(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectPageSwitchTab(gui::Component* pSender, gui::EventArgs* pArgs);
    void onPageSwitched(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectWeaponIcon(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectProtectorIcon(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectAccessoryIcon(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectShapeIcon(gui::Component* pSender, gui::EventArgs* pArgs);
    // Takes no sender, unlike the other icon handlers, so it can't be connected directly where a
    // callback with sender and arguments is expected.
    void onSelectAuxiliaryIcon(gui::EventArgs* pArgs);
    void onTouchListEquipment(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTouchFavoriteList(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTouchPvPFavoriteList(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectSixthSenseButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectSixthSenseDetailButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectChangeJobButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectShowJobAbilityButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectShowJobAbilityDetailButton();
    void onSelectSkillDetail(const std::vector<SkillOne>& skills);
    // The raw pointer passes no ownership, so the handler must not delete the event.
    // buildChangeEvent creates such events under a shared_ptr, which frees them.
    void onCloseChangeEquipment(ChangeEquipment::Event* pEvent);
    void onCloseDetailWindow(EquipmentDetailWindow::Event* pEvent);
    void onCloseChangeJob(const EquipmentJobsPort::ChangeJobEvent& event);
    // An empty optional is a different answer from job 0, so test whether a value is present and
    // not whether the number is zero.
    void onCloseFavorite(std::optional<int> job);
    void onClosePvPFavorite(const std::shared_ptr<item::PvPEquipmentSet>& pSet);
    void onUpdateWorkbench();

    State getState() const { return m_state; }
    std::uint32_t getSyncStatus() const { return m_syncStatus; }
    bool isRefreshPending() const { return m_isRefreshPending; }
    bool isOpenAnimationPending() const { return m_isOpenAnimationPending; }
    bool hasWeaponOrder() const { return m_hasWeaponOrder; }
    bool isForcedExit() const { return m_isForcedExit; }
    // The accessors from here to getProtectRequests return references to members, not copies. They
    // follow later changes and end with the screen.
    const PageTable& getPageTable() const { return m_pageTable; }
    const DataSetPtr& getNormalDataSet() const { return m_pNormalDataSet; }
    const DataSetPtr& getPvPDataSet() const { return m_pPvPDataSet; }
    // A caller that keeps this reference sees another data set once the member is reassigned. Copy
    // the shared_ptr to hold on to the set that is current now.
    const DataSetPtr& getCurrentDataSet() const { return m_pCurrentDataSet; }
    const FavoriteSet& getOriginSet() const { return m_originSet; }
    const std::map<ItemRequestID, e_ItemBoxType>& getProtectRequests() const { return m_protectRequests; }
    // This and the page and window accessors below give out the bare pointer without adding a
    // reference, so a caller that stores one beyond the screen's life has to hold its own.
    gui::Component* getRoot() const { return m_pRoot.get(); }
    gui::TabBar* getTabBar() const { return m_pTabBar; }
    gui::Pager* getPager() const { return m_pPager; }
    // Bounds-checked: indexes 0 to 3 are valid and getTab(4) throws std::out_of_range. A valid
    // index still gives null until the tab has been stored.
    gui::Tab* getTab(std::size_t index) const { return m_tabs.at(index); }
    gui::Image* getTitleBar(bool pvp) const { return pvp ? m_pTitleBarPvP : m_pTitleBar; }
    gui::Button* getSwitchButton(bool pvp) const { return pvp ? m_pSwitchButtonPvP : m_pSwitchButton; }
    gui::Button* getBackButton(bool pvp) const { return pvp ? m_pBackButtonPvP : m_pBackButton; }
    SelectArmorPage* getArmorPage() const { return m_pArmorPage.get(); }
    SelectAuxiliaryPage* getAuxiliaryPage() const { return m_pAuxiliaryPage.get(); }
    SelectShapePage* getShapePage() const { return m_pShapePage.get(); }
    SelectJobPage* getJobPage() const { return m_pJobPage.get(); }
    StatusWindow* getStatusWindow() const { return m_pStatusWindow.get(); }
    // How many times the screen was rebuilt.
    unsigned getRefreshCount() const { return m_refreshCount; }

protected:
    // Constructor and destructor are protected, so outside code can neither build the screen on
    // the stack nor delete it. It has to come from create and go by its reference count.
    SelectEquipment();
    ~SelectEquipment() override;

private:
    using MenuContentWindow::init;
    // The job page lists the abilities of the master list, which is fetched when the table lacks it.
    void requestJobAbilitySources();
    bool initDataSets();
    bool initParts();
    void checkItemBoxes();
    void addHandlers();
    void removeHandlers();
    void closeOpenedWindows();
    void restoreWorkbenchMusic() const;
    void rebuildPages();
    void showDataSetParts(bool pvp);
    void startOpenAnimation();
    void onSlotIcon(EquipmentBuilder::BoxCategory category, gui::EventArgs* pArgs, const char* pLabel);
    std::shared_ptr<ChangeEquipment::Event> buildChangeEvent(EquipmentBuilder::BoxCategory category, int slot,
                                                             const EquipmentIcon& icon) const;
    void openChangeEquipment(EquipmentBuilder::BoxCategory category,
                             const std::shared_ptr<ChangeEquipment::Event>& pEvent);
    void updateTutorialHint();
    bool isCommitting() const;
    bool isStoreOrEquipWaiting() const;
    void startAnswerBound();
    void onAnswerBound();
    void answerClose(int status);
    void showNotice(const std::string& key, bool withButton = true) const;
    // The engine's reference count owns the screen. An ordinary shared_ptr made from this would
    // bring a second, independent count and delete the object while engine references remain, so
    // don't replace this call with one.
    std::shared_ptr<SelectEquipment> self();

    engine::RefPtr<gui::Component> m_pRoot;
    // These widget pointers, down to the PvP switch button, hold no reference and start as null.
    // They are valid only as long as something else keeps the widgets alive.
    gui::Button* m_pBackButton = nullptr;
    gui::Button* m_pBackButtonPvP = nullptr;
    gui::TabBar* m_pTabBar = nullptr;
    gui::Pager* m_pPager = nullptr;
    std::array<gui::Tab*, 4> m_tabs{};
    gui::Image* m_pTitleBar = nullptr;
    gui::Image* m_pTitleBarPvP = nullptr;
    gui::Button* m_pSwitchButton = nullptr;
    gui::Button* m_pSwitchButtonPvP = nullptr;
    engine::RefPtr<SelectArmorPage> m_pArmorPage;
    engine::RefPtr<SelectAuxiliaryPage> m_pAuxiliaryPage;
    engine::RefPtr<SelectShapePage> m_pShapePage;
    engine::RefPtr<SelectJobPage> m_pJobPage;
    engine::RefPtr<StatusWindow> m_pStatusWindow;
    // Declared after the pages it points to. Members are destroyed in reverse order, so the table
    // goes first and its raw pageModel pointers don't outlive the pages held above.
    PageTable m_pageTable;
    engine::Size m_contentSize;
    State m_state = State::Uninitialize;
    ItemRequestID m_requestID;
    bool m_isRefreshPending = false;
    bool m_isOpenAnimationPending = false;
    bool m_isOriginSetScheduled = false;
    bool m_hasWeaponOrder = false;
    bool m_isSynchronizing = false;
    bool m_isForcedExit = false;
    std::uint32_t m_syncStatus = kSyncIdle;
    // Held by value, so it is a set of its own that exists from construction on. m_pPendingSet
    // below can be null and can be shared with others.
    FavoriteSet m_originSet;
    std::shared_ptr<FavoriteSet> m_pPendingSet;
    // Keyed by request ID, so several protect requests can be open at once and an answer's ID
    // leads back to the box type it was sent for. m_requestID has room for a single ID.
    std::map<ItemRequestID, e_ItemBoxType> m_protectRequests;
    // A scoped_connection disconnects when it is destroyed or given a new connection. Connecting
    // again through the same member therefore replaces the old handler and doesn't make it fire
    // twice.
    boost::signals2::scoped_connection m_auxiliaryConnection;
    std::string m_protectErrorText;
    DataSetPtr m_pNormalDataSet;
    DataSetPtr m_pPvPDataSet;
    // Has the same pointer type as the two working copies so that it can share one of them. An
    // edit made through it then changes that copy itself, and nothing has to be copied back when
    // the other one is shown.
    DataSetPtr m_pCurrentDataSet;
    std::shared_ptr<item::PvPEquipmentSet> m_pPvPSet;
    // shared_ptr<void> keeps the concrete handle type out of this header and still runs the
    // deleter it was created with. Resetting the last copy releases the handle.
    std::shared_ptr<void> m_workbenchConnection;
    // This and the count connection come after the data sets, so on destruction they disconnect
    // before those sets are released.
    boost::signals2::scoped_connection m_jobConnection;
    boost::signals2::scoped_connection m_countConnection;
    bool m_isListening = false;
    bool m_isTutorialScheduled = false;
    unsigned m_refreshCount = 0;
};

} // namespace jqv
