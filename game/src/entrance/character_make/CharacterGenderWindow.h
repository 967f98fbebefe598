#pragma once

#include "entrance/character_make/CharacterGenderSelection.h"
#include "gui/Window.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Vec2.h"

namespace jqv {

namespace gui {
class Button;
class EventArgs;
} // namespace gui

// The full-screen window of character creation: the two gender figures on a turning carousel; a
// tap on either half of the screen switches between them, and the confirmation freezes the choice.
class CharacterGenderWindow : public gui::Window {
public:
    static constexpr int kLeftButtonTag = 101;
    static constexpr int kRightButtonTag = 102;
    static constexpr float kStep = 0.175f;
    static constexpr float kChosenScale = 1.0f;
    static constexpr float kOtherScale = 0.65f;

    // Autoreleased.
    static CharacterGenderWindow* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    void startActive();
    void callbackBtn(gui::Component* pSender, gui::EventArgs* pArgs);
    void onConfirmGenderSelection();

    int getCurrentGender() const { return m_currentGender; }
    bool isConfirmed() const { return m_confirmed; }
    float getAngle() const { return m_angle; }
    CharacterGenderSelection* getSelection(int gender) const;
    gui::Button* getButton(bool left) const;

protected:
    CharacterGenderWindow() = default;
    ~CharacterGenderWindow() override = default;

private:
    void initGenders();
    void initButton(bool left);
    void startWaitActive();
    void switchDisplay();
    void switchGender();
    void updateSelectionTransform();

    engine::RefPtr<CharacterGenderSelection> m_pSelections[2];
    int m_currentGender = kGenderFemale;
    bool m_confirmed = false;
    float m_angle = 0.0f;
    engine::Vec2 m_origin;
};

} // namespace jqv
