#pragma once

#include "gui/TextInputDelegate.h"
#include "gui/Window.h"

namespace jqv {

// The chat input box the back HUD lays over its footer's text input, which it hears as the
// input's delegate. The chat's own box derives from it; on its own it is an empty window that
// lets every edit pass.
class ChatInputBoxPart : public gui::Window, public gui::TextInputDelegate {
public:
    static ChatInputBoxPart* create()
    {
        auto* pBox = new ChatInputBoxPart();
        return engine::finishCreate(pBox, pBox->init());
    }

protected:
    ChatInputBoxPart() = default;
};

} // namespace jqv
