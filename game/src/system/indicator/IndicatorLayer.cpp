/*
 * Manages the one shared Indicator and hangs its displays under a scene node. initialize has to
 * run before linkToRender, which otherwise does nothing, and setPictures has to come before it
 * too, because the background patch display receives the pictures there. terminate takes the
 * displays down and drops the instance but keeps the pictures for a later start.
 */
#include "system/indicator/IndicatorLayer.h"

#include "system/indicator/BackgroundPatchDisplay.h"
#include "system/indicator/NetworkLatencyDisplay.h"
#include "system/indicator/WaitRespondingDisplay.h"

#include "engine/scene/Node.h"

namespace jqv::indicator {

std::shared_ptr<Indicator> IndicatorLayer::s_pInstance;
std::shared_ptr<IndicatorPictures> IndicatorLayer::s_pictures;

void IndicatorLayer::initialize()
{
    // A repeated call keeps the existing instance and its displays.
    if (!s_pInstance) {
        s_pInstance = std::make_shared<Indicator>();
    }
}

void IndicatorLayer::setPictures(std::shared_ptr<IndicatorPictures> pictures)
{
    s_pictures = std::move(pictures);
}

void IndicatorLayer::linkToRender(engine::Node* parent)
{
    if (!s_pInstance || !parent) {
        return;
    }
    std::shared_ptr<engine::Node>& root = s_pInstance->getRootComponent();
    // The root takes the parent's size before the displays are initialized with it.
    root->setContentSize(parent->getContentSize());
    parent->addChild(root.get());
    root->setVisible(true);

    auto& displays = s_pInstance->getDisplays();
    displays[Indicator::DisplayType::kBackgroundPatch] = std::make_shared<BackgroundPatchDisplay>(s_pictures);
    displays[Indicator::DisplayType::kNetworkLatency] = std::make_shared<NetworkLatencyDisplay>();
    displays[Indicator::DisplayType::kWaitResponding] = std::make_shared<WaitRespondingDisplay>();
    for (auto& display : displays) {
        display.second->initialize(root);
    }
}

void IndicatorLayer::changeDownloadPatch(bool downloading)
{
    if (!s_pInstance) {
        return;
    }
    auto* display = dynamic_cast<BackgroundPatchDisplay*>(
        s_pInstance->findDisplay(Indicator::DisplayType::kBackgroundPatch));
    // dynamic_cast gives null both for a null pointer and for a display of another type, so this
    // one check covers both.
    if (display) {
        display->changeDownloadPatch(downloading);
    }
}

void IndicatorLayer::changeNetworkLatency(unsigned)
{
}

void IndicatorLayer::changeWaitResponding(WaitResponding)
{
}

void IndicatorLayer::terminate()
{
    if (!s_pInstance) {
        return;
    }
    std::shared_ptr<engine::Node>& root = s_pInstance->getRootComponent();
    // The displays are terminated while the root is still attached. The instance is released last,
    // because root is a reference obtained from it.
    for (auto& display : s_pInstance->getDisplays()) {
        display.second->terminate(root);
    }
    s_pInstance->getDisplays().clear();
    root->removeFromParent(true);
    s_pInstance.reset();
}

} // namespace jqv::indicator
