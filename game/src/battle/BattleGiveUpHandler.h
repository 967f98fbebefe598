#pragma once

#include "engine/base/Ref.h"

#include <cstdint>

namespace jqv {

namespace gui {
class Component;
class EventArgs;
} // namespace gui

// The give-up offer of the own character: it opens the give-up window once the battle scene shows
// the battle's layers (or keeps it pending until the scene is entered), closes it, and sends the
// give-up request when the window's button is pressed.
class BattleGiveUpHandler : public engine::Ref {
public:
    static BattleGiveUpHandler* create();

    bool init();
    // Only for the own character.
    void popUpGiveUpWindow(std::uint64_t character, std::uint64_t time);
    // Opens the window kept pending until the battle scene was entered.
    void pullGiveUpWindow();
    // Only for the own character.
    void closeGiveUpWindow(std::uint64_t character);
    void terminateGiveUpWindow();
    virtual void callbackConfirmGiveUp(gui::Component* pComponent, gui::EventArgs* pArgs);

    bool isPending() const { return m_pending; }
    std::uint64_t getGiveUpCharacter() const { return m_giveUpCharacter; }
    std::uint64_t getGiveUpTime() const { return m_giveUpTime; }

protected:
    BattleGiveUpHandler() = default;
    ~BattleGiveUpHandler() override = default;

private:
    void requestWindow();

    std::uint64_t m_ownCharacter = 0;
    bool m_pending = false;
    std::uint64_t m_giveUpCharacter = 0;
    std::uint64_t m_giveUpTime = 0;
};

} // namespace jqv
