/*
 * Checks the object that ties a target and a handler to an event bit. A recorder serves as the
 * target and notes each call as the sender's name and the bit, so the tests can compare plain
 * strings.
 */
#include "GuiFixture.h"

#include "base/object/CCCapsule.h"
#include "gui/EventArgs.h"
#include "gui/Invocation.h"

#include <gmock/gmock.h>

namespace {

using jqv::gui::EventArgs;
using jqv::gui::Invocation;

class InvocationTest : public GuiFixture {};

TEST_F(InvocationTest, ADefaultInvocationListensToNoBitAndCallsNothing)
{
    const Invocation invocation;
    EventArgs* pArgs = EventArgs::create(3, nullptr);

    // With no target there is nothing to call, and the arguments keep the event type 3 they came
    // with.
    invocation.invoke(nullptr, pArgs);

    EXPECT_EQ(invocation.getEvent(), -1);
    EXPECT_EQ(invocation.getTarget(), nullptr);
    EXPECT_EQ(pArgs->eventType, 3);
}

TEST_F(InvocationTest, ACallCarriesTheBitAndTheDataIntoTheArguments)
{
    const engine::RefPtr<HandlerRecorder> pRecorder(HandlerRecorder::create());
    auto* pData = jqv::cc_make_capsule(std::string("item"));
    const Invocation invocation(pRecorder.get(), recorded(), jqv::gui::kEvent_TabSwitched, pData);
    const engine::RefPtr<jqv::gui::Component> pComponent(jqv::gui::Component::create());
    pComponent->setName("tab");
    EventArgs* pArgs = EventArgs::create();

    invocation.invoke(pComponent.get(), pArgs);
    // Null arguments do not stop the call: the recorder gets a second entry with the same name and
    // bit.
    invocation.invoke(pComponent.get(), nullptr);

    EXPECT_THAT(pRecorder->takeCalls(), ::testing::ElementsAre("tab:1024", "tab:1024"));
    // The invocation's own data is put into the caller's arguments, replacing the null they held.
    EXPECT_EQ(pArgs->pData, pData);
    EXPECT_EQ(invocation.getData().get(), pData);
}

} // namespace
