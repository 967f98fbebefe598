#pragma once

#include "community/character/detail/CharacterDetailNotifyIcon.h"

namespace jqv {

// The main page's information button: opens the list of information events.
class CharacterDetailInfomationNotifyIcon : public CharacterDetailNotifyIcon {
public:
    static std::shared_ptr<CharacterDetailInfomationNotifyIcon>
    create(const std::shared_ptr<gui::Component>& pContainer);

    // Closes the feature pages and queues the information window: the event list, or the menu
    // banner event's detail.
    static void openInformationWindow(bool openMenuBannerDetail);

    void onSelect() override;

protected:
    CharacterDetailInfomationNotifyIcon() = default;
    ~CharacterDetailInfomationNotifyIcon() override = default;

    friend class CharacterDetailNotifyIcon;
};

} // namespace jqv
