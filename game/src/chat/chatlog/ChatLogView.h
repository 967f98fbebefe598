/*
 * Declares the row component of a chat log list, from its size on screen to the taps it passes
 * back. The static Measure works from a message alone, so a list can lay out its rows before one
 * exists, while setInfo binds a message to a row made by create. The three setup methods for
 * normal, stamp and dialog messages share the bound message in m_msg and the parts held by the
 * row. Character details come back separately through the two onResponse methods, and taps leave
 * through the two stored callbacks.
 */
#pragma once

#include "chat/Channel.h"
#include "gui/Component.h"

#include "engine/base/RefPtr.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace jqv::gui {
class Button;
class EventArgs;
class Image;
class Image9Slice;
class LabelTTF;
} // namespace jqv::gui

namespace jqv::chat {

class CandidateButton;
class ChatCharInfo;
class ChatCharInfoBox;
class MessageOne;

// One message as one row of a chat log list: a balloon by channel and sender, the text, the
// sender's face and name, the time, the answer buttons of a dialog, the picture of a stamp, and
// on the player's own direct messages the target's face and name. Rows are recycled: binding
// another message reuses every part made before.
class ChatLogView : public gui::Component {
public:
    // The kinds from 0 to 8 are also slot numbers in m_balloons, which has kBalloonCount = 9
    // slots, so kBalloon_OwnDirect = 8 is the last one. A new kind needs its own number below a
    // raised kBalloonCount. kBalloon_None is -1 and must be ruled out before it is used as an
    // index.
    enum BalloonType : int {
        kBalloon_None = -1,
        kBalloon_World = 0,
        kBalloon_Area = 1,
        kBalloon_Group = 2,
        kBalloon_Party = 3,
        kBalloon_Unused = 4,
        kBalloon_Own = 5,
        kBalloon_Direct = 6,
        kBalloon_System = 7,
        kBalloon_OwnDirect = 8,
        kBalloonCount = 9
    };
    enum TimeDisplay : int {
        kTime_Min1 = 0,
        kTime_Min10 = 1,
        kTime_Min30 = 2,
        kTime_Hour1 = 3,
        kTime_Clock = 4,
        kTime_DateClock = 5,
        kTime_None = 6
    };
    enum HorizontalAlignment : int { kAlign_Left = 0, kAlign_Right = 1 };

    using FaceCallback = std::function<void(const std::uint64_t&)>;
    using CandidateCallback = std::function<void(std::shared_ptr<MessageOne>, int)>;

    static constexpr float kMessageFontSize = 24.0f;
    static constexpr float kSmallFontSize = 16.0f;
    static constexpr float kSideWidth = 167.0f;
    static constexpr float kTargetWidth = 60.0f;
    static constexpr float kOwnDirectExtra = 12.0f;
    static constexpr float kStampWidth = 128.0f;
    static constexpr float kStampHeight = 132.0f;
    static constexpr float kTextPadding = 16.0f;
    // One line at kMessageFontSize 24 plus kTextPadding 16 gives the same 40, so a change to
    // either of them calls for a look at this value too.
    static constexpr float kMinimumHeight = 40.0f;
    static constexpr float kAnswerGap = 16.0f;
    // Five sixths: a part 72 units wide comes out at 60.
    static constexpr float kTargetFaceScale = 0.8333333f;
    static constexpr float kFadeInSeconds = 0.1f;
    static constexpr const char* kDirectMarkPath = "gui/Chat/chat_direct_parts06.png";

    // Static because the path depends on the kind alone. The caller gets a plain pointer and must
    // not free it.
    static const char* balloonImagePath(BalloonType type);

    // Autoreleased and shared; null when the view cannot be made.
    static std::shared_ptr<ChatLogView> create();
    // The size of a message's row, from the message alone.
    static engine::Size Measure(const std::shared_ptr<MessageOne>& pMessage, const engine::Size& available,
                                Channel channel);

    bool initialize();
    void setInfo(const std::shared_ptr<MessageOne>& pMessage, const engine::Size& size,
                 const std::shared_ptr<ChatCharInfoBox>& pInfoBox, Channel channel,
                 FaceCallback onTapFaceIcon, CandidateCallback onTapCandidate);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    BalloonType channelToBalloonType(Channel channel) const;
    // Being const, this can only work out a display kind. Storing one in m_timeDisplay has to
    // happen in a method that may change the row, such as setupTimeText.
    TimeDisplay calcTimeDisplay(std::uint64_t time) const;
    void setupTimeText(TimeDisplay display, std::uint64_t time, bool force);
    bool isCandidateButtonActive() const;
    gui::Image9Slice* activateBalloon(BalloonType type);
    void setupMessage(const engine::Size& size);
    void setupNormalMessage(const engine::Size& size);
    void setupStampMessage(const engine::Size& size);
    void setupDialogMessage(const engine::Size& size);
    void adjustLayout(HorizontalAlignment alignment, float width);

