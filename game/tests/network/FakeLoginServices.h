/*
 * Stands in for the login services by writing each request into a State that the test owns, where
 * the test also sets the answers. Some callbacks run before the call returns, while others are
 * stored in the State until a helper function below or the test itself runs them. The service
 * holds only a reference, so the State must outlive it, and results stay readable after the
 * service is gone.
 */
#pragma once

#include "network/LoginServices.h"
#include "network/port/WarningReceiveInfo.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

// Records what authentication and the login flow ask of the screens and the web; web requests
// wait until the test answers them, pop-ups until it closes them (or close at once when asked).
class FakeLoginServices : public jqv::LoginServices {
public:
    struct WebCall {
        jqv::webapi::ApiType api;
        jqv::webapi::RequestType type;
        std::string path;
        std::vector<jqv::webapi::Parameter> params;
        jqv::webapi::Callback callback;
    };
    struct PopUp {
        std::string text;
        int buttonType;
        PopUpClosed onClosed;
    };
    struct State {
        // Holds only unanswered requests, oldest first; callLog keeps the paths of answered ones
        // as well.
        std::deque<WebCall> calls;
        std::vector<std::string> callLog;
        std::vector<PopUp> popUps;
        // One list for several kinds of notice, in the order shown: pop-ups add their plain text,
        // kick-out notices get the prefix "notice:", and the version notice adds just "version".
        std::vector<std::string> shownTexts;
        std::vector<jqv::WarningReceiveInfo> warnings;
        std::vector<std::pair<std::string, AnalyticsValues>> analytics;
        std::vector<std::string> keychainWrites;
        int versionResult = 1;
        int gameEntrySceneChanges = 0;
        // While set, the game-entry scene's entering waits in `enterGameEntry`.
        bool holdGameEntry = false;
        // The test runs this itself to let the scene enter; a second held change replaces the
        // first callback.
        std::function<void()> enterGameEntry;
        int pushUnregistrations = 0;
        int detailUpdates = 0;
        bool closePopUpsAtOnce = false;
        // Used only for pop-ups that close at once; closePopUp takes its button as an argument.
        int popUpButton = 1;
        // A single slot for every key: reads and writes ignore the key they are given.
        std::string keychainRevCode;
    };

    explicit FakeLoginServices(State& state) : m_state(state) {}

    void popUpMessage(const std::string& text, int buttonType, PopUpClosed onClosed) override
    {
        m_state.shownTexts.push_back(text);
        if (m_state.closePopUpsAtOnce) {
            // The callback runs inside popUpMessage, so the caller may be re-entered before this
            // returns. The text has been recorded, but popUps stays empty.
            onClosed(m_state.popUpButton);
            return;
        }
        m_state.popUps.push_back({text, buttonType, std::move(onClosed)});
    }
    void openWarningWindow(const jqv::WarningReceiveInfo& info, std::function<void()> onClosed) override
    {
        m_state.warnings.push_back(info);
        // Warnings close immediately, whatever closePopUpsAtOnce says.
        onClosed();
    }
    void showKickOutNotice(const std::string& text) override
    {
        m_state.shownTexts.push_back("notice:" + text);
    }
    int checkServiceVersion() override { return m_state.versionResult; }
    void notifyVersion(int, std::function<void()> onClosed) override
    {
        m_state.shownTexts.push_back("version");
        onClosed();
    }
    int getLoginMethod() const override { return 1; }
    void sendAnalyticsEvent(const std::string& name, const AnalyticsValues& values) override
    {
        m_state.analytics.emplace_back(name, values);
    }
    void updateCharacterDetail(const json11::Json&) override { ++m_state.detailUpdates; }
    // The scene enters at once, unless held.
    void changeToGameEntryScene(std::function<void()> onEntered) override
    {
        ++m_state.gameEntrySceneChanges;
        if (m_state.holdGameEntry) {
            m_state.enterGameEntry = std::move(onEntered);
            return;
        }
        onEntered();
    }
    void unregisterPushDevice() override { ++m_state.pushUnregistrations; }
    std::string getKeychainValue(const std::string&) const override { return m_state.keychainRevCode; }
    void setKeychainValue(const std::string&, const std::string& value) override
    {
        m_state.keychainRevCode = value;
        m_state.keychainWrites.push_back(value);
    }
    bool callWebApi(jqv::webapi::ApiType api, jqv::webapi::RequestType type, const std::string& path,
                    const std::vector<jqv::webapi::Parameter>& params,
                    jqv::webapi::Callback callback) override
    {
        m_state.callLog.push_back(path);
        m_state.calls.push_back({api, type, path, params, std::move(callback)});
        // Reports the request as accepted; its outcome arrives only through the callback.
        return true;
    }
    bool callHostEntry(jqv::webapi::Callback callback) override
    {
        // Goes through the same queue as other requests, so a test answers it with answerWeb under
        // the path "hostentry".
        return callWebApi(jqv::webapi::ApiType::ServiceHost, jqv::webapi::RequestType::GET, "hostentry", {},
                          std::move(callback));
    }
    bool callServiceState(jqv::webapi::Callback callback) override
    {
        return callWebApi(jqv::webapi::ApiType::ServiceState, jqv::webapi::RequestType::GET, "service_state",
                          {}, std::move(callback));
    }

private:
    State& m_state;
};

// Answers the oldest pending request; false when none is pending or it went elsewhere.
inline bool answerWeb(FakeLoginServices::State& state, const std::string& path, int status,
                      const std::string& body)
{
    // Only the front request is compared, so answers must follow the order of the requests. On a
    // mismatch the queue is left unchanged.
    if (state.calls.empty() || state.calls.front().path != path) {
        return false;
    }
    // The request leaves the queue before its callback runs, because the callback may make the
    // next request. If answering "hostentry" leads to "service_state", that one is at the front
    // for the next answerWeb call.
    FakeLoginServices::WebCall call = std::move(state.calls.front());
    state.calls.pop_front();
    call.callback(status, body);
    return true;
}

// Closes the oldest open pop-up with the button.
inline bool closePopUp(FakeLoginServices::State& state, int button = 1)
{
    if (state.popUps.empty()) {
        return false;
    }
    // Moved out and erased first for the same reason: the callback may open another pop-up, and
    // growing the vector would invalidate a reference to this one.
    FakeLoginServices::PopUp popUp = std::move(state.popUps.front());
    state.popUps.erase(state.popUps.begin());
    popUp.onClosed(button);
    return true;
}
