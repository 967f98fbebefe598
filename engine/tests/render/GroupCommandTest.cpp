/*
 * Queues labelled custom commands inside and outside groups, renders them on a recording device
 * and compares the order in which the labels ran. Pushing a group makes it the target of later
 * commands until it is popped.
 */
#include "engine/render/GroupCommand.h"
#include "engine/gfx/RecordingDevice.h"
#include "engine/render/CustomCommand.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

TEST(GroupCommandTest, AnOpenGroupTakesTheCommandsAndRunsThemByItsOwnOrderAtItsPlace)
{
    engine::Renderer renderer;
    engine::gfx::RecordingDevice device;
    std::vector<std::string> ran;
    const auto queue = [&renderer, &ran](float globalZOrder, const std::string& label) {
        renderer.addCommand(std::make_unique<engine::CustomCommand>(
            globalZOrder, [&ran, label](engine::gfx::Device&) { ran.push_back(label); }));
    };

    queue(0, "a");
    renderer.pushGroup(std::make_unique<engine::GroupCommand>(1.0f));
    queue(5, "g5");
    queue(-5, "g-5");
    renderer.pushGroup(std::make_unique<engine::GroupCommand>(0.0f));
    queue(9, "n9");
    renderer.popGroup();
    queue(0, "g0");
    renderer.popGroup();
    // One pop more than there were pushes: it has no effect, and c and b still land in the main
    // queue.
    renderer.popGroup();
    queue(2, "c");
    queue(-1, "b");
    // Only a, the outer group, c and b count; commands within a group do not.
    EXPECT_EQ(renderer.getCommandCount(), 4u);

    renderer.render(device);
    // The outer group runs at z 1, between a and c, and sorts its own content: g-5, the nested
    // group at 0 with n9, g0, g5. The 9 of n9 matters only inside the nested group.
    EXPECT_EQ(ran, (std::vector<std::string>{"b", "a", "g-5", "n9", "g0", "g5", "c"}));
}

TEST(GroupCommandTest, RenderingClosesAGroupLeftOpen)
{
    engine::Renderer renderer;
    engine::gfx::RecordingDevice device;
    renderer.pushGroup(std::make_unique<engine::GroupCommand>(0.0f));
    renderer.render(device);
    // The null callback is never run, since no render follows.
    renderer.addCommand(std::make_unique<engine::CustomCommand>(0.0f, nullptr));
    EXPECT_EQ(renderer.getCommandCount(), 1u);
}

} // namespace
