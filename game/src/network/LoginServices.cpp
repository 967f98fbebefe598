/*
 * Gives the login flow default answers without any screens: pop-ups and windows become log lines,
 * and where there is a closed or entered callback it is run before the method returns. A caller
 * must therefore be ready for its callback to run inside its own call. The keychain is a list in
 * memory, gone with the object, while the three web requests are passed on with their callback and
 * return what the called client returns.
 */
#include "network/LoginServices.h"

#include "base/logging/Log.h"
#include "network/hostentry/ServiceHost.h"
#include "network/hostentry/ServiceState.h"
#include "network/port/WarningReceiveInfo.h"

#include <algorithm>

namespace jqv {

// These defaults are virtual: an override may keep the callback it is given.
// NOLINTBEGIN(performance-unnecessary-value-param)
void LoginServices::popUpMessage(const std::string& text, int, PopUpClosed onClosed)
{
    FeaturePorts::logNotWired(kName, __func__);
    log::push(log::Gui, log::Information, "[PopUp] %s", text.c_str());
    if (onClosed) {
        // Counts as a press of OK, so a yes/no question is answered yes, whatever the button type.
        onClosed(kOkButton);
    }
}

void LoginServices::openWarningWindow(const WarningReceiveInfo& info, std::function<void()> onClosed)
{
    FeaturePorts::logNotWired(kName, __func__);
    log::push(log::Gui, log::Information, "[WarningWindow] %s", info.message.c_str());
    if (onClosed) {
        onClosed();
    }
}

void LoginServices::showKickOutNotice(const std::string& text)
{
    FeaturePorts::logNotWired(kName, __func__);
    log::push(log::Gui, log::Information, "[Notice] %s", text.c_str());
}

void LoginServices::notifyVersion(int result, std::function<void()> onClosed)
{
    FeaturePorts::logNotWired(kName, __func__);
    log::push(log::Gui, log::Information, "[Version] check result %d", result);
    if (onClosed) {
        onClosed();
    }
}

void LoginServices::changeToGameEntryScene(std::function<void()> onEntered)
{
    FeaturePorts::logNotWired(kName, __func__);
    // Runs at once, so the login flow goes on although no scene was changed.
    if (onEntered) {
        onEntered();
    }
}
// NOLINTEND(performance-unnecessary-value-param)

void LoginServices::updateCharacterDetail(const json11::Json&)
{
    FeaturePorts::logNotWired(kName, __func__);
}

void LoginServices::sendAnalyticsEvent(const std::string&, const AnalyticsValues&)
{
    FeaturePorts::logNotWired(kName, __func__);
}

std::string LoginServices::getKeychainValue(const std::string& key) const
{
    FeaturePorts::logNotWired(kName, __func__);
    const auto found = std::find_if(m_keychain.begin(), m_keychain.end(),
                                    [&key](const auto& entry) { return entry.first == key; });
    // A missing key gives an empty string, so callers can't tell it from a stored empty value.
    return found == m_keychain.end() ? std::string() : found->second;
}

void LoginServices::setKeychainValue(const std::string& key, const std::string& value)
{
    FeaturePorts::logNotWired(kName, __func__);
    // Overwriting in place keeps each key to one entry, which the lookup relies on, as it returns
    // the first match: storing a and then b under one key leaves just b.
    for (auto& entry : m_keychain) {
        if (entry.first == key) {
            entry.second = value;
            return;
        }
    }
    m_keychain.emplace_back(key, value);
}

// Real on this desktop: the request goes to the web API client.
bool LoginServices::callWebApi(webapi::ApiType api, webapi::RequestType type, const std::string& path,
                               const std::vector<webapi::Parameter>& params, webapi::Callback callback)
{
    return webapi::Call(api, type, path, params, std::move(callback));
}

// Real on this desktop: the service host sends the request.
bool LoginServices::callHostEntry(webapi::Callback callback)
{
    return ServiceHost::callHostentryWebApi(ServiceHost::getCurrentHostName(), std::move(callback));
}

// Real on this desktop: the service state sends the request.
bool LoginServices::callServiceState(webapi::Callback callback)
{
    return ServiceState::callServiceStateWebApi(std::move(callback));
}

} // namespace jqv
