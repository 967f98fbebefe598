/*
 * Adapts the shared base selection window to growing: a detail window command leads to the
 * material selection for that item, and choosing a base may start a tutorial hint.
 */
#include "item_fusion/grow/FusionGrowBaseSelect.h"

#include "character/OwnManager.h"
#include "gui/WindowManager.h"
#include "item_fusion/grow/FusionGrowConfirm.h"
#include "item_fusion/grow/FusionGrowMaterialSelect.h"
#include "item_fusion/grow/FusionGrowResult.h"
#include "quest/tutorial/TutorialManager.h"

namespace jqv {
namespace {

bool isOwnFlagStanding(int flag)
{
    const OwnManager* pOwn = OwnManager::getInstance();
    // Without an OwnManager a flag counts as not standing, so onBaseChosen starts no hint.
    return pOwn != nullptr && pOwn->isEventFlagStand(static_cast<e_EventFlagsType>(flag));
}

} // namespace

FusionGrowBaseSelect* FusionGrowBaseSelect::create(const engine::Rect& rect)
{
    auto* pWindow = new FusionGrowBaseSelect();
    return engine::finishCreate(pWindow, pWindow->init(rect));
}

FusionGrowBaseSelect::FusionGrowBaseSelect()
    : FusionBaseSelect({"FusionGrowBaseSelect", kLayoutFile, kSettingKey, 0, kDetailButtons})
{
}

void FusionGrowBaseSelect::openMaterialSelect(const engine::Rect& rect, uidItemUID uid) const
{
    FusionGrowMaterialSelect::createOrOpen(rect, uid, getInventory());
}

void FusionGrowBaseSelect::onBaseChosen()
{
    // The hint needs the first flag up and the second still down; once kHintDoneFlag stands it no
    // longer starts.
    if (isOwnFlagStanding(kHintFlag) && !isOwnFlagStanding(kHintDoneFlag)) {
        TutorialManager::startFusionChooseElemEquipHint();
    }
}

void FusionGrowBaseSelect::onDetailCommand(const EquipmentDetailWindow::Event& event)
{
    // Other commands are ignored here.
    if (event.command == EquipmentDetailWindow::kCommand_GrowFusion) {
        openMaterialSelect(getLayoutRect(), event.itemUID);
    }
}

void FusionGrowBaseSelect::closeFlowWindows()
{
    // Names the window classes of the grow flow; a new step in the flow needs its own line here.
    gui::WindowManager::executeCloseWindow<FusionGrowConfirm>();
    gui::WindowManager::executeCloseWindow<FusionGrowMaterialSelect>();
    gui::WindowManager::executeCloseWindow<FusionGrowResult>();
}

} // namespace jqv
