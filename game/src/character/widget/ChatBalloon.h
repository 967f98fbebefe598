#pragma once

#include "character/widget/WidgetBase.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"

#include "engine/base/RefPtr.h"

#include <string>

namespace jqv {

// A speech balloon: a nine-slice frame stretched around its content (by default a label), with a
// tail under it. Frame, tail and content sit in a container that pops up when shown and, with
// auto-hide on, shrinks away after ten seconds.
class ChatBalloon : public WidgetBase {
public:
    // 0 field chat, 1 a profile comment.
    using BalloonType = int;
    static constexpr BalloonType kBalloonType_FieldChat = 0;
    static constexpr BalloonType kBalloonType_Comment = 1;
    static constexpr float kShownSeconds = 10.0f;

    // A null inner component gives a label.
    static ChatBalloon* create(BalloonType type, gui::Component* pInner);

    WidgetType getType() const override { return kWidgetType_ChatBalloon; }

    // Shown when the content is a label.
    void setText(const std::string& text);
    // Empty when the content is not a label.
    std::string getText() const;
    void setInnerComponent(gui::Component* pInner);
    gui::Component* getInnerComponent() const { return m_pInner.get(); }
    void setBalloonType(BalloonType type);
    BalloonType getBalloonType() const { return m_balloonType; }
    void setAutoHide(bool autoHide) { m_autoHide = autoHide; }
    bool isAutoHide() const { return m_autoHide; }
    void show();
    void hide();
    // Fits the frame and the tail to the content again.
    void updateAlign();

    gui::Component* getContainer() const { return m_pContainer.get(); }
    gui::Component* getContentHolder() const { return m_pContentHolder.get(); }
    gui::Image9Slice* getFrame() const { return m_pFrame.get(); }
    gui::Image* getTail() const { return m_pTail.get(); }

protected:
    ChatBalloon() = default;
    ~ChatBalloon() override = default;

private:
    using gui::Component::init;
    bool init(BalloonType type, gui::Component* pInner);
    void loadBalloonImages();
    void setupInnerComponent(gui::Component* pInner);
    void setupAlign();

    BalloonType m_balloonType = kBalloonType_FieldChat;
    bool m_autoHide = true;
    float m_tailOverlap = 0.0f;
    engine::RefPtr<gui::Component> m_pInner;
    engine::RefPtr<gui::Image9Slice> m_pFrame;
    engine::RefPtr<gui::Image> m_pTail;
    // Carries frame, tail and content; the node the show and hide actions run on.
    engine::RefPtr<gui::Component> m_pContainer;
    engine::RefPtr<gui::Component> m_pContentHolder;
};

} // namespace jqv
