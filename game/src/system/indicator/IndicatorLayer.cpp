#include "system/indicator/IndicatorLayer.h"

#include "system/indicator/BackgroundPatchDisplay.h"
#include "system/indicator/NetworkLatencyDisplay.h"
#include "system/indicator/WaitRespondingDisplay.h"

#include "engine/scene/Node.h"

namespace jqv::indicator {

std::shared_ptr<Indicator> IndicatorLayer::s_instance;
std::shared_ptr<IndicatorPictures> IndicatorLayer::s_pictures;

void IndicatorLayer::initialize()
{
    if (!s_instance) {
        s_instance = std::make_shared<Indicator>();
    }
}

void IndicatorLayer::setPictures(std::shared_ptr<IndicatorPictures> pictures)
{
    s_pictures = std::move(pictures);
}

void IndicatorLayer::linkToRender(engine::Node* parent)
{
    if (!s_instance || !parent) {
        return;
    }
    std::shared_ptr<engine::Node>& root = s_instance->getRootComponent();
    root->setContentSize(parent->getContentSize());
    parent->addChild(root.get());
    root->setVisible(true);

    auto& displays = s_instance->getDisplays();
    displays[Indicator::DisplayType::kBackgroundPatch] = std::make_shared<BackgroundPatchDisplay>(s_pictures);
    displays[Indicator::DisplayType::kNetworkLatency] = std::make_shared<NetworkLatencyDisplay>();
    displays[Indicator::DisplayType::kWaitResponding] = std::make_shared<WaitRespondingDisplay>();
    for (auto& display : displays) {
        display.second->initialize(root);
    }
}

void IndicatorLayer::changeDownloadPatch(bool downloading)
{
    if (!s_instance) {
        return;
    }
    auto* display = dynamic_cast<BackgroundPatchDisplay*>(
        s_instance->findDisplay(Indicator::DisplayType::kBackgroundPatch));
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
    if (!s_instance) {
        return;
    }
    std::shared_ptr<engine::Node>& root = s_instance->getRootComponent();
    for (auto& display : s_instance->getDisplays()) {
        display.second->terminate(root);
    }
    s_instance->getDisplays().clear();
    root->removeFromParent(true);
    s_instance.reset();
}

} // namespace jqv::indicator
