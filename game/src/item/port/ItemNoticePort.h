#pragma once

#include "base/port/FeaturePorts.h"

#include <functional>
#include <string>

namespace jqv {

// The HUD's pop-up notices, which sit beside the item model.
class ItemNoticePort {
public:
    static constexpr const char* kName = "ItemNoticePort";

    virtual ~ItemNoticePort() = default;

    // A pop-up notice with default parameters and no callback.
    virtual void popUpMessage(const std::string& text) { FeaturePorts::logNotWired(kName, __func__); }
    // A pop-up notice with an OK button and no callback.
    virtual void popUpWithOkButton(const std::string& text) { popUpMessage(text); }
    // A pop-up notice with default parameters; `dismissed` runs when it closes, whatever the button.
    // Without the HUD it runs at once.
    virtual void popUpDismissable(const std::string& text, const std::function<void()>& dismissed)
    {
        popUpMessage(text);
        if (dismissed) {
            dismissed();
        }
    }
    // A yes/no question; `answered` gets true for yes. Without the HUD nothing is asked and the answer
    // is no, so nothing irreversible follows.
    virtual void popUpQuestion(const std::string& text, const std::function<void(bool yes)>& answered)
    {
        FeaturePorts::logNotWired(kName, __func__);
        if (answered) {
            answered(false);
        }
    }
};

} // namespace jqv
