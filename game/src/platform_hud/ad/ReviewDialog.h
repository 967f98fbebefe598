#pragma once

#include "hud/NotifyWindow.h"

#include <memory>
#include <string>

namespace jqv::ad {

// The invitation to review the app, on the game server's request: a yes/no pop-up whose yes opens
// the review page. The answer goes to the server and into the review report. Main thread only.
class ReviewDialog : public std::enable_shared_from_this<ReviewDialog> {
public:
    ReviewDialog(int reason, std::string url);
    virtual ~ReviewDialog() = default;

    // Shows nothing before the launch, or without a review page.
    static void showReviewDialog(int reason);

    int getReason() const { return m_reason; }
    const std::string& getUrl() const { return m_url; }

private:
    void show();
    void onButton(NotifyWindow::NotifyWindowButtonAction action);

    int m_reason = 0;
    std::string m_url;
};

} // namespace jqv::ad
