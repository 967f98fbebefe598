#pragma once

#include "entrance_make/CharacterMake.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <string>

namespace jqv {

namespace gui {
class Button;
class Component;
class EventArgs;
class Image;
class SolidColorRectangle;
} // namespace gui

// One choice of the character make window's part list: a hair or face picture, or a colour swatch,
// with the mark of the current choice. A tap selects it; only another icon's choice deselects it.
class CharacterMakePartIcon : public engine::Ref {
public:
    static constexpr const char* kLayoutFile = "gui/characreate/make/guiCharacterPartIcon.lua";

    // Autoreleased; its layout joins the row. Null when the layout or one of its parts is missing.
    static CharacterMakePartIcon* create(gui::Component* pRow, CharacterMake::PartType partType, int index);

    // The picture files of the own character's sex: "m" for sex 0, "f" otherwise.
    static std::string getPathHair(int index);
    static std::string getPathFace(int index);

    bool init(gui::Component* pRow, CharacterMake::PartType partType, int index);

    void setSelect(bool selected);
    bool isSelected() const { return m_selected; }
    void setPartType(CharacterMake::PartType partType);
    CharacterMake::PartType getPartType() const { return m_partType; }
    int getIndex() const { return m_index; }
    gui::Button* getSelectButton() const { return m_pBtnSelect.get(); }
    gui::Component* getLayout() const { return m_pLayout.get(); }
    gui::Image* getImagePart() const { return m_pImagePart.get(); }
    gui::Image* getImageSelect() const { return m_pImageSelect.get(); }
    gui::SolidColorRectangle* getColorPalette() const { return m_pColorPalette.get(); }

    void callbackBtnSelect(gui::Component* pSender, gui::EventArgs* pArgs);

protected:
    CharacterMakePartIcon() = default;
    ~CharacterMakePartIcon() override;

private:
    bool initComponent();
    void initEvent();
    void setupDisplay();
    void setupSelect();
    void setupIcon();

    bool m_selected = false;
    CharacterMake::PartType m_partType = CharacterMake::kPartType_Hair;
    int m_index = 0;
    engine::RefPtr<gui::Component> m_pRow;
    engine::RefPtr<gui::Component> m_pLayout;
    engine::RefPtr<gui::SolidColorRectangle> m_pColorPalette;
    engine::RefPtr<gui::Image> m_pImagePart;
    engine::RefPtr<gui::Image> m_pImageSelect;
    engine::RefPtr<gui::Button> m_pBtnSelect;
};

} // namespace jqv
