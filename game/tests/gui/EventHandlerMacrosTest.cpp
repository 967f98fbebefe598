/*
 * Checks the macros that connect a screen's member functions to the events of its components.
 * SampleScreen adds and removes handlers through them and writes each call to m_calls, so a test
 * sends events to a component and reads the result from the screen. With a null component the
 * macros connect nothing and log the call as it stands in the source.
 */
#include "GuiFixture.h"

#include "base/object/CCCapsule.h"
#include "gui/EventHandlerMacros.h"
#include "gui/Window.h"

#include <gmock/gmock.h>

namespace {

using jqv::gui::Component;
using jqv::gui::EventArgs;

// A screen that hooks its handlers up the way screens do.
class SampleScreen : public jqv::gui::Window {
public:
    static SampleScreen* create() { return engine::finishCreate(new SampleScreen(), true); }

    void hookUp(Component* pButton, Component* pList)
    {
        // One call hooks the same handler to two events by joining their bits. The macros log
        // their arguments as text, so renaming pButton or pList here also changes the lines
        // expected in the null test.
        JQV_GUI_ADD_EVENT_HANDLERS(SampleScreen::onPress, pButton,
                                   jqv::gui::kEvent_TouchDown | jqv::gui::kEvent_TouchUpInside);
        JQV_GUI_ADD_EVENT_ARGS_HANDLERS(SampleScreen::onPick, pList, jqv::gui::kEvent_ValueChanged,
                                        jqv::cc_make_capsule(7));
    }
    void unhook(Component* pButton)
    {
        // Takes away one of the two events; the handler stays hooked to touch down.
        JQV_GUI_REMOVE_EVENT_HANDLERS(SampleScreen::onPress, pButton, jqv::gui::kEvent_TouchUpInside);
    }

    void onPress(Component*, EventArgs* pArgs)
    {
        m_calls.push_back("press " + std::to_string(pArgs->eventType));
    }
    void onPick(Component*, EventArgs* pArgs)
    {
        // The cast relies on onPick being hooked only with a capsule of int, which arrives in
        // pData.
        m_calls.push_back("pick " +
                          std::to_string(dynamic_cast<jqv::CCCapsule<int>*>(pArgs->pData)->getValue()));
    }

    std::vector<std::string> m_calls;

protected:
    SampleScreen() { init(); }
};

class EventHandlerMacrosTest : public GuiFixture {
protected:
    engine::RefPtr<SampleScreen> m_pScreen{SampleScreen::create()};
};

TEST_F(EventHandlerMacrosTest, HookTheScreensHandlersToItsComponents)
{
    const engine::RefPtr<Component> pButton(Component::create());
    const engine::RefPtr<Component> pList(Component::create());

    m_pScreen->hookUp(pButton.get(), pList.get());
    pButton->notifyEventHandlers(jqv::gui::kEvent_All, nullptr);
    pList->notifyEventHandlers(jqv::gui::kEvent_ValueChanged, nullptr);
    m_pScreen->unhook(pButton.get());
    pButton->notifyEventHandlers(jqv::gui::kEvent_All, nullptr);

    // kEvent_All reaches the handler once for each hooked event: 1 is touch down and 32 is touch
    // up inside. After unhook() the same call gives only "press 1".
    EXPECT_THAT(m_pScreen->m_calls, ::testing::ElementsAre("press 1", "press 32", "pick 7", "press 1"));
}

TEST_F(EventHandlerMacrosTest, ANullComponentIsLoggedWithTheCallAsWritten)
{
    m_pScreen->hookUp(nullptr, nullptr);
    m_pScreen->unhook(nullptr);

    // A pattern is used here because the file's path and line number come before the macro's name.
    // The two checks below start at the colon after them, so plain text is enough.
    EXPECT_THAT(
        log().lines(),
        ::testing::Contains(::testing::ContainsRegex(
            "\\[Gui\\]\\[Debug\\] .*EventHandlerMacrosTest\\.cpp\\([0-9]+\\):JQV_GUI_ADD_EVENT_HANDLERS\\("
            "SampleScreen::onPress, pButton, jqv::gui::kEvent_TouchDown \\| "
            "jqv::gui::kEvent_TouchUpInside\\) : "
            "target is NULL, could not be added")));
    EXPECT_TRUE(
        log().contains(":JQV_GUI_ADD_EVENT_ARGS_HANDLERS(SampleScreen::onPick, pList, "
                       "jqv::gui::kEvent_ValueChanged, jqv::cc_make_capsule(7)) : target is NULL, could not "
                       "be added"));
    EXPECT_TRUE(log().contains(":JQV_GUI_REMOVE_EVENT_HANDLERS(SampleScreen::onPress, pButton, "
                               "jqv::gui::kEvent_TouchUpInside) : target is NULL, could not be removed"));
}

} // namespace
