#pragma once

#include "gui/ActionFactory.h"
#include "gui/Button.h"
#include "gui/Component.h"
#include "gui/FaceIcon.h"
#include "gui/Image9Slice.h"

#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace jqv::ranking_rows {

// Every child of the button, each a nine-slice image, shows the whole picture at its own size. False
// at the first child that is not a nine-slice image.
inline bool setBackground(gui::Button& button, const char* pPath)
{
    const gui::Component::ComponentList* pChildren = button.getChildComponents();
    if (!pChildren) {
        return true;
    }
    for (const engine::RefPtr<gui::Component>& pChild : *pChildren) {
        auto* pSlices = dynamic_cast<gui::Image9Slice*>(pChild.get());
        if (!pSlices) {
            return false;
        }
        const engine::Size size = pSlices->getContentSize();
        pSlices->initWithFile(pPath, engine::Rect(), engine::Rect());
        pSlices->setContentSize(size);
    }
    return true;
}

// The root stages in with the toolkit's "IconStageIn"; `then`, when given, runs after it.
inline void stageIn(gui::Component& root, float seconds, const std::vector<std::string>& args,
                    engine::FiniteTimeAction* pThen = nullptr)
{
    root.setOpacity(0);
    const gui::IActionSpawner* pSpawner = gui::ActionFactory::getActionSpawner("IconStageIn");
    const gui::IActionSpawner::Arguments arguments(args.begin(), args.end());
    engine::FiniteTimeAction* pStageIn = pSpawner ? pSpawner->createAction(seconds, &arguments) : nullptr;
    if (pStageIn && pThen) {
        root.runAction(engine::Sequence::create({pStageIn, pThen}));
    } else if (pStageIn || pThen) {
        root.runAction(pStageIn ? pStageIn : pThen);
    }
}

// The face appears once its row has slid in: hidden, then shown and faded in after the row's delay
// (args[0]) and `wait` seconds more.
inline void showFaceLater(gui::FaceIcon& face, const std::vector<std::string>& args, float wait, float fade)
{
    const float delay = std::strtof(args.front().c_str(), nullptr);
    face.setVisible(false);
    face.setOpacity(0);
    face.runAction(engine::Sequence::create(
        {engine::Delay::create(delay + wait), engine::Show::create(), engine::FadeIn::create(fade)}));
}

} // namespace jqv::ranking_rows