    // The argument tells which character was looked up, not which message asked. That matters
    // because the row may have been bound to another message between the request and the answer.
    void onResponseSenderInfo(const ChatCharInfo& info);
    void onResponseTargetInfo(const ChatCharInfo& info);
    void onTapFaceIcon(gui::Component* pComponent, gui::EventArgs* pArgs);
    void onTapCandidateButton(gui::Component* pComponent, gui::EventArgs* pArgs);

    const std::shared_ptr<MessageOne>& getMessage() const { return m_msg; }
    int getActiveBalloon() const { return m_activeBalloon; }
    gui::Image9Slice* getBalloon(BalloonType type) const;
    // This getter and the other part getters below lend plain pointers out of the RefPtr members.
    // They give null until the part has been made, and a caller that keeps one longer than the row
    // needs a reference of its own.
    gui::LabelTTF* getMessageLabel() const { return m_messageLabel.get(); }
    gui::LabelTTF* getNameLabel() const { return m_nameLabel.get(); }
    gui::LabelTTF* getTimeLabel() const { return m_timeLabel.get(); }
    gui::Button* getFaceIcon() const { return m_faceIcon.get(); }
    gui::Button* getTargetFaceIcon() const { return m_targetFaceIcon.get(); }
    gui::LabelTTF* getTargetNameLabel() const { return m_targetNameLabel.get(); }
    gui::Image* getDirectMark() const { return m_directMark.get(); }
    gui::Image* getStampImage() const { return m_stampImage.get(); }
    // Hands out the row's own vector, not a copy, so iterators into it do not survive a change in
    // the number of buttons.
    const std::vector<std::shared_ptr<CandidateButton>>& getCandidateButtons() const
    {
        return m_candidateButtons;
    }
    int getPendingInfoRequests() const { return m_pendingInfoRequests; }

private:
    ChatLogView() = default;
    // Private and virtual: outside code can neither put a row on the stack nor delete it directly,
    // and destruction goes through the base class.
    ~ChatLogView() override = default;

    std::uint64_t senderId() const;
    std::uint64_t targetId() const;
    bool isOwnSender() const;
    void makeTargetParts();
    void disableCandidateButtons(std::size_t from);
    void setNameColor(const engine::Color3B& color);
    HorizontalAlignment senderAlignment() const;
    void hookFaceIcon(gui::Button* pButton, std::uint64_t cuid);
    void hookCandidateButton(CandidateButton* pButton, std::uint32_t index);

    std::shared_ptr<MessageOne> m_msg;
    engine::Size m_size;
    Channel m_channel = Channel::Reserved6;
    // Kept as an int and starting at -1, which names no slot of m_balloons.
    int m_activeBalloon = kBalloon_None;
    TimeDisplay m_timeDisplay = kTime_None;
    std::array<engine::RefPtr<gui::Image9Slice>, kBalloonCount> m_balloons;
    engine::RefPtr<gui::LabelTTF> m_messageLabel;
    engine::RefPtr<gui::LabelTTF> m_nameLabel;
    engine::RefPtr<gui::LabelTTF> m_timeLabel;
    engine::RefPtr<gui::Button> m_faceIcon;
    // Held by shared_ptr, unlike the RefPtr parts around it. The hook flags at the end of the
    // class describe these buttons, so both vectors have to be kept in step.
    std::vector<std::shared_ptr<CandidateButton>> m_candidateButtons;
    engine::RefPtr<gui::Button> m_targetFaceIcon;
    engine::RefPtr<gui::LabelTTF> m_targetNameLabel;
    engine::RefPtr<gui::Image> m_directMark;
    engine::RefPtr<gui::Image> m_stampImage;
    int m_pendingInfoRequests = 0;
    FaceCallback m_onTapFaceIcon;
    CandidateCallback m_onTapCandidate;
    // The answer buttons that carry the tap handler, as a button holds one handler per owner.
    std::vector<bool> m_candidateHooked;
};

} // namespace jqv::chat
