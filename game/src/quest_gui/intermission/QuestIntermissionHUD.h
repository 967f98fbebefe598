#pragma once

#include "gui/Component.h"
#include "hud/GestureEventLayer.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Vec2.h"

#include <memory>
#include <string>

namespace jqv {

class Resource;

namespace gui {
class Group;
}

// The countdown of the quest's intermission: the seconds left in big digits, the begin and end
// telops, a tap that takes a second off, and, at zero, the move to the next quest state.
class QuestIntermissionHUD : public gui::Component {
public:
    static constexpr const char* kLayoutFile = "gui/quest/intermission/guiQuestIntermission.lua";
    static constexpr const char* kCountGroupName = "groupCount";
    static constexpr const char* kDigitPicture = "gui/quest/intermission/number/count_%d.png";
    static constexpr int kDigitCount = 10;

    static QuestIntermissionHUD* create();
    // The picture of one decimal digit.
    static std::string digitPath(int digit);

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // True while the quest is in its intermission (also while waiting); false when there is nothing
    // to count.
    bool setupTimer();
    void onTapCountSkip(GestureEventLayer::EventAreaType area);

    unsigned getShownCount() const { return m_shownCount; }
    bool isNumbersReady() const { return m_numbersReady; }
    bool isCounting() const { return m_counting; }
    bool isTelopShown() const { return m_telopShown; }
    gui::Group* getCountGroup() const { return m_pGroupCount.get(); }

protected:
    QuestIntermissionHUD() = default;
    ~QuestIntermissionHUD() override = default;

private:
    bool initComponent();
    void setupCount(unsigned count);
    void onCountFadeOut();
    void onCountEndActionClear();
    void onLoadCompleteNumber(const std::shared_ptr<Resource>& pResource);
    void addBeginTelop();

    bool m_telopShown = false;
    unsigned m_shownCount = 0;
    bool m_numbersReady = false;
    bool m_counting = false;
    engine::Vec2 m_basePosition;
    engine::RefPtr<gui::Component> m_pRoot;
    engine::RefPtr<gui::Group> m_pGroupCount;
};

} // namespace jqv
