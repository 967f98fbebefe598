/*
 * Plays the pop-up motions of a window body, with an immediate result when a motion cannot run,
 * and switches single parts on or off.
 */
#include "item_favorite/FavoritePopUp.h"

#include "base/logging/Log.h"
#include "gui/Component.h"
#include "item_gui/ItemPopUp.h"
#include "sprite/color/JQVColor.h"

namespace jqv::favorite::popup {

void open(gui::Component& body)
{
    if (item::popup::runOpen(body)) {
        return;
    }
    log::push(log::Item, log::Warning, "[Favorite] no \"PopUpDown\" opening: shown at once");
    // A body left faded or scaled by an earlier motion would otherwise stay that way.
    body.setOpacity(255);
    body.setScale(1.0F);
    body.setVisible(true);
}

void close(gui::Component& body, const std::function<void()>& onEnd)
{
    if (item::popup::runClose(body, onEnd)) {
        return;
    }
    log::push(log::Item, log::Warning, "[Favorite] no \"PopUpDown\" closing: closed at once");
    // An empty std::function throws when called, so a close without an end step is allowed here.
    if (onEnd) {
        onEnd();
    }
}

void setActive(gui::Component* pPart, bool active)
{
    if (pPart == nullptr) {
        return;
    }
    pPart->setEnabled(active);
    pPart->setTouchEnabled(active);
    pPart->setColor(active ? JQVColor::kDefaultColor : JQVColor::getColor("gray"));
}

} // namespace jqv::favorite::popup
