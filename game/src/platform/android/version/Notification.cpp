/*
 * Takes the result of the version check and either lets the caller go on at once or puts a pop-up
 * in between. The login services show the pop-up, and the number it closes with decides in
 * onClosed whether the store page opens. The caller's callback is the last step on both paths.
 */
#include "platform/android/version/Notification.h"

#include "base/logging/Log.h"
#include "base/platform/Application.h"
#include "base/platform/NativeBrowser.h"
#include "network/LoginServices.h"
#include "platform/android/version/ClientVersion.h"

namespace jqv::client_version {

bool Notification::notifyMessage(int result, Callback callback)
{
    if (result == kUpToDate) {
        if (callback) {
            callback();
        }
        return false;
    }
    callNotifyPopup(result, std::move(callback));
    return true;
}

void Notification::callNotifyPopup(int result, Callback callback)
{
    const int buttons = result == kUpdateRequired ? kUpdateButton : kOkButton;
    FeaturePorts::get<LoginServices>().popUpMessage(GetPopUpMessage(result), buttons,
                                                    [callback = std::move(callback)](int action) {
                                                        // The store page is dealt with before the callback,
                                                        // which may be empty and is therefore tested.
                                                        onClosed(action);
                                                        if (callback) {
                                                            callback();
                                                        }
                                                    });
}

void Notification::onClosed(int action)
{
    if (action != kUpdateAction) {
        return;
    }
    const std::string url = GetLatestApplicationURL();
    const bool opened = nativebrowser::Open(url);
    log::push(log::System, log::Information, "Open store page. url:%s", url.c_str());
    // When the page did not open, the app keeps running.
    if (opened) {
        application::Exit();
    }
}

} // namespace jqv::client_version
