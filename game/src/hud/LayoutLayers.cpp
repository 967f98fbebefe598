/*
 * Runs the layout layers as one set, turning each life-cycle step into a loop over base pointers
 * to their singletons. initialize comes before the content steps and terminate after them;
 * addGameComponents fills five layers and clearGameComponents empties nine. The lists differ on
 * purpose of the step, so a new layer has to be weighed for each of them as well as for the lookup
 * in forUser.
 */
#include "hud/LayoutLayers.h"

#include "hud/LayoutLayerBG.h"
#include "hud/LayoutLayerBackEffect.h"
#include "hud/LayoutLayerBackHUD.h"
#include "hud/LayoutLayerContinousMilestone.h"
#include "hud/LayoutLayerDisplayEffect.h"
#include "hud/LayoutLayerFrontEffect.h"
#include "hud/LayoutLayerFrontHUD.h"
#include "hud/LayoutLayerGestureEvent.h"
#include "hud/LayoutLayerSideCover.h"
#include "hud/LayoutLayerSkitEvent.h"
#include "hud/LayoutLayerUITutorial.h"

#include <array>

namespace jqv {

namespace {

using User = SceneManagerHooks::HudWindowUser;

// In start-up order; the milestone layer, which start-up leaves out, last.
std::array<LayoutLayer*, 11> allLayers()
{
    // The array size is part of the return type: a twelfth layer needs the 11 raised too, or the
    // list does not compile.
    return {&LayoutLayerBackHUD::getInstance(),           &LayoutLayerBG::getInstance(),
            &LayoutLayerFrontEffect::getInstance(),       &LayoutLayerBackEffect::getInstance(),
            &LayoutLayerDisplayEffect::getInstance(),     &LayoutLayerFrontHUD::getInstance(),
            &LayoutLayerSideCover::getInstance(),         &LayoutLayerSkitEvent::getInstance(),
            &LayoutLayerUITutorial::getInstance(),        &LayoutLayerGestureEvent::getInstance(),
            &LayoutLayerContinousMilestone::getInstance()};
}

} // namespace

LayoutLayer* LayoutLayers::forUser(User user)
{
    // There is no default case, so a compiler that checks enum switches can point out a user added
    // later without a case here.
    switch (user) {
    case User::LayoutLayerFrontEffect:
        return &LayoutLayerFrontEffect::getInstance();
    case User::LayoutLayerBackEffect:
        return &LayoutLayerBackEffect::getInstance();
    case User::LayoutLayerUITutorial:
        return &LayoutLayerUITutorial::getInstance();
    case User::LayoutLayerFrontHUD:
        return &LayoutLayerFrontHUD::getInstance();
    case User::LayoutLayerBackHUD:
        return &LayoutLayerBackHUD::getInstance();
    case User::LayoutLayerBG:
        return &LayoutLayerBG::getInstance();
    case User::LayoutLayerSideCover:
        return &LayoutLayerSideCover::getInstance();
    case User::LayoutLayerContinousMilestone:
        return &LayoutLayerContinousMilestone::getInstance();
    case User::LayoutLayerSkitEvent:
        return &LayoutLayerSkitEvent::getInstance();
    case User::LayoutLayerDisplayEffect:
        return &LayoutLayerDisplayEffect::getInstance();
    case User::LayoutLayerGestureEvent:
        return &LayoutLayerGestureEvent::getInstance();
    // These two are valid users without a layer, so callers have to expect null even for a known
    // enumerator.
    case User::WindowManager:
    case User::NotifyWindow:
        return nullptr;
    }
    // Reached only by a value outside the listed cases, such as an integer cast to the enum.
    return nullptr;
}

bool LayoutLayers::initialize()
{
    bool initialized = true;
    for (LayoutLayer* pLayer : allLayers()) {
        // The call stands left of &&, so a failure does not cut the loop short: if the second
        // layer fails, the remaining nine are still initialized and the result is false.
        initialized = pLayer->initialize() && initialized;
    }
    return initialized;
}

void LayoutLayers::terminate()
{
    for (LayoutLayer* pLayer : allLayers()) {
        pLayer->terminate();
    }
}

void LayoutLayers::addGameComponents()
{
    // The casts give the braced list one element type; with five different pointer types its type
    // could not be deduced.
    for (LayoutLayer* pLayer : {static_cast<LayoutLayer*>(&LayoutLayerFrontHUD::getInstance()),
                                static_cast<LayoutLayer*>(&LayoutLayerBackHUD::getInstance()),
                                static_cast<LayoutLayer*>(&LayoutLayerBG::getInstance()),
                                static_cast<LayoutLayer*>(&LayoutLayerSideCover::getInstance()),
                                static_cast<LayoutLayer*>(&LayoutLayerGestureEvent::getInstance())}) {
        pLayer->addDefault();
    }
}

void LayoutLayers::clearGameComponents()
{
    // Wider than the list in addGameComponents: the effect and skit layers get no default content
    // there but may have been filled since. The tutorial and milestone layers are left as they
    // are.
    for (LayoutLayer* pLayer : {static_cast<LayoutLayer*>(&LayoutLayerBackHUD::getInstance()),
                                static_cast<LayoutLayer*>(&LayoutLayerBG::getInstance()),
                                static_cast<LayoutLayer*>(&LayoutLayerBackEffect::getInstance()),
                                static_cast<LayoutLayer*>(&LayoutLayerFrontEffect::getInstance()),
                                static_cast<LayoutLayer*>(&LayoutLayerDisplayEffect::getInstance()),
                                static_cast<LayoutLayer*>(&LayoutLayerFrontHUD::getInstance()),
                                static_cast<LayoutLayer*>(&LayoutLayerSideCover::getInstance()),
                                static_cast<LayoutLayer*>(&LayoutLayerSkitEvent::getInstance()),
                                static_cast<LayoutLayer*>(&LayoutLayerGestureEvent::getInstance())}) {
        pLayer->renderClear();
    }
}

} // namespace jqv
