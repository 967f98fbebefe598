#pragma once

#include "gui/Component.h"

#include <memory>

namespace jqv::gui {

class Image;

// The badge that flags unread news: `show` pops it up and then keeps it bouncing with a
// squash-and-stretch loop; `hide` shrinks it away after a delay and then hides the icon. The badge
// stands on the icon's origin (anchor at its bottom centre).
class NotifyUpdateIcon : public Component {
public:
    static constexpr const char* kBadgePath = "gui/Chat/chat_direct_parts01.png";

    static NotifyUpdateIcon* create();

    bool init() override;

    void show();
    // Only stops the animation when the icon is not shown.
    void hide(float delay);

    // Null when the badge's picture could not be loaded.
    Image* getBadge() const { return m_pBadge.get(); }

protected:
    NotifyUpdateIcon();
    ~NotifyUpdateIcon() override;

private:
    void onPlayCompleteShowAction();
    void onPlayCompleteHideAction();

    std::shared_ptr<Image> m_pBadge;
};

} // namespace jqv::gui
