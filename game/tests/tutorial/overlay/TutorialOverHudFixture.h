#pragma once

#include "../../hud/BackHudFixture.h"
#include "../../hud/FrontHudFiles.h"

#include "character/OwnManager.h"
#include "hud/DefaultFrontHUD.h"
#include "hud/LayoutLayerFrontHUD.h"
#include "quest/tutorial/TutorialManager.h"
#include "tutorial/overlay/TutorialHUD.h"
#include "tutorial/player/TutorialPlayerSet.h"

#include <set>
#include <string>
#include <utility>

namespace tutorialtest {

// The tutorial layers as the field scene adds them, over a started front HUD: the field's under the HUD,
// the UI's above it. The UI layer; null when the front HUD or a layer is missing.
inline jqv::TutorialHUD* addFieldTutorialLayers(engine::Node& scene)
{
    engine::Node* pField = jqv::TutorialManager::createTutorialLayer(false);
    auto* pLayer = dynamic_cast<jqv::TutorialHUD*>(jqv::TutorialManager::createUITutorialLayer());
    if (!jqv::DefaultFrontHUD::isInitialize() || !pField || !pLayer) {
        return nullptr;
    }
    scene.addChild(pField, -1);
    scene.addChild(pLayer, 20);
    return pLayer;
}

} // namespace tutorialtest

// The real tutorial players and their layers over both HUDs of the field: the back HUD with its
// footer, the front HUD with its information bar and home menu selector, the arrow pictures and the
// equipment steps' caption (but those `missing` names) on the software device.
class TutorialOverHudFixture : public BackHudFixture {
protected:
    explicit TutorialOverHudFixture(const std::set<std::string>& missing = {})
    {
        const std::pair<const char*, engine::Color4B> pictures[] = {
            {"gui/tutorial/tutorial_parts01.png", engine::Color4B(250, 120, 30, 255)},
            {"gui/tutorial/tutorial_parts02.png", engine::Color4B(250, 200, 30, 255)},
            {"gui/tutorial/tutorial_font04.png", engine::Color4B(255, 255, 255, 255)}};
        for (const auto& [path, color] : pictures) {
            if (missing.count(path) == 0) {
                package().file(path, png(40, 60, color));
            }
        }
        jqv::OwnManager::initialize();
        TutorialManager::setPartsFactory(&jqv::TutorialPlayerSet::makeParts);
        TutorialManager::initialize();
    }

    ~TutorialOverHudFixture() override
    {
        jqv::LayoutLayerFrontHUD::getInstance().terminate();
        TutorialManager::terminate();
        TutorialManager::setPartsFactory(nullptr);
        jqv::OwnManager::terminate();
    }

    using TutorialManager = jqv::TutorialManager;

    // Both HUDs, then the tutorial layers as the field scene adds them: the field's under the HUD,
    // the UI's above it. The UI layer; null when a HUD or a layer cannot be made.
    jqv::TutorialHUD* startHudsAndTutorial()
    {
        hudfiles::addFrontHud(package());
        if (!startHud()) {
            return nullptr;
        }
        hudfiles::startFrontHud();
        return tutorialtest::addFieldTutorialLayers(scene());
    }

    // The flag stands for the tutorial players, which read the own character, and for the HUDs,
    // which read it through their port.
    void standFlag(int flag)
    {
        jqv::OwnManager::getInstance()->locallyOnFlag(static_cast<jqv::e_EventFlagsType>(flag));
        m_pOwn->flags.insert(flag);
    }

    // As the field scene writes it in every frame.
    static void ownCharacterOnField()
    {
        jqv::DefaultFrontHUD::getInstance()->m_isOwnCharacterOnField = true;
        hud().m_isOwnCharacterOnField = true;
    }
};
