#pragma once

#include "gui/Component.h"
#include "gui/Window.h"

#include <cstdint>
#include <string>

namespace jqv {

namespace gui {
class Button;
class Image;
class LabelTTF;
} // namespace gui

// The server's offer to let the player's character give up the bout: a board with the time limit in
// minutes and one confirm button, whose press goes to the handler given at creation. The back key
// leaves it open.
class GiveUpWindow : public gui::Window {
public:
    static constexpr const char* kBoardPath = "gui/npc/npcmessage_popupbase.png";
    static constexpr const char* kButtonPath = "gui/common_base/button_yes.png";
    static constexpr const char* kButtonCoverPath = "gui/common_base/button_yes_cover.png";
    static constexpr const char* kTextTable = "battle_texts";
    static constexpr const char* kTextKey = "battle_escape_texts.giveupText";
    static constexpr int kBoardZOrder = 20;
    static const engine::Size s_visibleSize;

    // Null when the button or the text cannot be made.
    static GiveUpWindow* create(engine::Ref* pTarget, gui::Component::EventAction handler,
                                std::uint64_t limit);
    // The offer's text for a limit in milliseconds: the localized format filled with whole minutes.
    static std::string offerText(std::uint64_t limit);

    void onEnter() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    gui::Image* getBoard() const { return m_pBoard; }
    gui::Button* getButton() const { return m_pButton; }
    gui::LabelTTF* getText() const { return m_pText; }

protected:
    GiveUpWindow() = default;
    ~GiveUpWindow() override = default;

private:
    using gui::Window::init;
    bool init(engine::Ref* pTarget, gui::Component::EventAction handler, std::uint64_t limit);
    bool initComponents(std::uint64_t limit);
    void setupActions();

    gui::Image* m_pBoard = nullptr;
    gui::Button* m_pButton = nullptr;
    gui::LabelTTF* m_pText = nullptr;
};

} // namespace jqv
