/*
 * Asks up to two yes/no questions in a fixed order and reports a single result. `open` stores the
 * request in static members, `openConfirm` shows the first question still pending, and each answer
 * clears its own flag before `callback` either moves on or reports. Because the state is static,
 * only one sequence can run at a time, and a second `open` overwrites the first.
 */
#include "quest_gui/board/QuestAcceptConfirmDeparture.h"

#include "base/utility/CheckedFormat.h"
#include "quest/QuestSrcManager.h"
#include "quest/QuestSrcOne.h"
#include "quest_gui/QuestPopUp.h"
#include "quest_gui/board/QuestAcceptEnchantConfirm.h"
#include "system/localize/LocalizeText.h"

#include <memory>

namespace jqv {

// Holds the questions still to be answered: 0x3 becomes 0x2 after the money answer and 0 after the
// enchant answer.
int QuestAcceptConfirmDeparture::s_flags = 0;
std::function<void(bool)> QuestAcceptConfirmDeparture::s_callback;
std::int32_t QuestAcceptConfirmDeparture::s_questID = 0;
std::uint32_t QuestAcceptConfirmDeparture::s_enchantBits = 0;
std::int32_t QuestAcceptConfirmDeparture::s_freeEnchantCount = 0;

bool QuestAcceptConfirmDeparture::open(const Param& param)
{
    s_flags = param.flags;
    s_callback = param.callback;
    s_questID = param.questID;
    s_enchantBits = param.enchantBits;
    s_freeEnchantCount = param.freeEnchantCount;
    return openConfirm();
}

// Money comes before enchants. When the money question cannot open, its false is returned directly
// and the enchant question is not tried instead.
bool QuestAcceptConfirmDeparture::openConfirm()
{
    if ((s_flags & kConfirmMoney) != 0) {
        return openConfirmMoney();
    }
    if ((s_flags & kConfirmEnchant) != 0) {
        return openConfirmEnchant();
    }
    return false;
}

bool QuestAcceptConfirmDeparture::openConfirmMoney()
{
    const std::shared_ptr<QuestSrcOne> pSrc = QuestSrcManager::getInstance().getSrcOne(s_questID);
    if (!pSrc) {
        return false;
    }
    // The format comes with the downloaded texts: only one number conversion is filled.
    const std::string text =
        checked_format::formatInteger(
            LocalizeText::get("quest_texts", "quest_accept_money_confirm").string_value(),
            pSrc->getConditionMin(3))
            .text;
    NotifyWindow::Parameter parameter;
    parameter.windowType = NotifyWindow::kNotifyWindowType_Normal;
    parameter.buttonType = NotifyWindow::kButtonType_YesNo;
    NotifyWindow::PopUpMessage(text, parameter, &QuestAcceptConfirmDeparture::callbackConfirmMoney);
    return true;
}

bool QuestAcceptConfirmDeparture::openConfirmEnchant()
{
    auto pParam = std::make_shared<QuestAcceptEnchantConfirm::CreateParam>();
    pParam->questID = s_questID;
    pParam->rect = quest::getPopUpTargetRect();
    pParam->enchantBits = static_cast<int>(s_enchantBits);
    pParam->callback = &QuestAcceptConfirmDeparture::callbackConfirmEnchant;
    pParam->freeEnchantCount = s_freeEnchantCount;
    QuestAcceptEnchantConfirm::createOrOpen(pParam);
    return true;
}

void QuestAcceptConfirmDeparture::callbackConfirmMoney(NotifyWindow::NotifyWindowButtonAction action)
{
    // The flag has to go before `callback` runs, or `openConfirm` would show the same question
    // again.
    s_flags &= ~kConfirmMoney;
    callback(action == NotifyWindow::kButtonAction_Yes);
}

void QuestAcceptConfirmDeparture::callbackConfirmEnchant(bool ok)
{
    s_flags &= ~kConfirmEnchant;
    callback(ok);
}

void QuestAcceptConfirmDeparture::callback(bool ok)
{
    // With 0x3, a yes to money leaves 0x2, so the enchant question opens and the caller waits; a
    // yes there leaves 0 and the caller gets true. A no skips whatever is left and is reported at
    // once.
    if (s_flags != 0 && ok) {
        if (openConfirm()) {
            return;
        }
        // A question that cannot be shown counts as a no, so the caller never gets true for
        // something the player was not asked.
        ok = false;
    }
    if (s_callback) {
        // The caller may open the confirmation again from its answer.
        const std::function<void(bool)> caller = s_callback;
        caller(ok);
    }
}

// Dropping the callback also releases whatever it captured; answering alone leaves it stored.
void QuestAcceptConfirmDeparture::clear()
{
    s_flags = 0;
    s_callback = nullptr;
    s_questID = 0;
    s_enchantBits = 0;
    s_freeEnchantCount = 0;
}

} // namespace jqv
