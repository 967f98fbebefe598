#pragma once

#include "hud/NotifyWindow.h"

#include "engine/math/Rect.h"

#include <string>

// The notices, texts and the window rectangle the other page's windows share.
namespace jqv::other {

// The text of the key in the localised table; empty when either is missing.
std::string localizedText(const std::string& table, const std::string& key);

// A pop-up in the HUD's notify layer with the button set and no sound.
NotifyWindow::Handle popUpNotice(const std::string& text, NotifyWindow::NotifyWindowButtonType buttonType,
                                 NotifyWindow::Callback callback);

// The front HUD's target rectangle, where the menu windows open; empty without a front HUD.
engine::Rect targetRect();

} // namespace jqv::other
