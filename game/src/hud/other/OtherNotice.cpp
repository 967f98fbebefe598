/*
 * Wraps the localised texts, the notify window and the front HUD in single calls, so that callers
 * need not repeat the lookups and parameters.
 */
#include "hud/other/OtherNotice.h"

#include "hud/DefaultFrontHUD.h"
#include "system/localize/LocalizeText.h"

#include <utility>

namespace jqv::other {

std::string localizedText(const std::string& table, const std::string& key)
{
    return LocalizeText::get(table, key).string_value();
}

NotifyWindow::Handle popUpNotice(const std::string& text, NotifyWindow::NotifyWindowButtonType buttonType,
                                 NotifyWindow::Callback callback)
{
    NotifyWindow::Parameter parameter;
    parameter.windowType = NotifyWindow::kNotifyWindowType_Normal;
    parameter.buttonType = buttonType;
    return NotifyWindow::PopUpMessage(text, parameter, std::move(callback));
}

engine::Rect targetRect()
{
    // The HUD is asked whether it exists before its instance is fetched, so a missing HUD yields
    // an empty rectangle.
    return DefaultFrontHUD::isInitialize() ? DefaultFrontHUD::getInstance()->getTargetRect() : engine::Rect();
}

} // namespace jqv::other
