#pragma once

#include "gui/Component.h"

namespace jqv::gui {
class Button;
class EventArgs;
class Image;
} // namespace jqv::gui

namespace jqv {

// One enchant the active quest offers, lit while it is in use; a tap during the quest's progress
// opens the window for adding an enchant bonus.
class QuestEnchantIcon : public gui::Component {
public:
    static constexpr int kGlowZOrder = 100;

    static QuestEnchantIcon* create(int iconNo, bool lit);

    using gui::Component::init;
    bool init(int iconNo, bool lit);
    void onEnter() override;
    void onExit() override;
    void onTapBonus(gui::Component* pSender, gui::EventArgs* pArgs);
    // The glow of a lit icon.
    void actionOn();

    static std::string imagePath(int iconNo, bool lit);

    bool isLit() const { return m_isLit; }
    int getIconNo() const { return m_iconNo; }
    gui::Button* getButton() const { return m_pButton; }
    gui::Image* getGlowImage() const { return m_pGlow; }

protected:
    QuestEnchantIcon() = default;
    ~QuestEnchantIcon() override = default;

private:
    gui::Button* m_pButton = nullptr;
    gui::Image* m_pImage = nullptr;
    gui::Image* m_pGlow = nullptr;
    int m_iconNo = 0;
    bool m_isLit = false;
};

} // namespace jqv
