#pragma once

#include "hud/PopUpWindow.h"
#include "platform/android/session/PlatformLoginServices.h"

#include "engine/base/WeakRef.h"

#include <string>
#include <vector>

namespace jqv {

// The login flow's services with its pop-ups and notices shown as notify pop-ups and its requests
// sent by the web API client; the rest is the platform integration's.
class NetworkLoginServices : public PlatformLoginServices {
public:
    // A system pop-up; the callback gets the button action. A pop-up that cannot be shown is logged
    // and reported closed at once, so that the flow goes on.
    void popUpMessage(const std::string& text, int buttonType, PopUpClosed onClosed) override;
    void closePopUps() override;
    // A normal pop-up without buttons and without a callback.
    void showKickOutNotice(const std::string& text) override;
    // The account-ban and allowed-login notices in their warning windows; a notice that cannot be
    // shown is reported closed at once.
    void openWarningWindow(const WarningReceiveInfo& info, std::function<void()> onClosed) override;
    // The own character's community record and its hunter ID from the character-detail answer;
    // throws std::invalid_argument for a malformed one.
    void updateCharacterDetail(const json11::Json& detail) override;
    // The game-entry scene that waits for the first warp, through a black fade; `onEntered` runs
    // once the scene has entered.
    void changeToGameEntryScene(std::function<void()> onEntered) override;

private:
    // The pop-ups shown, as long as they live.
    std::vector<engine::WeakRef<NotifyWindow::PopUpWindow>> m_popUps;
};

} // namespace jqv
