/*
 * Ties the base pop-up's reuse-or-create path and its two-step creation to the derived type, so
 * that init picks up the layout file the derived class overrides.
 */
#include "quest_gui/board/QuestBoardMessageHunter.h"

#include "gui/Button.h"
#include "gui/Group.h"
#include "gui/Label.h"

namespace jqv {

void QuestBoardMessageHunter::createOrOpen(const CreateParam& param)
{
    createOrOpenOf<QuestBoardMessageHunter>(param);
}

QuestBoardMessageHunter* QuestBoardMessageHunter::create(const CreateParam& param)
{
    auto* pWindow = new QuestBoardMessageHunter();
    return engine::finishCreate(pWindow, pWindow->init(param));
}

QuestBoardMessageHunter::~QuestBoardMessageHunter() = default;

} // namespace jqv
