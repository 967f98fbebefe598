#pragma once

#include "garage/accomplished/AccomplishedItem.h"
#include "garage/accomplished/RpcOperation.h"
#include "garage/accomplished/gui/SelectedItemListWindow.h"

#include <memory>
#include <vector>

namespace jqv::accomplished_item_garage {

// The accomplished-item garage's take-out list: one icon per uid about to leave the garage; decide
// sends those uids and shows the outcome in a notice whose OK reports state 1 and closes the list.
class TakeOutSelectedItemListWindow : public SelectedItemListWindow {
public:
    struct OpenInfoTakeOut : OpenInfo {
        // One per selected kind, holding the uids to take.
        std::vector<std::shared_ptr<AccomplishedItem>> items;
    };

    static TakeOutSelectedItemListWindow* create(const engine::Rect& rect,
                                                 const std::shared_ptr<OpenInfoTakeOut>& pOpenInfo);

    using SelectedItemListWindow::init;
    bool init(const engine::Rect& rect, const std::shared_ptr<OpenInfoTakeOut>& pOpenInfo);

    void requestTakeOut();
    void receiveTakeOutResponse(const std::shared_ptr<RpcOperation::Result>& pResult);
    void onSelectButtonDecision(gui::Component* pSender, gui::EventArgs* pArgs) override;

    bool isRequested() const { return m_requested; }

protected:
    void queueClose() override;

private:
    TakeOutSelectedItemListWindow() = default;
    ~TakeOutSelectedItemListWindow() override = default;

    bool m_requested = false;
};

} // namespace jqv::accomplished_item_garage
