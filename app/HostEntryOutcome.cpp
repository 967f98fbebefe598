/*
 * Looks at the current scene: QueldaPlatform marks the host entry as passed for good, while under
 * GetHostEntry the text of the last pop-up in the list is kept.
 */
#include "HostEntryOutcome.h"
#include "PopUpEcho.h"

#include "entrance/ReleaseScene_GetHostEntry.h"
#include "entrance/ReleaseScene_QueldaPlatform.h"
#include "hud/PopUpWindow.h"
#include "system/scene/SceneManager.h"

#include <algorithm>
#include <memory>

namespace vardel {

void HostEntryOutcome::look()
{
    const std::shared_ptr<jqv::Scene> pScene = jqv::SceneManager::getCurrentScene();
    if (dynamic_cast<const jqv::ReleaseScene_QueldaPlatform*>(pScene.get())) {
        m_passed = true;
        return;
    }
    // The host entry scene's only pop-ups are its errors.
    if (!dynamic_cast<const jqv::ReleaseScene_GetHostEntry*>(pScene.get())) {
        return;
    }
    for (const jqv::NotifyWindow::PopUpWindow* pPopUp : PopUpEcho::popUpsUp()) {
        m_told = pPopUp->getText();
        // The text ends up inside one line on standard error, so line breaks become spaces.
        std::replace(m_told.begin(), m_told.end(), '\n', ' ');
    }
}

} // namespace vardel
