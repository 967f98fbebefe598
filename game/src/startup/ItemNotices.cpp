#include "startup/ItemNotices.h"

#include "hud/NotifyWindow.h"

namespace jqv {

void ItemNotices::popUpMessage(const std::string& text)
{
    NotifyWindow::PopUpMessage(text, NotifyWindow::Parameter(), nullptr);
}

} // namespace jqv
