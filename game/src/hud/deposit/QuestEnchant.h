#pragma once

#include "gui/Component.h"

namespace jqv::gui {
class Group;
}

namespace jqv {

// The back HUD's row of the active quest's enchants, shown while its progress caption is; it fades
// out and takes no taps while the own character walks.
class QuestEnchant : public gui::Component {
public:
    enum LayoutMode {
        kLayoutMode_None = 0,
        kLayoutMode_Hidden = 1,
        kLayoutMode_Shown = 2,
        kLayoutMode_Ended = 3
    };

    static constexpr float kFadeInSeconds = 0.45f;
    static constexpr float kMoveFadeSeconds = 0.2f;

    static QuestEnchant* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    gui::Group* createGroupBase();
    void setupEnchantIcon();
    void layoutMode(int mode);
    void actionEnchantIcon();

    int getLayoutMode() const { return m_layoutMode; }
    int getEnchantFlags() const { return m_enchantFlags; }
    gui::Group* getIconGroup() const { return m_pIconGroup; }

protected:
    QuestEnchant() = default;
    ~QuestEnchant() override = default;

private:
    static int activeEnchantFlags();
    void onProgressUpdate();

    gui::Group* m_pIconGroup = nullptr;
    bool m_isMoving = false;
    int m_layoutMode = kLayoutMode_None;
    int m_enchantFlags = 0;
};

} // namespace jqv
