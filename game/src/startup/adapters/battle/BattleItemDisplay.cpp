/*
 * Serves the battle's item requests from the item code. Element requests are answered through a
 * callback and are tied to an owner pointer, which cancelSkillElementRequests uses to drop them
 * again.
 */
#include "startup/adapters/battle/BattleItemDisplay.h"

#include "gui/WindowManager.h"
#include "item/ItemPaths.h"
#include "item/ItemSkillDetailTable.h"
#include "item_gui/EquipmentSkillDetailWindow.h"

#include <memory>

namespace jqv {

void BattleItemDisplay::requestSkillElement(std::uint32_t skillId, const void* pOwner,
                                            const SkillElementCallback& callback)
{
    // The table never writes through the owner: it only tells the waiting parties apart.
    ItemSkillDetailTable::instance().request(MultiID(skillId), const_cast<void*>(pOwner),
                                             [callback](const ItemSkillDetailTable::Result& result) {
                                                 // A failed request, or one without a detail, never
                                                 // reaches the callback, so a caller gets no sign of
                                                 // failure and must not depend on an answer.
                                                 if (result.success && result.detail && callback) {
                                                     callback(result.detail->element);
                                                 }
                                             });
}

void BattleItemDisplay::cancelSkillElementRequests(const void* pOwner)
{
    ItemSkillDetailTable::instance().cancel(pOwner);
}

void BattleItemDisplay::openSkillDetailWindow(const std::vector<SkillOne>& skills)
{
    // The bout has no main menu to show beside the pop-up, and no later screen to reuse it.
    const auto closeThroughWindowManager = [](const std::shared_ptr<EquipmentSkillDetailWindow>& pWindow) {
        if (!pWindow) {
            return;
        }
        // Capturing the shared pointer would let the window's own handler keep it alive. With the
        // weak one, a close that comes after the window is gone does nothing.
        const std::weak_ptr<EquipmentSkillDetailWindow> pWeak = pWindow;
        pWindow->setCloseHandler([pWeak] {
            if (const std::shared_ptr<EquipmentSkillDetailWindow> pClosing = pWeak.lock()) {
                gui::WindowManager::closeWindow(pClosing);
            }
        });
    };
    EquipmentSkillDetailWindow::createOrOpen(skills, false, closeThroughWindowManager, {});
}

std::string BattleItemDisplay::createLotItemResourcePathDrop(int number, std::uint32_t id) const
{
    return item::createLotItemResourcePathDrop(number, static_cast<int>(id));
}

} // namespace jqv
