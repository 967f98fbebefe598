#pragma once

#include "base/indicator/Indicator.h"
#include "base/indicator/IndicatorPictures.h"
#include "base/indicator/WaitResponding.h"

#include <memory>

namespace engine {
class Node;
}

namespace jqv::indicator {

// The overlay above every scene that tells the player about background work. Main thread only.
class IndicatorLayer {
public:
    static void initialize();
    // Builds the displays from these pictures at the next link; without them the displays stay
    // empty.
    static void setPictures(std::shared_ptr<IndicatorPictures> pPictures);
    // Adds the root to `pParent`, shows it and builds a fresh display of each type.
    static void linkToRender(engine::Node* pParent);
    static void changeDownloadPatch(bool downloading);
    // The network latency and waiting displays show nothing.
    static void changeNetworkLatency(unsigned milliseconds);
    static void changeWaitResponding(WaitResponding waitResponding);
    static void terminate();

    // Null before initialize and after terminate.
    static Indicator* getIndicator() { return s_pInstance.get(); }

private:
    static std::shared_ptr<Indicator> s_pInstance;
    static std::shared_ptr<IndicatorPictures> s_pPictures;
};

} // namespace jqv::indicator
