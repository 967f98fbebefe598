#pragma once

#include "gift/GiftRecord.h"
#include "gift/GiftSortTable.h"
#include "hud/MenuContentWindow.h"
#include "network/rpc/AwaitedAnswer.h"
#include "system/input/KeypadEventDispatcher.h"

#include "protocol/shop_gift_avatar/t_GiftPageInfo.h"
#include "protocol/shop_gift_avatar/t_arrGiftAcceptInfoList.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace jqv {

class GiftAcceptResult_Response;
class GiftMultipleAcceptResult_Response;
class GiftPage_Response;
class Sprite;
class Resource;

namespace gui {
class BMFontLabelNumber;
class Button;
class Component;
class DropDownList;
class EventArgs;
class Group;
class Label;
class ScrollArea;
class SolidColorRectangle;
} // namespace gui

// The gift box: one server page of the gifts waiting for the player, paged with a hold-to-repeat
// pager, sorted, selected, accepted (all or the selection) or handed to the sell confirmation. The
// server owns the gifts: after every accept or sale the window asks for the page again and redraws
// from the answer.
class GiftPageWindow : public MenuContentWindow {
public:
    static constexpr const char* kLayoutPath = "gui/gift/gift_page.lua";
    static constexpr const char* kGiftObjectPath = "gui/gift/gift_objC.lua";
    static constexpr const char* kDropDownListPath = "gui/common_base/dropdown/DropDownList.lua";
    static constexpr const char* kTextTable = "gift_text";
    static constexpr int kSellAllRarityLimit = 1;
    static constexpr int kOptionIncludeMaterials = 1024;
    static constexpr float kRepeatDelay = 0.4f;
    static constexpr int kRepeatPages = 10;
    static constexpr float kPageRequestDelay = 0.5f;
    static constexpr float kInputUnlockDelay = 0.25f;
    static constexpr std::int64_t kOneDayWarning = 86400;

    enum GiftMessage : int {
        kGiftMessage_Gift = 0,
        kGiftMessage_Success = 1,
        kGiftMessage_MultiFull = 2,
        kGiftMessage_GemFull = 3,
        kGiftMessage_MoneyFull = 4,
        kGiftMessage_GuildPointFull = 5,
        kGiftMessage_ItemFull = 6,
        kGiftMessage_Unknown = 7,
        kGiftMessage_Unit = 8,
        kGiftMessage_NoPageInfo = 9,
    };

    // Autoreleased; null when the layout or one of its parts is missing.
    static GiftPageWindow* create(const engine::Rect& rect);

    bool init(const engine::Rect& rect) override;
    void onEnter() override;
    void onExit() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    // True when C_GMCL_GIFT_PAGE_REQ for the current page and sort went to the game server.
    bool requestCurrentPageInfo();
    // Asks for the page again as a sale answer does (the sell window gave its answer up).
    void requestPageAfterSale();

    // The predicates over the shown records.
    bool isGiftGet() const;
    bool isGiftSelectGet() const;
    bool isGiftSelectSell() const;
    bool isGiftSell() const;
    bool isNoSelect() const;
    int getGiftRecordSelectImageType() const;
    std::uint32_t getSelectedInventoryItemCount() const;

    // What a test looks at.
    const std::vector<GiftRecord>& getRecords() const { return m_records; }
    int getCurrentPageNo() const { return m_currentPageNo; }
    const GmClProto::t_GiftPageInfo& getPageInfo() const { return m_pageInfo; }
    std::uint32_t getFreeSlots() const { return m_freeSlots; }
    int getSortId() const { return m_sortId; }
    int getOptionBits() const { return m_optionBits; }
    bool isInputEnabled() const { return m_inputEnabled; }
    bool isPagerEnabled() const { return m_pagerEnabled; }
    bool isAcceptInFlight() const { return m_acceptAnswer.isOnItsWay(); }
    gui::Component* getLayout() const { return m_pLayout; }
    gui::SolidColorRectangle* getMask() const { return m_pMask; }
    gui::DropDownList* getDropDownList() const { return m_pDropDownList; }
    const std::shared_ptr<GiftSortTable>& getSortTable() const { return m_pSortTable; }

    // The handlers, as the layout's events call them.
    void onSelectButtonBack(gui::Component* pComponent, gui::EventArgs* pArgs);
    void onSelectPager(gui::Component* pComponent, gui::EventArgs* pArgs);
    void onSelectButtonSort(gui::Component* pComponent, gui::EventArgs* pArgs);
    void onSelectGetGifts(gui::Component* pComponent, gui::EventArgs* pArgs);
    void onSelectGetSelects(gui::Component* pComponent, gui::EventArgs* pArgs);
    void onSelectSellGifts(gui::Component* pComponent, gui::EventArgs* pArgs);
    void onSelectSellSelects(gui::Component* pComponent, gui::EventArgs* pArgs);
    void onHoldSellGifts(gui::Component* pComponent, gui::EventArgs* pArgs);
    void onSelectGiftRecord(gui::Component* pComponent, gui::EventArgs* pArgs);
    void onSelectInfoWindow(gui::Component* pComponent, gui::EventArgs* pArgs);
    void onSelectDropDownListSort(const std::string& text);

private:
    GiftPageWindow() = default;
    ~GiftPageWindow() override = default;

