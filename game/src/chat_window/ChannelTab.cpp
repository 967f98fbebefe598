/*
 * Builds a tab from three stretched faces, each with a centred icon picked by channel type and
 * state, and hands them to gui::Tab. The icons are also kept by state, so that a later change of
 * type swaps their sprites without rebuilding the faces. The unread mark is made on request only,
 * and showing or hiding it keeps m_notifyShown in step.
 */
#include "chat_window/ChannelTab.h"

#include "gui/Anchor.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/NotifyUpdateIcon.h"
#include "gui/Rect.h"
#include "sprite/Sprite.h"

#include "engine/input/Touch.h"

#include <cstdio>

namespace jqv::chat {

namespace {

constexpr float kNormalFaceTop = -2.0f;
constexpr float kNotifyTop = 24.0f;
constexpr float kNotifyRight = 14.0f;

const char* suffixOf(int state)
{
    // The highlighted face shares the "on" picture with the active one.
    return state == ChannelTab::kState_Normal ? "off" : "on";
}

} // namespace

ChannelTab* ChannelTab::create(Type type, float width, int index, bool hasNotifyIcon)
{
    auto* pTab = new ChannelTab();
    return engine::finishCreate(pTab, pTab->init(type, width, index, hasNotifyIcon));
}

std::string ChannelTab::getTextFilePath(int type, int state)
{
    char path[64];
    // The enum's number becomes part of the file name: type 7 in the normal state gives
    // "gui/Chat/chat_tab07_off.png". Renumbering a type therefore asks for other picture files.
    std::snprintf(path, sizeof(path), "gui/Chat/chat_tab%02d_%s.png", type, suffixOf(state));
    return path;
}

bool ChannelTab::init(Type type, float width, int index, bool hasNotifyIcon)
{
    // Set before the faces are made, because makeFace reads m_type for the icon path; otherwise
    // each tab would get the icons of the default type.
    m_type = type;
    m_index = index;
    gui::Component* pActive = makeFace(kActiveBasePath, width, kActiveHeight, kState_Active);
    gui::Component* pHighlighted = makeFace(kActiveBasePath, width, kActiveHeight, kState_Highlighted);
    gui::Component* pNormal = makeFace(kNormalBasePath, width, kNormalHeight, kState_Normal);
    if (!pActive || !pHighlighted || !pNormal) {
        return false;
    }
    gui::Rect normalMargins;
    normalMargins.top = kNormalFaceTop;
    pNormal->setAnchorRect(normalMargins);
    if (!gui::Tab::initWithComponents(pNormal, pHighlighted, pActive)) {
        return false;
    }
    // At 60 the tab is taller than its faces of 48 and 38, and isTouchInside tests this size, so
    // the touch area reaches past the picture.
    setContentSize(engine::Size(width, kTabHeight));
    if (hasNotifyIcon) {
        m_notifyIcon = gui::NotifyUpdateIcon::create();
        // A mark that cannot be made does not fail the tab; notifyUpdate and notified then do
        // nothing.
        if (m_notifyIcon) {
            m_notifyIcon->setScale(kNotifyScale);
            m_notifyIcon->setAnchor(static_cast<int>(gui::Anchor::kRight) |
                                    static_cast<int>(gui::Anchor::kTop));
            gui::Rect margins;
            margins.top = kNotifyTop;
            margins.right = kNotifyRight;
            m_notifyIcon->setAnchorRect(margins);
            addChildComponent(m_notifyIcon.get());
            m_notifyIcon->applyToTransformFromAnchor();
        }
    }
    return true;
}

gui::Component* ChannelTab::makeFace(const char* basePath, float width, float height, State state)
{
    gui::Image9Slice* pFace = gui::Image9Slice::create(basePath);
    gui::Image* pIcon = gui::Image::create(getTextFilePath(m_type, state));
    if (!pFace || !pIcon) {
        return nullptr;
    }
    pFace->setContentSize(engine::Size(width, height));
    pIcon->setAnchor(static_cast<int>(gui::Anchor::kCenter));
    pFace->addChildComponent(pIcon);
    pIcon->applyToTransformFromAnchor();
    // Remembers the icon for its state, which is how getIcon and change find it again inside the
    // face.
    switch (state) {
    case kState_Active:
        m_activeIcon = pIcon;
        break;
    case kState_Normal:
        m_normalIcon = pIcon;
        break;
    case kState_Highlighted:
        m_highlightedIcon = pIcon;
        break;
    }
    return pFace;
}

bool ChannelTab::isTouchInside(engine::Touch* pTouch) const
{
    if (!pTouch) {
        return false;
    }
    // In the tab's own space the test is unaffected by where the tab stands or how its parents are
    // scaled. The edges count as inside, so a point on the border of two touching tabs lies in
    // both.
    const engine::Vec2 point = convertToNodeSpace(pTouch->getLocation());
    const engine::Size size = getContentSize();
    return point.x >= 0.0f && point.y >= 0.0f && point.x <= size.width && point.y <= size.height;
}

void ChannelTab::notifyUpdate()
{
    if (m_notifyIcon) {
        m_notifyIcon->show();
        m_notifyShown = true;
    }
}

void ChannelTab::notified()
{
    if (m_notifyIcon) {
        m_notifyIcon->hide(0.0f);
        m_notifyShown = false;
    }
}

void ChannelTab::change(Type type)
{
    // Only the type and pictures change; the index and the unread mark stay as they are.
    m_type = type;
    for (State state : {kState_Active, kState_Normal, kState_Highlighted}) {
        if (gui::Image* pIcon = getIcon(state)) {
            pIcon->setSprite(Sprite::create(getTextFilePath(type, state)));
            // The anchor is applied again so that a picture of another size is centred too.
            pIcon->applyToTransformFromAnchor();
        }
    }
}

gui::Image* ChannelTab::getIcon(State state) const
{
    switch (state) {
    case kState_Active:
        return m_activeIcon.get();
    case kState_Normal:
        return m_normalIcon.get();
    case kState_Highlighted:
        return m_highlightedIcon.get();
    }
    return nullptr;
}

} // namespace jqv::chat
