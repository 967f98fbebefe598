#pragma once

#include "hud/NotifyWindow.h"

#include <cstdint>
#include <functional>

namespace jqv {

// Asks, before a quest is accepted, for the money it costs and then for the chosen enchants, and
// tells the caller once: true when every question was answered yes. The state lives from one `open`
// to the next `clear`.
class QuestAcceptConfirmDeparture {
public:
    static constexpr int kConfirmMoney = 0x1;
    static constexpr int kConfirmEnchant = 0x2;

    struct Param {
        int flags = 0;
        std::function<void(bool)> callback;
        std::int32_t questID = 0;
        std::uint32_t enchantBits = 0;
        std::int32_t freeEnchantCount = 0;
    };

    QuestAcceptConfirmDeparture() = delete;

    // true when a question opened; false when none could, and the caller then hears nothing.
    static bool open(const Param& param);
    static bool openConfirm();
    static bool openConfirmMoney();
    static bool openConfirmEnchant();
    static void callback(bool ok);
    static void callbackConfirmMoney(NotifyWindow::NotifyWindowButtonAction action);
    static void callbackConfirmEnchant(bool ok);
    static void clear();

    static int getFlags() { return s_flags; }

private:
    static int s_flags;
    static std::function<void(bool)> s_callback;
    static std::int32_t s_questID;
    static std::uint32_t s_enchantBits;
    static std::int32_t s_freeEnchantCount;
};

} // namespace jqv
