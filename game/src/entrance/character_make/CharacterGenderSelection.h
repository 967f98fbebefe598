#pragma once

#include "gui/Window.h"

#include "engine/base/RefPtr.h"

#include <string>

namespace jqv {

namespace gui {
class Image;
}

enum Gender : int { kGenderMale = 0, kGenderFemale = 1 };

// One of the two gender figures of character creation: a front and a back figure floating up and
// down, with the gender's symbol beside them.
class CharacterGenderSelection : public gui::Window {
public:
    static constexpr int kImageFront = 1;
    static constexpr int kImageBack = 2;
    static constexpr int kImageSymbol = 3;
    static constexpr float kSymbolX = 100.0f;
    static constexpr float kSymbolOutX = 300.0f;
    static constexpr float kSymbolY = 300.0f;

    // Autoreleased.
    static CharacterGenderSelection* create(int gender);
    // 1 for gender 0, 2 for any other.
    static int getGenderNumber(int gender);
    // The picture of the gender unit, "gui/characreate/charaselect_0<n>_0<image>.png".
    static std::string getImagePath(int gender, int image);

    using gui::Window::init;
    bool init(int gender);
    void onEnter() override;

    // Shows (on) or hides the front figure and flicks the symbol out and back.
    void switchGender(bool on);

    gui::Image* getFrontImage() const { return m_pFrontImage.get(); }
    gui::Image* getBackImage() const { return m_pBackImage.get(); }
    gui::Image* getSymbol() const { return m_pSymbol.get(); }
    gui::Window* getSpriteWindow() const { return m_pSpriteWindow.get(); }

protected:
    CharacterGenderSelection() = default;
    ~CharacterGenderSelection() override = default;

private:
    void initSprites(int gender);
    void initSymbol(int gender);
    void startActivatWait();
    void startFloating();
    void onFloatDownEnd();
    void onFloatUpEnd();

    engine::RefPtr<gui::Image> m_pSymbol;
    engine::RefPtr<gui::Window> m_pSpriteWindow;
    engine::RefPtr<gui::Image> m_pFrontImage;
    engine::RefPtr<gui::Image> m_pBackImage;
};

} // namespace jqv
