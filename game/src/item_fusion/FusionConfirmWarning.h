#pragma once

#include "hud/NotifyWindow.h"
#include "item/ItemUID.h"

#include <memory>
#include <string>
#include <vector>

namespace jqv {
class WorkingItemInventory;
}

namespace jqv::fusion {

// The warning asked before a fusion of high-rarity materials (above 3) or of two or more skill grow
// materials: the start text, the rarity sentence, the skill-material sentence and the end text; empty
// when there is nothing to warn about.
std::string createConfirmWarningText(const WorkingItemInventory& inventory,
                                     const std::vector<uidItemUID>& materials);

// Shows the warning in a yes/no pop-up whose answer goes to the callback. true when it showed one,
// false when there is nothing to warn about and the caller goes on at once.
bool fusionConfirmWarringWindow(const std::shared_ptr<WorkingItemInventory>& pInventory,
                                const std::vector<uidItemUID>& materials,
                                const NotifyWindow::Callback& callback);

} // namespace jqv::fusion
