/*
 * Builds the return state; its initFrom ignores info, so null is accepted.
 */
#include "quest/QuestStateReturn.h"

namespace jqv {

QuestStateReturn* QuestStateReturn::create(const QuestInfoStateReturn* info)
{
    auto* pState = new QuestStateReturn();
    pState->initFrom(info);
    return engine::finishCreate(pState, true);
}

} // namespace jqv
