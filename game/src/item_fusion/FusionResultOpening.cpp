/*
 * Starts a fusion result presentation: pops the panel up, arranges for `opened` to run, plays the
 * sound and blocks the main menu's buttons. The block is not lifted here; the window has to call
 * `setMainMenuTouch(true)` when it leaves.
 */
#include "item_fusion/FusionResultOpening.h"

#include "base/utility/MultiID.h"
#include "gui/Component.h"
#include "hud/DefaultFrontHUD.h"
#include "hud/menu/main/SelectorView.h"
#include "item_gui/ItemPopUp.h"
#include "system/sound/SoundManager.h"

#include "engine/scene/Node.h"

#include <cstdint>

namespace jqv::fusion_result {

namespace {

constexpr std::uint8_t kOpaque = 255;

} // namespace

void setMainMenuTouch(bool enabled)
{
    if (DefaultFrontHUD::isInitialize()) {
        if (menu::main::SelectorView* pSelector = DefaultFrontHUD::getInstance()->getMainMenu()) {
            pSelector->setButtonTouchEnabled(enabled);
        }
    }
}

void openPanel(engine::Node& window, gui::Component& panel, float seconds, const std::string& key,
               const std::string& sound, const std::function<void()>& opened)
{
    if (item::popup::runOpen(panel)) {
        // The timer outlives this call, so the lambda captures a copy of `opened` rather than the
        // caller's reference.
        window.scheduleOnce([opened](float) { opened(); }, seconds, key);
    } else {
        // Without the opening action the panel shows at once and the presentation begins.
        panel.setVisible(true);
        panel.setOpacity(kOpaque);
        panel.setScale(1.0F);
        opened();
    }
    // Both branches get here; without an opening action `opened` has already run by this point.
    SoundManager::playSound(MultiID(sound));
    setMainMenuTouch(false);
}

} // namespace jqv::fusion_result
