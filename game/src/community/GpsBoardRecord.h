#pragma once

#include "base/json11/Json.h"
#include "community_model/gpsweb/CharacterInfoOne.h"
#include "gui/Component.h"

#include "engine/base/RefPtr.h"

namespace jqv::gui {
class BMFontLabelNumber;
class Button;
class EventArgs;
class FaceIcon;
class Group;
class Image;
class Label;
} // namespace jqv::gui

namespace jqv {

// One row of the location board: a nearby character with face, name, job, level and overall power,
// or an empty row showing its number. A tap on a player's row opens the board's character popup;
// the game's own characters show name and face only and take no taps.
class GpsBoardRecord : public gui::Component {
public:
    static constexpr const char* kLayoutPath = "gui/quest/board/gps/guiGpsBoardRecord.lua";
    static constexpr float kFaceIconSize = 88.8f;

    struct CreateParam {
        int index = 0;
        // Id 0 for an empty row.
        gpsweb::CharacterInfoOne character{json11::Json()};
    };

    // Autoreleased; null when the layout or one of its parts is missing.
    static GpsBoardRecord* create(const CreateParam& param);

    using gui::Component::init;
    bool init(const CreateParam& param);
    void onEnter() override;
    void onExit() override;

    void refresh();
    bool isExistPlayer() const { return m_character.getCUID() != 0; }
    bool isPelnoxPlayer() const;
    void onTapRecord(gui::Component* pSender, gui::EventArgs* pArgs);

    int getIndex() const { return m_index; }
    const gpsweb::CharacterInfoOne& getCharacter() const { return m_character; }
    gui::Component* getRoot() const { return m_pRoot.get(); }

protected:
    GpsBoardRecord() = default;
    ~GpsBoardRecord() override = default;

private:
    bool initComponent();

    engine::RefPtr<gui::Component> m_pRoot;
    int m_index = 0;
    gpsweb::CharacterInfoOne m_character{json11::Json()};
    gui::FaceIcon* m_pFaceIcon = nullptr;
    gui::BMFontLabelNumber* m_pNum = nullptr;
    gui::Label* m_pLabelName = nullptr;
    gui::Label* m_pLabelJob = nullptr;
    gui::Label* m_pLabelLevel = nullptr;
    gui::Label* m_pLabelOverallPower = nullptr;
    gui::Group* m_pGroupFaceIcon = nullptr;
    gui::Image* m_pImageExist = nullptr;
    gui::Image* m_pImageNoExist = nullptr;
    gui::Button* m_pBtnBG = nullptr;
};

} // namespace jqv
