#pragma once

#include "gui/Component.h"
#include "item/FusionItemOne.h"

#include "engine/base/RefPtr.h"

#include <functional>

namespace jqv {

class FusionGrowOptionFrameOne;

namespace gui {
class Group;
class Image;
} // namespace gui

// The options of an item before (when it had any) and after a change, with an arrow between them;
// the sides play one after the other and the frame reports its end once.
class FusionGrowOptionFrame : public gui::Component {
public:
    static constexpr const char* kLayoutFile = "gui/fusion/grow/guiFusionGrowOptionFrame.lua";

    struct CreateParam {
        FusionItemOne afterItem;
        FusionItemOne beforeItem;
        std::function<void()> endCallback;
    };

    // Null when the layout, one of its parts or a side is missing.
    static FusionGrowOptionFrame* create(const CreateParam& param);

    virtual void actionStart();
    void actionSkip();
    bool isFinished() const { return m_finished; }
    FusionGrowOptionFrameOne* getBeforeSide() const { return m_pBefore.get(); }
    FusionGrowOptionFrameOne* getAfterSide() const { return m_pAfter.get(); }
    gui::Image* getArrow() const { return m_pArrow; }

protected:
    FusionGrowOptionFrame() = default;
    ~FusionGrowOptionFrame() override;

private:
    using gui::Component::init;
    bool init(const CreateParam& param);
    bool setup(const CreateParam& param);
    engine::RefPtr<FusionGrowOptionFrameOne> makeSide(const FusionItemOne& item, gui::Group& base,
                                                      void (FusionGrowOptionFrame::*pEnd)());
    void actionBeforeEnd();
    void actionArrowEnd();
    void actionAfterEnd();
    void actionEnd();

    engine::RefPtr<gui::Component> m_pRoot;
    gui::Group* m_pGroupOption = nullptr;
    gui::Group* m_pBeforeBase = nullptr;
    gui::Group* m_pAfterBase = nullptr;
    gui::Image* m_pArrow = nullptr;
    engine::RefPtr<FusionGrowOptionFrameOne> m_pBefore;
    engine::RefPtr<FusionGrowOptionFrameOne> m_pAfter;
    bool m_started = false;
    bool m_finished = false;
    bool m_skipped = false;
    std::function<void()> m_endCallback;
};

} // namespace jqv
