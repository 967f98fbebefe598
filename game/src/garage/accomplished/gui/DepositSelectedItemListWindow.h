#pragma once

#include "garage/accomplished/RpcOperation.h"
#include "garage/accomplished/gui/SelectedItemListWindow.h"

#include <memory>
#include <vector>

namespace jqv::accomplished_item_garage {

// The accomplished-item deposit list: decide sends the deposit at once (accomplished items never
// ask once more) and the outcome shows in a notice whose OK reports done and closes the list.
class DepositSelectedItemListWindow : public SelectedItemListWindow {
public:
    struct OpenInfoDeposit : OpenInfo {
        std::vector<std::shared_ptr<ItemOne>> items;
    };

    static DepositSelectedItemListWindow* create(const engine::Rect& rect,
                                                 const std::shared_ptr<OpenInfoDeposit>& pOpenInfo);

    using SelectedItemListWindow::init;
    bool init(const engine::Rect& rect, const std::shared_ptr<OpenInfoDeposit>& pOpenInfo);

    bool isNeedConfirm() const { return false; }
    void requestDeposit();
    void receiveDepositResponse(const std::shared_ptr<RpcOperation::Result>& pResult);

    void onSelectButtonDecision(gui::Component* pSender, gui::EventArgs* pArgs) override;

    bool isRequestPending() const { return m_requested && !m_answered; }

protected:
    void queueClose() override;

private:
    DepositSelectedItemListWindow() = default;
    ~DepositSelectedItemListWindow() override = default;

    std::vector<std::shared_ptr<ItemOne>> m_items;
    bool m_requested = false;
    bool m_answered = false;
};

} // namespace jqv::accomplished_item_garage
