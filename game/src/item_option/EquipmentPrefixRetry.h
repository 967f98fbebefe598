#pragma once

#include "hud/MenuContentWindow.h"
#include "item/ItemBoxType.h"
#include "item/ItemOne.h"
#include "item/ItemRequestID.h"
#include "item/ItemStatusCalculator.h"
#include "item_fusion/FusionEstimation.h"

#include "engine/base/RefPtr.h"
#include "protocol/item_fusion_garage/fusion_result.h"
#include "protocol/item_fusion_garage/fusion_result_detail.h"
#include "protocol/item_fusion_garage/fusion_result_subject.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace jqv::gui {
class Button;
class Component;
class EventArgs;
class Group;
class Image;
class Image9Slice;
class Label;
} // namespace jqv::gui

namespace jqv {

class EquipmentIcon;
class FusionAbandonResult_Response;
class FusionEstimate_Response;
class FusionWriteback_Response;
class Fusion_Response;
class WorkingItemInventory;

// Re-rolls the options of one owned item for payment points: estimate, then fuse at once, then the
// old and new item side by side, then the player keeps the new options (write-back) or the old ones
// (abandon). The steps are paid, so one request is in flight at a time and the buttons stay disabled
// meanwhile; an answer missing for 15 s is given up and the window refreshes, finding a result the
// server kept. Made once; closing moves it to the back of the window stack.
class EquipmentPrefixRetry : public MenuContentWindow {
public:
    static constexpr const char* kLayoutFile = "gui/Equipment/equipment_prefix_retry.lua";
    static constexpr const char* kTextTable = "equipment_texts";
    static constexpr const char* kPriceKey = "equipment_texts.option.retry_payment_price";
    static constexpr const char* kNoRetryLeftKey = "equipment_texts.option.not_retry_remain_count";
    static constexpr float kAnswerBoundSeconds = 15.0F;

    struct Parameter {
        // Overwritten with the server's final item.
        std::shared_ptr<ItemOne> item;
        // Called with the item after a successful write-back or abandon.
        std::function<void(const ItemOne&)> callback;
        std::shared_ptr<ItemStatusCalculator> calculator;
        // Searched for a pending re-roll result; may be null.
        std::shared_ptr<WorkingItemInventory> inventory;
    };

    // The boxes whose items may have a pending result, in search order.
    static const std::vector<e_ItemBoxType>& pendingOwnerBoxTypes();

    static void createOrOpen(const Parameter& param);
    static EquipmentPrefixRetry* create(const Parameter& param);

    void onEnter() override;
    void onExit() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    void openUI(const Parameter& param);
    void refresh();
    void onApplyPaymentPoint();
    // true when a result the server keeps for an owned item was found and opened, false otherwise.
    bool checkLotcoreTargetItem();
    void sendEstimateFusionResult();
    void sendFusion();
    void sendWritebackFusionResult();
    void sendAbandonFusionResult();
    void recvEstimateFusionResult(const FusionEstimate_Response& answer);
    void recvFusion(const Fusion_Response& answer);
    void recvWritebackFusionResult(const FusionWriteback_Response& answer);
    void recvAbandonFusionResult(const FusionAbandonResult_Response& answer);
    void openPreficRetryResult();
    void onTapResultOk();
    void closeUI();
    void onClosed();

    // Both payment-point counts of the own character; 0 without one.
    static std::int64_t getPaymentPoints();
    static std::int64_t getPrice();

    const Parameter& getParameter() const { return m_param; }
    std::uint32_t getRequestNumber() const { return m_requestId.getValue(); }
    const std::vector<FusionEstimation>& getEstimations() const { return m_estimations; }
    const ItemOne& getPendingItem() const { return m_pendingItem; }
    gui::Component* getPart(const std::string& name) const;

protected:
    EquipmentPrefixRetry() = default;
    ~EquipmentPrefixRetry() override;

private:
    using MenuContentWindow::init;
    bool init(const Parameter& param);
    bool fetchParts();
    std::vector<std::pair<gui::Button*, EventAction>> handlers() const;
    void listen();
    void stopListening();
    void setButtonsEnabled(bool enabled);
    // Issues a fresh number and starts the answer's bound; false without a game-server connection.
    bool beginRequest();
    // true when the answer is the one awaited, which it then ends.
    bool takeAnswer(std::uint32_t requestId);
    void failRequest(const GmClProto::fusion_result_subject& subject,
                     const GmClProto::fusion_result_detail& detail);
    void recvFusionResult(std::uint32_t requestId, const ItemOne& item,
                          const GmClProto::fusion_result& status,
                          const GmClProto::fusion_result_subject& subject,
                          const GmClProto::fusion_result_detail& detail);
    void onAnswerBound();
    void onCloseButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onActionButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onPrefixListButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onPaymentButton(gui::Component* pSender, gui::EventArgs* pArgs);

    engine::RefPtr<gui::Component> m_pRoot;
    Parameter m_param;
    ItemRequestID m_requestId;
    std::vector<FusionEstimation> m_estimations;
    ItemOne m_pendingItem;
    std::shared_ptr<EquipmentIcon> m_pIcon;
    bool m_isListening = false;
    gui::Image* m_pItemCategoryIcon = nullptr;
    gui::Image9Slice* m_pWindow = nullptr;
    gui::Label* m_pItemName = nullptr;
    gui::Label* m_pPrefixName = nullptr;
    gui::Label* m_pPaymentPoint = nullptr;
    gui::Label* m_pRetryCount = nullptr;
    gui::Label* m_pUsedRetryCount = nullptr;
    gui::Group* m_pPaymentPointFrame = nullptr;
    gui::Group* m_pRetryCountFrame = nullptr;
    gui::Button* m_pBackground = nullptr;
    gui::Button* m_pCloseButton = nullptr;
    gui::Button* m_pActionButton = nullptr;
    gui::Button* m_pPaymentButton = nullptr;
    gui::Button* m_pListButton = nullptr;
};

} // namespace jqv
