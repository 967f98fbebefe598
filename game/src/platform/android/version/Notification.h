#pragma once

#include <functional>

namespace jqv::client_version {

// Tells the player the version check's outcome with a system pop-up; its update button opens the
// store page and ends the app. Main thread.
class Notification {
public:
    using Callback = std::function<void()>;

    static constexpr int kOkButton = 1;
    static constexpr int kUpdateButton = 4;
    // The action the update button closes the pop-up with.
    static constexpr int kUpdateAction = 5;

    // For an up-to-date client calls the callback at once and answers false; otherwise shows the
    // pop-up and answers true.
    static bool notifyMessage(int result, Callback callback);
    // The callback runs once the pop-up closes, whatever closed it.
    static void callNotifyPopup(int result, Callback callback);

private:
    static void onClosed(int action);
};

} // namespace jqv::client_version
