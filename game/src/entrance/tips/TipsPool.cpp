/*
 * Owns the tips lists by kind, fills the general one from the server's message and answers
 * requests for a tip. The instance exists only between initialize and terminate, so getInstance
 * gives null outside that span.
 */
#include "entrance/tips/TipsPool.h"

#include "base/utility/StringUtility.h"
#include "entrance/tips/TipsListGeneral.h"

#include "protocol/login_social_field/t_WarpTipsMessageArray.h"

#include <vector>

namespace jqv {

std::unique_ptr<TipsPool> TipsPool::s_pInstance;

void TipsPool::initialize()
{
    s_pInstance = std::make_unique<TipsPool>();
    s_pInstance->m_lists[TipsType::General] = std::make_shared<TipsListGeneral>();
}

void TipsPool::terminate()
{
    s_pInstance.reset();
}

bool TipsPool::popMessage(TipsType type, e_WarpTipsDispTiming timing, std::string& out)
{
    const std::shared_ptr<TipsListBase> pList = getList(type);
    if (pList && pList->popMessage(timing, out)) {
        return true;
    }
    // Reached when the kind has no list or its list declines; the result is false only if the
    // general list is missing or declines as well.
    const std::shared_ptr<TipsListBase> pGeneral = getList(TipsType::General);
    return pGeneral && pGeneral->popMessage(timing, out);
}

void TipsPool::receiveTipsList(const GmClProto::t_WarpTipsMessageArray& tips)
{
    std::vector<std::shared_ptr<TipsOne>> list;
    for (const auto& message : tips.get()) {
        auto pTip = std::make_shared<TipsOne>();
        // Line breaks are converted once on arrival, so the lists store text that is ready to
        // show.
        pTip->text = replaceNewLineString(std::string(message.message.c_str()));
        pTip->timing = static_cast<e_WarpTipsDispTiming>(message.timing);
        list.push_back(pTip);
    }
    if (const std::shared_ptr<TipsListBase> pGeneral = getList(TipsType::General)) {
        pGeneral->setList(list);
    }
}

std::shared_ptr<TipsListBase> TipsPool::getList(TipsType type) const
{
    const auto found = m_lists.find(type);
    return found == m_lists.end() ? nullptr : found->second;
}

} // namespace jqv
