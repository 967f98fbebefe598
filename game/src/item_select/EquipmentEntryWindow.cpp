/*
 * Waits for two conditions, the sixth-sense sources and the equipment item boxes, before replacing
 * itself with the equipment select window. The sources are requested during init and report
 * through callbacks, while the boxes are polled on every update. Both end in the same flag setter,
 * which opens the next window once both flags are set. A done flag makes success and timeout
 * exclude each other, and the loading overlay is shown only if the wait outlasts a short delay.
 */
#include "item_select/EquipmentEntryWindow.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "engine/base/RefPtr.h"
#include "gui/WindowManager.h"
#include "item/EquipmentBuilder.h"
#include "item/ItemBox.h"
#include "item/ItemBoxManager.h"
#include "item/ItemText.h"
#include "item/port/EquipmentSixthSensePort.h"
#include "item/port/ItemNoticePort.h"
#include "item_select/SelectEquipment.h"
#include "system/layer/LoadingLayer.h"

#include "engine/loop/Director.h"

#include <algorithm>

namespace jqv {
namespace {

constexpr const char* kShowLoadingKey = "EquipmentEntryWindow.showLoading";

} // namespace

EquipmentEntryWindow* EquipmentEntryWindow::create(const engine::Rect& rect)
{
    auto* pWindow = new EquipmentEntryWindow();
    return engine::finishCreate(pWindow, pWindow->init(rect));
}

EquipmentEntryWindow::~EquipmentEntryWindow()
{
    if (engine::Director::hasInstance()) {
        engine::Director::getInstance().getScheduler().unscheduleAllForTarget(this);
    }
}

bool EquipmentEntryWindow::init(const engine::Rect& rect)
{
    if (!MenuContentWindow::init(rect)) {
        return false;
    }
    // The callback holds a reference, so the window still exists when the reply arrives, even if
    // it has been closed by then.
    const engine::RefPtr<EquipmentEntryWindow> pKept(this);
    FeaturePorts::get<EquipmentSixthSensePort>().requestItemSets(
        [pKept](int status, const EquipmentSixthSensePort::ItemSets& sets) {
            std::vector<std::uint32_t> ids;
            ids.reserve(sets.size());
            for (const auto& pSet : sets) {
                if (pSet) {
                    ids.push_back(pSet->id);
                }
            }
            pKept->checkSources(status, ids);
        });
    return true;
}

void EquipmentEntryWindow::checkSources(int status, const std::vector<std::uint32_t>& ids)
{
    // A failed request or an empty list does not hold up the entry: the flag is set at once, as if
    // the sources were ready.
    if (status == 0 && !ids.empty()) {
        const engine::RefPtr<EquipmentEntryWindow> pKept(this);
        // When the request returns true, the flag is left to the callback; when it returns false,
        // the flag is set below.
        if (FeaturePorts::get<EquipmentSixthSensePort>().requestMissingSources(
                ids, [pKept] { pKept->setPreparedFlag(kPreparedSixthSense, true); })) {
            return;
        }
    }
    setPreparedFlag(kPreparedSixthSense, true);
}

void EquipmentEntryWindow::onEnter()
{
    MenuContentWindow::onEnter();
    // If everything is ready within 0.1 s, the overlay is not shown at all.
    engine::Director::getInstance().getScheduler().scheduleOnce([this](float dt) { showLoading(dt); }, this,
                                                                kLoadingDelaySeconds, kShowLoadingKey);
    scheduleUpdate();
}

void EquipmentEntryWindow::showLoading(float /*dt*/)
{
    if (m_isDone || m_isLoadingShown) {
        return;
    }
    loading::LoadingLayer::getInstance()->show(loading::LoadingLayer::WindowType::kNormal,
                                               loading::LoadingLayer::MessageType::kDataLoading);
    m_isLoadingShown = true;
}

void EquipmentEntryWindow::hideLoading()
{
    // Hides the overlay only if this window showed it, so that one shown by other code is left
    // alone. Clearing the flag makes repeated calls harmless.
    if (m_isLoadingShown && loading::LoadingLayer::hasInstance()) {
        loading::LoadingLayer::getInstance()->hide();
    }
    m_isLoadingShown = false;
}

void EquipmentEntryWindow::onExit()
{
    engine::Director::getInstance().getScheduler().unschedule(kShowLoadingKey, this);
    unscheduleUpdate();
    hideLoading();
    MenuContentWindow::onExit();
}

void EquipmentEntryWindow::update(float dt)
{
    MenuContentWindow::update(dt);
    if (m_isDone) {
        return;
    }
    setPreparedFlag(kPreparedItemBox, isPreparedAllItemBox());
    // Setting the flag may just have finished the wait and closed the window, so the state is
    // checked again before the time is counted.
    if (m_isDone) {
        return;
    }
    m_waited += dt;
    // The bound concerns the item boxes only; an outstanding sixth-sense reply does not trigger
    // it.
    if (m_waited >= kPrepareBoundSeconds && !m_prepared[kPreparedItemBox]) {
        onPrepareBound();
    }
}

bool EquipmentEntryWindow::isPreparedAllItemBox() const
{
    // The manager is checked first, so no box is looked up before it is initialized. A missing box
    // counts as not received.
    return ItemBoxManager::isInitialized() &&
           std::all_of(s_equipCheckBoxTypes.begin(), s_equipCheckBoxTypes.end(), [](e_ItemBoxType type) {
               const ItemBox* pBox = ItemBoxManager::getItemBox(type);
               return pBox != nullptr && pBox->getState() == ItemBox::kReceived;
           });
}

void EquipmentEntryWindow::setPreparedFlag(PreparedFlagType type, bool prepared)
{
    m_prepared.at(type) = prepared;
    if (m_isDone || !m_prepared[kPreparedSixthSense] || !m_prepared[kPreparedItemBox]) {
        return;
    }
    // Set before the windows are switched, so that a later callback or update cannot open the
    // select screen a second time.
    m_isDone = true;
    gui::WindowManager::closeWindow(cc_make_shared<gui::Window>(this));
    gui::WindowManager::createWindow<SelectEquipment>(nullptr, getLayoutRect());
}

void EquipmentEntryWindow::onPrepareBound()
{
    // From here on a late sixth-sense reply still sets its flag but no longer opens the select
    // screen.
    m_isDone = true;
    log::push(log::Item, log::Error, "[EquipmentEntryWindow] the item boxes are not complete after %.0f s",
              static_cast<double>(kPrepareBoundSeconds));
    hideLoading();
    gui::WindowManager::closeWindow(cc_make_shared<gui::Window>(this));
    FeaturePorts::get<ItemNoticePort>().popUpMessage(
        item::getLocalizedText(SelectEquipment::kTexts, "error_texts.mes1"));
}

} // namespace jqv
