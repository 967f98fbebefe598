#include "engine/render/CommandRunner.h"

#include "engine/render/GroupCommand.h"
#include "engine/render/QuadCommand.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

void CommandRunner::run(gfx::Device& device, std::vector<RenderCommand*>& commands, Renderer* pStatistics)
{
    sortByGlobalZ(commands);
    std::size_t i = 0;
    while (i < commands.size()) {
        RenderCommand* command = commands[i];
        if (auto* group = dynamic_cast<GroupCommand*>(command)) {
            run(device, group->getCommands(), pStatistics);
            ++i;
            continue;
        }
        const auto* quads = dynamic_cast<const QuadCommand*>(command);
        if (!quads) {
            command->execute(device);
            ++i;
            continue;
        }
        m_batcher.add(*quads);
        for (++i; i < commands.size(); ++i) {
            const auto* next = dynamic_cast<const QuadCommand*>(commands[i]);
            if (!next || !quads->canBatchWith(*next)) {
                break;
            }
            m_batcher.add(*next);
        }
        const std::size_t quadCount = m_batcher.getQuadCount();
        const std::size_t draws = m_batcher.draw(device);
        if (pStatistics) {
            pStatistics->addDrawnBatches(draws);
            pStatistics->addDrawnVertices(quadCount * 6);
        }
    }
}

void CommandRunner::sortByGlobalZ(std::vector<RenderCommand*>& commands)
{
    const auto byGlobalZ = [](const RenderCommand* a, const RenderCommand* b) {
        return a->getGlobalZOrder() < b->getGlobalZOrder();
    };
    if (std::is_sorted(commands.begin(), commands.end(), byGlobalZ)) {
        return;
    }
    // A bottom-up merge sort: stable like std::stable_sort, without its temporary buffer each time.
    const std::size_t count = commands.size();
    m_scratch.resize(count);
    RenderCommand** from = commands.data();
    RenderCommand** to = m_scratch.data();
    for (std::size_t width = 1; width < count; width *= 2) {
        for (std::size_t low = 0; low < count; low += 2 * width) {
            const std::size_t middle = std::min(low + width, count);
            const std::size_t high = std::min(low + 2 * width, count);
            std::merge(from + low, from + middle, from + middle, from + high, to + low, byGlobalZ);
        }
        std::swap(from, to);
    }
    if (from != commands.data()) {
        std::copy(from, from + count, commands.data());
    }
}

} // namespace engine
