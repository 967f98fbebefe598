#pragma once

#include "hud/MenuContentWindow.h"
#include "network/rpc/AwaitedAnswer.h"
#include "system/input/KeypadEventDispatcher.h"

#include "protocol/shop_gift_avatar/t_GiftInfo.h"

#include "engine/math/Rect.h"

#include <cstdint>
#include <vector>

namespace jqv {

class GiftMultipleAcceptResult_Response;

namespace gui {
class Button;
class Component;
class EventArgs;
class Group;
class Image9Slice;
class Label;
class ScrollArea;
} // namespace gui

// The confirmation of a sale from the gift box: the gifts chosen for sale in rows of five with their
// total sale price, the rarity warning and the money-cap confirmation, then one sale request and its
// result.
class GiftPageSellWindow : public MenuContentWindow {
public:
    static constexpr const char* kLayoutPath = "gui/gift/giftSell/gift_sell_confirm.lua";
    static constexpr const char* kEmptyCellPath = "gui/gift/giftSell/popup_sozaidodai.png";
    static constexpr const char* kTextTable = "gift_text";
    static constexpr int kRowCells = 5;
    static constexpr int kMinimumCells = 20;
    static constexpr float kRowWidth = 490.0f;
    static constexpr float kRowHeight = 92.0f;
    static constexpr float kRowGap = 5.0f;
    static constexpr int kRowAlign = 3;
    static constexpr float kExtraHeight = 200.0f;
    static constexpr int kRarityWarningAbove = 1;

    struct CreateParam {
        engine::Rect rect;
        std::vector<GmClProto::t_GiftInfo> gifts;
    };

    // Autoreleased; null when the layout or one of its parts is missing.
    static GiftPageSellWindow* create(const CreateParam& param);
    // Shows the gifts in the open window and brings it to the front (not while its sale is on its way),
    // or queues the window's creation.
    static void createOrOpen(const CreateParam& param);

    bool initWithParam(const CreateParam& param);
    void onEnter() override;
    void onExit() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;
    // Immediate: queues the close; otherwise plays the closing first.
    void closeUI(bool immediate);

    // The sum of the items' sale prices, in 64 bits.
    std::uint64_t getTotalPrice() const;
    const std::vector<GmClProto::t_GiftInfo>& getGifts() const { return m_gifts; }
    gui::ScrollArea* getItemList() const { return m_pScrollItemList; }
    gui::Label* getTotalLabel() const { return m_pLabelPoro; }
    gui::Button* getOkButton() const { return m_pBtnOk; }
    gui::Button* getNoButton() const { return m_pBtnNo; }
    gui::Component* getBody() const { return m_pGroupBase; }
    bool isSaleInFlight() const { return m_saleAnswer.isOnItsWay(); }

    void onTapButtonSubmit(gui::Component* pComponent, gui::EventArgs* pArgs);
    void onTapButtonCancel(gui::Component* pComponent, gui::EventArgs* pArgs);
    void onHoldIcon(gui::Component* pComponent, gui::EventArgs* pArgs);

private:
    GiftPageSellWindow() = default;
    ~GiftPageSellWindow() override = default;

    void redraw();
    void updatePoro();
    void updateItemList();
    void executeSell();
    void sendSellProtocol();
    void onRecvSellResult(const GiftMultipleAcceptResult_Response* pAnswer);
    void onSaleAnswerBound();
    void showResultAndClose(const std::string& text);
    void askYesNo(const char* key, void (GiftPageSellWindow::*onYes)(),
                  void (GiftPageSellWindow::*onOther)());
    void closeAnimated();
    void ignoreAnswer();
    void onCloseWindow();
    void setButtonsEnabled(bool enabled);

    std::vector<GmClProto::t_GiftInfo> m_gifts;
    gui::Component* m_pRoot = nullptr;
    gui::Label* m_pLabelPoro = nullptr;
    gui::ScrollArea* m_pScrollItemList = nullptr;
    gui::Button* m_pBtnOk = nullptr;
    gui::Button* m_pBtnNo = nullptr;
    gui::Component* m_pGroupBase = nullptr;
    gui::Component* m_pGroupItemList = nullptr;
    gui::Component* m_pGroupMaterial = nullptr;
    gui::Image9Slice* m_pImageBG = nullptr;
    gui::Image9Slice* m_pImageMaterialBG = nullptr;
    // From the sale request to its answer or the wait limit: one sale, and no update, meanwhile. One not
    // come in time is taken as an unknown failure.
    rpc::AwaitedAnswer m_saleAnswer{log::Gift, "[GiftPageSellWindow] no sale answer"};
    bool m_loadingShown = false;
};

} // namespace jqv
