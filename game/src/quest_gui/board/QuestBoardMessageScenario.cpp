/*
 * Supplies the two static entry points and the destructor of the scenario pop-up; createOrOpen
 * hands this type to the base template, and create passes init's result to engine::finishCreate.
 */
#include "quest_gui/board/QuestBoardMessageScenario.h"

#include "gui/Button.h"
#include "gui/Group.h"
#include "gui/Label.h"

namespace jqv {

void QuestBoardMessageScenario::createOrOpen(const CreateParam& param)
{
    createOrOpenOf<QuestBoardMessageScenario>(param);
}

QuestBoardMessageScenario* QuestBoardMessageScenario::create(const CreateParam& param)
{
    auto* pWindow = new QuestBoardMessageScenario();
    return engine::finishCreate(pWindow, pWindow->init(param));
}

QuestBoardMessageScenario::~QuestBoardMessageScenario() = default;

} // namespace jqv
