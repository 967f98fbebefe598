/*
 * Fills a test package with plain generated pictures for the chat window, its tabs, its direct and
 * group panels, the badge and the face icon. The package type and the picture maker are template
 * parameters, so a caller needs just a chainable file(path, picture) and a function that makes a
 * picture from width, height and colour.
 */
#pragma once

#include "chat_window/ChannelTab.h"
#include "chat_window/ChatWindow.h"
#include "gui/FaceIcon.h"
#include "gui/NotifyUpdateIcon.h"

#include "engine/math/Color4B.h"

#include <string>

// The field chat window's pictures: the tab icon of type t and state s is (20 + t) x (20 + s) points,
// the rest grey. `png(width, height, colour)` makes one picture file.
template <class Package, class MakePng> void addChatWindowPictures(Package& package, MakePng png)
{
    using Tab = jqv::chat::ChannelTab;
    // The size tells the icons apart: type 6 in the active state is 26 x 20 points, which a test
    // reads back to see that the right file was loaded. The highlighted state needs no picture of
    // its own, as it uses the "_on" file of the active state.
    for (int type : {1, 2, 4, 6, 7, 8}) {
        for (int state : {Tab::kState_Active, Tab::kState_Normal}) {
            package.file(Tab::getTextFilePath(type, state),
                         png(20 + type, 20 + state, engine::Color4B(255, 255, 255, 255)));
        }
    }
    const engine::Color4B grey(160, 160, 160, 255);
    package.file(Tab::kActiveBasePath, png(30, 30, grey))
        .file(Tab::kNormalBasePath, png(30, 30, grey))
        .file(jqv::chat::ChatWindow::kBaseImagePath, png(720, 40, grey))
        .file(jqv::chat::ChatWindow::kResizeButtonPath, png(60, 40, grey))
        .file(jqv::chat::ChatWindow::kArrowPath, png(20, 10, grey))
        .file(jqv::chat::ChatWindow::kArrowRememberedPath, png(20, 12, grey))
        .file(jqv::gui::NotifyUpdateIcon::kBadgePath, png(24, 24, engine::Color4B(255, 60, 60, 255)))
        .file("gui/Chat/chat_direct_base02.png", png(612, 80, grey))
        .file("gui/Chat/chat_direct_button04.png", png(60, 60, grey))
        .file("gui/common_base/chat_direct_parts03.png", png(40, 40, grey))
        .file("gui/Chat/chat_direct_parts04.png", png(20, 20, grey))
        .file("gui/Chat/chat_group_button01.png", png(60, 60, grey))
        .file("gui/Chat/chat_group_button02.png", png(60, 60, grey))
        .file("gui/common_base/chat_group_parts01.png", png(40, 40, grey))
        .file("gui/Chat/chat_group_parts03.png", png(20, 20, grey))
        .file(jqv::gui::FaceIcon::kBackgroundPath, png(48, 48, grey))
        .file(jqv::gui::FaceIcon::kFramePath, png(48, 48, grey));
}
