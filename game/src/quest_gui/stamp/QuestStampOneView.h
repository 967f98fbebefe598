/*
 * Holds the state of one stamp cell and pointers to its layout parts. create() reaches setup()
 * through init() with isUpdate false, and update() reaches it with true; that flag decides whether
 * the newest stamp may wait for onStamp(). The stored numbers also serve onStamp() and the tap
 * handler.
 */
#pragma once

#include "gui/Component.h"

#include "engine/base/RefPtr.h"

#include <cstdint>

namespace jqv {

class QuestRewardIcon;

namespace gui {
class BMFontLabelNumber;
class Button;
class EventArgs;
class Group;
class Image;
} // namespace gui

// One stamp of the card: its number, the icon of its first reward, the special frame, and the stamp
// picture once that clear is made. A tap opens the stamp's reward detail.
class QuestStampOneView : public gui::Component {
public:
    static constexpr const char* kLayoutFile = "gui/quest/stamp/QuestStampOne.lua";

    struct CreateParam {
        // Stamp numbers start at 1, and a stamp counts as earned once clearCount reaches its
        // number.
        std::int32_t number = 0;
        std::int32_t clearCount = 0;
        std::int32_t questID = 0;
    };

    static QuestStampOneView* create(const CreateParam& param);

    using gui::Component::init;
    bool init(const CreateParam& param);
    void onEnter() override;
    void onExit() override;

    using gui::Component::update;
    // Refills the cell for another stamp without rebuilding the layout, and never holds back an
    // earned picture.
    void update(const CreateParam& param) { setup(param, true); }
    void onStamp();
    void onTapStamp(gui::Component* pSender, gui::EventArgs* pArgs);

    std::int32_t getNumber() const { return m_number; }
    QuestRewardIcon* getRewardIcon() const { return m_pRewardIcon.get(); }
    gui::Button* getButtonStamp() const { return m_pBtnStamp; }
    gui::Image* getImageSpFrame() const { return m_pImageSpFrame; }
    gui::BMFontLabelNumber* getNumberLabel() const { return m_pBmfontNumber; }
    gui::Image* getImageStamp() const { return m_pImageStamp; }

protected:
    QuestStampOneView() = default;
    ~QuestStampOneView() override = default;

private:
    void setup(const CreateParam& param, bool isUpdate);

    std::int32_t m_number = 0;
    std::int32_t m_clearCount = 0;
    std::int32_t m_questID = 0;
    // Null until the cell is first given a stamp with a reward; then kept for reuse.
    engine::RefPtr<QuestRewardIcon> m_pRewardIcon;
    // Owning reference to the layout; the raw pointers below point to components inside it.
    engine::RefPtr<gui::Component> m_pRoot;
    gui::Button* m_pBtnStamp = nullptr;
    gui::Image* m_pImageSpFrame = nullptr;
    gui::Group* m_pGroupRewardIconBase = nullptr;
    gui::BMFontLabelNumber* m_pBmfontNumber = nullptr;
    gui::Image* m_pImageStamp = nullptr;
};

} // namespace jqv
