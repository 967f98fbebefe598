#pragma once

#include "garage/GarageItemOne.h"
#include "garage/gui/GarageSelectedItemListWindow.h"

#include "engine/base/Ref.h"

#include <memory>
#include <vector>

namespace jqv::garage {

// The take-out list: one icon per item about to leave the garage; decide sends the take-out and
// shows its outcome in a notice whose OK reports state 1 and closes the list.
class GarageTakeOutSelectedItemListWindow : public GarageSelectedItemListWindow {
public:
    struct OpenInfoTakeOut : OpenInfo {
        // One per selected kind: the count to take, the key and the kind's item.
        std::vector<std::shared_ptr<GarageItemOne>> items;
    };

    // Null, logged, when the layout or one of its parts is missing; null without an open info.
    static GarageTakeOutSelectedItemListWindow* create(const engine::Rect& rect,
                                                       const std::shared_ptr<OpenInfoTakeOut>& pOpenInfo);

    using GarageSelectedItemListWindow::init;
    bool init(const engine::Rect& rect, const std::shared_ptr<OpenInfoTakeOut>& pOpenInfo);

    void requestTakeOut();
    void receiveTakeOutResponse(engine::Ref* pResult);
    void onSelectButtonDecision(gui::Component* pSender, gui::EventArgs* pArgs) override;

    bool isRequested() const { return m_requested; }

protected:
    void queueClose() override;

private:
    GarageTakeOutSelectedItemListWindow() = default;
    ~GarageTakeOutSelectedItemListWindow() override = default;

    bool m_requested = false;
};

} // namespace jqv::garage
