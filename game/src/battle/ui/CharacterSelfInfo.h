#pragma once

#include "gui/Window.h"

#include "engine/base/RefPtr.h"

#include <string>
#include <vector>

namespace jqv {

class BoutTextLabel;

// The captions a character of the player's side shows in its name plate on its first appearance:
// job and level, rank, then the overall power rolling up to the battle's overall power. The view
// removes itself when the sequence is over.
class CharacterSelfInfo : public gui::Window {
public:
    static constexpr float kFontSize = 30.0f;
    static constexpr float kSettledFontSize = 20.0f;
    static constexpr float kTitleGap = 5.0f;

    static CharacterSelfInfo* create(const int& jobId, const unsigned& level, const int& rank,
                                     const int& overallPower, const int& battleOverallPower,
                                     bool facingRight);
    // The numbers the overall power shows after its own, in order.
    static std::vector<std::string> generateFlipNumbers(int from, int to);

    void startFadeIn(bool facingRight);

    BoutTextLabel* getJobLabel() const { return m_pJob.get(); }
    BoutTextLabel* getRankLabel() const { return m_pRank.get(); }
    BoutTextLabel* getTitleLabel() const { return m_pTitle.get(); }
    BoutTextLabel* getNumberLabel() const { return m_pNumber.get(); }
    const std::vector<std::string>& getFlipNumbers() const { return m_flipNumbers; }

    void onEnter() override;
    void onExit() override;

protected:
    CharacterSelfInfo() = default;
    ~CharacterSelfInfo() override = default;

private:
    using gui::Window::init;
    bool init(int jobId, unsigned level, int rank, int overallPower, int battleOverallPower,
              bool facingRight);
    void setupLabelFadeIn(BoutTextLabel* pLabel, float delay, bool facingRight);
    void onScaledToFit(BoutTextLabel* pLabel, bool facingRight);
    void onStartFadeOut(BoutTextLabel* pLabel, bool facingRight);
    void flipOverallPower();
    void onFlippedOverallPower();

    engine::RefPtr<BoutTextLabel> m_pJob;
    engine::RefPtr<BoutTextLabel> m_pRank;
    engine::RefPtr<BoutTextLabel> m_pTitle;
    engine::RefPtr<BoutTextLabel> m_pNumber;
    std::vector<std::string> m_flipNumbers;
};

} // namespace jqv
