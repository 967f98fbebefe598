#pragma once

#include "item/port/ItemNoticePort.h"

namespace jqv {

// The item model's notices as the HUD's pop-ups.
class ItemHudNotices final : public ItemNoticePort {
public:
    void popUpMessage(const std::string& text) override;
    void popUpWithOkButton(const std::string& text) override;
    void popUpDismissable(const std::string& text, const std::function<void()>& dismissed) override;
    void popUpQuestion(const std::string& text, const std::function<void(bool yes)>& answered) override;
};

} // namespace jqv