    bool findParts();
    bool setupTitleBar();
    bool setupGroups();
    void setupSortControl();
    void setupPager();
    void setupActionButtons();
    void loadMessageTable();
    std::string message(int key) const;
    void showLoading();
    void hideLoading();
    void failedGetGiftPageInfo();
    void callback_failedGetGiftPageInfo();
    void startPageRequest();
    void onAcceptAnswered();

    void recv_responseGiftPageInfo(const GiftPage_Response& answer);
    void recv_reponseGiftInfo(const GiftAcceptResult_Response& answer);
    void recv_reponseMultiGiftInfo(const GiftMultipleAcceptResult_Response& answer);
    void recv_responseSellResult();

    void updateUI_Total();
    void updateUI_CurrentPage();
    void updateUI_PageCount();
    void updateUI_ScrollArea();
    void updateUI_GiftMask();
    void updateUI_ItemInventory();
    void updateUI_SelectedItems();
    void updateButtonState();
    void setButtonEnable(bool enable);
    gui::Component* createGiftObject(const GmClProto::t_GiftInfo& giftInfo);
    void setupGiftIcon(const GmClProto::t_GiftInfo& giftInfo, gui::Component& object, float& messageLimit);
    void onLoadGiftIcon(Sprite* pSprite, std::shared_ptr<Resource> pResource);

    bool isPageMove(int direction) const;
    void cleanHoldButton();
    void onHoldPagerBtn(float dt);
    void changeCurrentPageNo(std::int64_t pageNo);
    void startPagerMask();
    void startGiftMask();
    void selectGiftRecord(const GiftRecord& record);
    bool isSelectableForSale(const GiftRecord& record) const;
    bool sendAccept(const GmClProto::t_arrGiftAcceptInfoList& list);
    void showGetGiftMessage(int code, const std::string& bulkCount, const GmClProto::t_GiftUID* pSingleUID);
    void onCloseItemAutoSelectOptionWindow(int optionBits);
    void saveSortSettings();

    gui::Component* m_pLayout = nullptr;
    gui::Button* m_pButtonBack = nullptr;
    gui::BMFontLabelNumber* m_pBmLabelTotalGift = nullptr;
    gui::Component* m_pGroupNothing = nullptr;
    gui::Component* m_pGroupGetGift = nullptr;
    gui::ScrollArea* m_pGiftScrollArea = nullptr;
    gui::Component* m_pGiftPager = nullptr;
    gui::Label* m_pCurrentPage = nullptr;
    gui::Label* m_pMaxPages = nullptr;
    gui::Button* m_pBtnNext = nullptr;
    gui::Button* m_pBtnPrev = nullptr;
    gui::Button* m_pBtnSort = nullptr;
    gui::Component* m_pGiftControl = nullptr;
    gui::Button* m_pBtnGetGifts = nullptr;
    gui::Button* m_pBtnGetSelects = nullptr;
    gui::Button* m_pBtnSellGifts = nullptr;
    gui::Button* m_pBtnSellSelects = nullptr;
    gui::Component* m_pBtnGetError = nullptr;
    gui::Component* m_pBtnGetSelectsError = nullptr;
    gui::Component* m_pBtnSellSelectsError = nullptr;
    gui::Button* m_pBtnSellError = nullptr;
    gui::Component* m_pItemBoxCount = nullptr;
    gui::Label* m_pItemBoxCountLabel = nullptr;
    gui::DropDownList* m_pDropDownList = nullptr;
    gui::SolidColorRectangle* m_pMask = nullptr;

    int m_currentPageNo = 1;
    GmClProto::t_GiftPageInfo m_pageInfo;
    std::vector<GiftRecord> m_records;
    std::map<int, std::string> m_messages;
    std::string m_pendingMessage;
    bool m_hasPendingMessage = false;
    bool m_inputEnabled = false;
    bool m_pagerEnabled = false;
    bool m_repeatDone = false;
    gui::Button* m_pHeldButton = nullptr;
    float m_heldTime = 0.0f;
    int m_direction = 0;
    std::uint32_t m_freeSlots = 0;
    int m_sortId = 1;
    int m_optionBits = 0;
    std::shared_ptr<GiftSortTable> m_pSortTable;
    // Whether this window shows the loading overlay, so its shows and hides stay paired.
    bool m_loadingShown = false;
    // A page answer not come in time is taken as an unreadable page.
    rpc::AwaitedAnswer m_pageAnswer{log::Gift, "[GiftPageWindow] no page answer"};
    // From an accept request to its answer or the wait limit: no second accept meanwhile.
    rpc::AwaitedAnswer m_acceptAnswer{log::Gift, "[GiftPageWindow] no accept answer"};
};

} // namespace jqv
