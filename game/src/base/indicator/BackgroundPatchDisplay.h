#pragma once

#include "base/indicator/IIndicatorDisplay.h"
#include "base/indicator/IndicatorPictures.h"

#include "engine/base/RefPtr.h"

#include <memory>
#include <vector>

namespace engine {
class Action;
} // namespace engine

namespace jqv::indicator {

// A ticker of letter images spelling "Now Loading..." with a spinning emblem, running across the
// bottom of the screen while the patcher downloads in the background.
class BackgroundPatchDisplay : public IIndicatorDisplay {
public:
    static constexpr float kEmblemSecondsPerFrame = 0.07f;
    static constexpr int kEmblemFrameCount = 13;
    static constexpr float kGapWidth = 15.0f;
    static constexpr float kLetterStartInterval = 0.1f;
    static constexpr float kBounceHeight = 10.0f;
    static constexpr float kBounceSeconds = 0.5f;
    static constexpr float kSwitchFadeSeconds = 0.5f;
    static constexpr float kSwitchLetterInterval = 0.05f;
    static constexpr float kTickerStartOffset = 50.0f;
    static constexpr float kTickerEndX = -300.0f;
    static constexpr float kTickerSeconds = 15.0f;

    // Without pictures the display has no letters and no emblem.
    explicit BackgroundPatchDisplay(std::shared_ptr<IndicatorPictures> pPictures);

    bool initialize(std::shared_ptr<engine::Node>& pRoot) override;
    void terminate(std::shared_ptr<engine::Node>& pRoot) override;

    void changeDownloadPatch(bool downloading);
    bool isShown() const { return m_shown; }

    engine::Node* getTickerContainer() const { return m_pTickerContainer.get(); }
    const std::shared_ptr<IndicatorPictures::FlipAnimation>& getEmblem() const { return m_pEmblem; }
    const std::vector<engine::RefPtr<engine::Node>>& getLetters() const { return m_letters; }

private:
    void createEmblem();
    void createLetters();
    void runBounce(engine::Node* pLetter, float delay);
    static void runLetterSwitch(engine::Node& letter, engine::Action* pSwitch);
    void switchOn();
    void switchOff();

    std::shared_ptr<IndicatorPictures> m_pPictures;
    bool m_shown = false;
    engine::RefPtr<engine::Node> m_pTickerContainer;
    std::shared_ptr<IndicatorPictures::FlipAnimation> m_pEmblem;
    std::vector<engine::RefPtr<engine::Node>> m_letters;
};

} // namespace jqv::indicator
