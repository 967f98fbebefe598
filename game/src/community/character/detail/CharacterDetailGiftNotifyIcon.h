/*
 * Declares the gift variant of the notify icon, which changes only the tap action and the end of
 * the setup.
 */
#pragma once

#include "community/character/detail/CharacterDetailNotifyIcon.h"

namespace jqv {

// The main page's gift button: opens the gift box.
class CharacterDetailGiftNotifyIcon : public CharacterDetailNotifyIcon {
public:
    static std::shared_ptr<CharacterDetailGiftNotifyIcon>
    create(const std::shared_ptr<gui::Component>& pContainer);

    void onSelect() override;

protected:
    CharacterDetailGiftNotifyIcon() = default;
    ~CharacterDetailGiftNotifyIcon() override = default;

    bool init(const std::shared_ptr<gui::Component>& pContainer) override;

    // The base's createIcon calls init through a pointer to this class, where init is protected.
    friend class CharacterDetailNotifyIcon;
};

} // namespace jqv
