#pragma once

#include "battle/ui/ItemSelectorIcon.h"

namespace jqv::battleSixthSense {

class SixthSenseIconCounter;

// An icon of a sixth-sense item, from the bar's sixth slot on: a medal and the count of uses left;
// it is never ready without a use left and never takes the equipped item's sword.
class SixthSenseItemSelectorIcon : public ItemSelectorIcon {
public:
    static constexpr const char* kMedalPath = "gui/sixth_sense/sixth_icon_medal01.dds";
    static constexpr int kMedalTag = 10;
    static constexpr int kPartZOrder = 20;
    static constexpr int kFlareZOrder = 50;

    static SixthSenseItemSelectorIcon* create();

    bool initIcon() override;
    void onEnter() override;
    void onExit() override;
    void startScrollIn(float delay) override;
    bool isSixthSense() const override { return true; }
    void onRemainNotEnough() override;
    void startOperative() override;
    void setSurplus(int surplus, int maximum) override;

    SixthSenseIconCounter* getCounter() const { return m_pCounter; }
    engine::Node* getMedal() const { return getChildByTag(kMedalTag); }

protected:
    SixthSenseItemSelectorIcon() = default;
    ~SixthSenseItemSelectorIcon() override = default;

private:
    void initCoin();
    void initSurplusCounter();
    void fadeInCoinAndCounter();

    SixthSenseIconCounter* m_pCounter = nullptr;
};

} // namespace jqv::battleSixthSense
