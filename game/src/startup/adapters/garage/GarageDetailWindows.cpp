/*
 * Opens a detail window for one garage item and tells the list when it closes. The window's event
 * takes an engine object and a member function as its target, so the list's plain callback is
 * wrapped in a relay first. The button flags are set later, in the function handed to
 * createOrOpen, because they need the window itself.
 */
#include "startup/adapters/garage/GarageDetailWindows.h"

#include "base/object/CCMakeShared.h"
#include "item/ItemPassiveSkillEnhancementStatusCalculator.h"
#include "item_gui/detail/EquipmentDetailWindow.h"

namespace jqv {

namespace {

// Holds the list's close callback as the target of the detail window's event.
class DetailClosedRelay : public engine::Ref {
public:
    static DetailClosedRelay* create(const std::function<void()>& onClose)
    {
        auto* pRelay = new DetailClosedRelay();
        pRelay->m_onClose = onClose;
        return engine::finishCreate(pRelay, true);
    }

    void onClosed(EquipmentDetailWindow::Event* /*pEvent*/)
    {
        // The list may pass no callback; calling an empty std::function would throw
        // std::bad_function_call.
        if (m_onClose) {
            m_onClose();
        }
    }

private:
    DetailClosedRelay() = default;

    std::function<void()> m_onClose;
};

} // namespace

void GarageDetailWindows::openDetail(const std::shared_ptr<ItemOne>& pItem,
                                     const std::function<void()>& onClose)
{
    EquipmentDetailWindow::Parameter parameter;
    parameter.before = EquipmentDetailWindow::ItemData(pItem);
    parameter.calculator = std::make_shared<ItemPassiveSkillEnhancementStatusCalculator>();
    parameter.viewMode = EquipmentDetailWindow::kViewMode_Single;
    parameter.iconSex = EquipmentIconInfo::kSexMyself;
    parameter.showGarageDeposit = true;
    auto pEvent = cc_make_shared(EquipmentDetailWindow::Event::create());
    pEvent->setCallback(DetailClosedRelay::create(onClose), &DetailClosedRelay::onClosed);
    EquipmentDetailWindow::createOrOpen(
        true, pEvent, parameter, [](const std::shared_ptr<EquipmentDetailWindow>& pWindow) {
            // The pointer can be null here, and then there is no window to configure.
            if (pWindow) {
                pWindow->setButtonViewFlg(0);
                pWindow->setButtonDisabledFlg(EquipmentDetailWindow::kButtonDisabledPrefixRelease);
            }
        });
}

} // namespace jqv
