#pragma once

#include "gui/Window.h"

namespace jqv::battleSixthSense {

// The one-digit count of a sixth-sense item's uses left: the digit flips over when it changes and
// the plate changes between an empty and a filled look.
class SixthSenseIconCounter : public gui::Window {
public:
    static constexpr const char* kFontPath = "gui/Battle/battle_sixth_number01/battle_sixth_number01.bss";
    static constexpr const char* kPlatePath = "gui/Battle/battle_sixth_base%02d.dds";
    static constexpr int kEmptyPlateTag = 100;
    static constexpr int kFilledPlateTag = 101;
    static constexpr int kFlippingTag = 11;
    static constexpr int kNumberZOrder = 5;
    static constexpr float kFlipShift = 50.0f;

    static SixthSenseIconCounter* create();

    bool init() override;
    void setSurplus(int surplus);
    void onSurplusNotEnough();
    // The digit shown, or -1.
    int getShownDigit() const;
    // Holds one digit picture for each of 0 to 9, tagged with its value.
    gui::Window* getNumber() const { return m_pNumber; }

protected:
    SixthSenseIconCounter() = default;
    ~SixthSenseIconCounter() override = default;

private:
    void initNumbers();
    void initBackgrounds();
    void createBackgroundAndAddToChildren(int count, int zOrder, int firstTag);
    void setNumber(int number);
    void setBackground(int number);
    void flipNumber(engine::Node* pOld, engine::Node* pNew);
    void fadeOutPlate(engine::Node& plate);
    void fadeInPlate(engine::Node& plate);

    gui::Window* m_pNumber = nullptr;
};

} // namespace jqv::battleSixthSense
