/*
 * Manages the single indicator and its displays through static functions. `initialize` creates the
 * indicator, `linkToRender` attaches its root and builds the displays, and the change functions
 * forward state to them. Without an indicator, linking, `changeDownloadPatch` and `terminate` do
 * nothing.
 */
#include "base/indicator/IndicatorLayer.h"

#include "base/indicator/BackgroundPatchDisplay.h"
#include "base/indicator/NetworkLatencyDisplay.h"
#include "base/indicator/WaitRespondingDisplay.h"

#include "engine/scene/Node.h"

namespace jqv::indicator {

std::shared_ptr<Indicator> IndicatorLayer::s_pInstance;
std::shared_ptr<IndicatorPictures> IndicatorLayer::s_pPictures;

void IndicatorLayer::initialize()
{
    if (!s_pInstance) {
        s_pInstance = std::make_shared<Indicator>();
    }
}

void IndicatorLayer::setPictures(std::shared_ptr<IndicatorPictures> pPictures)
{
    // Displays already built keep the pictures they were given.
    s_pPictures = std::move(pPictures);
}

void IndicatorLayer::linkToRender(engine::Node* pParent)
{
    if (!s_pInstance || !pParent) {
        return;
    }
    std::shared_ptr<engine::Node>& pRoot = s_pInstance->getRootComponent();
    // Sized before the displays are initialized, because the background patch display centres its
    // container by the root's width.
    pRoot->setContentSize(pParent->getContentSize());
    pParent->addChild(pRoot.get());
    pRoot->setVisible(true);

    auto& displays = s_pInstance->getDisplays();
    displays[Indicator::DisplayType::kBackgroundPatch] =
        std::make_shared<BackgroundPatchDisplay>(s_pPictures);
    displays[Indicator::DisplayType::kNetworkLatency] = std::make_shared<NetworkLatencyDisplay>();
    displays[Indicator::DisplayType::kWaitResponding] = std::make_shared<WaitRespondingDisplay>();
    for (auto& display : displays) {
        display.second->initialize(pRoot);
    }
}

void IndicatorLayer::changeDownloadPatch(bool downloading)
{
    if (!s_pInstance) {
        return;
    }
    // Before the first link the lookup gives null, and the cast passes null through.
    auto* pDisplay = dynamic_cast<BackgroundPatchDisplay*>(
        s_pInstance->findDisplay(Indicator::DisplayType::kBackgroundPatch));
    if (pDisplay) {
        pDisplay->changeDownloadPatch(downloading);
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
    // The root is a reference into the indicator, so the displays are terminated and the root
    // detached before the indicator is released. The pictures stay set for a later `initialize`
    // and link.
    std::shared_ptr<engine::Node>& pRoot = s_pInstance->getRootComponent();
    for (auto& display : s_pInstance->getDisplays()) {
        display.second->terminate(pRoot);
    }
    s_pInstance->getDisplays().clear();
    pRoot->removeFromParent(true);
    s_pInstance.reset();
}

} // namespace jqv::indicator
