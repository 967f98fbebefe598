#pragma once

#include "garage/gui/GarageDepositConfirmWindow.h"
#include "garage/gui/GarageSelectedItemListWindow.h"

#include <memory>
#include <vector>

namespace jqv::garage {

// The deposit list: the items chosen for deposit; decide asks once more when an item has grown,
// sends the deposit and shows its outcome in a notice whose OK reports state 1 and closes the list.
class GarageDepositSelectedItemListWindow : public GarageSelectedItemListWindow {
public:
    struct OpenInfoDeposit : OpenInfo {
        std::vector<std::shared_ptr<ItemOne>> items;
    };

    static GarageDepositSelectedItemListWindow* create(const engine::Rect& rect,
                                                       const std::shared_ptr<OpenInfoDeposit>& pOpenInfo);

    using GarageSelectedItemListWindow::init;
    bool init(const engine::Rect& rect, const std::shared_ptr<OpenInfoDeposit>& pOpenInfo);

    // true when an item has experience, a level above 1 or a skill above level 1.
    bool isNeedConfirm() const;
    void requestDeposit();
    void receiveDepositResponse(engine::Ref* pResult);
    void onCloseConfirm(GarageDepositConfirmWindow::Event* pEvent);
    void onCloseEquipmentDetailWindow() {}

    void onSelectButtonDecision(gui::Component* pSender, gui::EventArgs* pArgs) override;
    void onSelectItemIcon(gui::Component* pSender, gui::EventArgs* pArgs) override;

    bool isRequestPending() const { return m_requestState == RequestState::kPending; }

protected:
    void queueClose() override;

private:
    enum class RequestState { kIdle, kConfirming, kPending, kAnswered };

    GarageDepositSelectedItemListWindow() = default;
    ~GarageDepositSelectedItemListWindow() override = default;

    std::vector<std::shared_ptr<ItemOne>> m_items;
    RequestState m_requestState = RequestState::kIdle;
};

} // namespace jqv::garage
