#pragma once

#include "gui/ActionFactory.h"
#include "gui/Component.h"

#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"

#include <cstdio>

namespace jqv::community_rows {

constexpr float kStageInSeconds = 0.2f;

// A row's entrance: the row stages in after `delay` seconds and its face shows at that moment.
inline void runRecordAction(gui::Component* pRoot, gui::Component* pGroupIcon, float delay)
{
    pRoot->setOpacity(0);
    const gui::IActionSpawner* pSpawner = gui::ActionFactory::getActionSpawner("IconStageIn");
    char text[32];
    std::snprintf(text, sizeof(text), "%f", static_cast<double>(delay));
    const gui::IActionSpawner::Arguments arguments{text};
    if (engine::FiniteTimeAction* pAction =
            pSpawner ? pSpawner->createAction(kStageInSeconds, &arguments) : nullptr) {
        pRoot->runAction(pAction);
    }
    pGroupIcon->runAction(engine::Sequence::create({engine::Delay::create(delay), engine::Show::create()}));
}

} // namespace jqv::community_rows
