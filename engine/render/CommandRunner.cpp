#include "engine/render/CommandRunner.h"

#include "engine/render/GroupCommand.h"
#include "engine/render/QuadCommand.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

void CommandRunner::run(std::vector<std::unique_ptr<RenderCommand>>& commands)
{
    std::stable_sort(commands.begin(), commands.end(), [](const auto& a, const auto& b) {
        return a->getGlobalZOrder() < b->getGlobalZOrder();
    });
    std::size_t i = 0;
    while (i < commands.size()) {
        RenderCommand* command = commands[i].get();
        if (auto* group = dynamic_cast<GroupCommand*>(command)) {
            run(group->getCommands());
            ++i;
            continue;
        }
        const auto* quads = dynamic_cast<const QuadCommand*>(command);
        if (!quads) {
            command->execute(m_device);
            ++i;
            continue;
        }
        std::vector<const QuadCommand*> batch{quads};
        std::size_t quadCount = quads->getQuadCount();
        for (++i; i < commands.size(); ++i) {
            const auto* next = dynamic_cast<const QuadCommand*>(commands[i].get());
            if (!next || !quads->canBatchWith(*next)) {
                break;
            }
            batch.push_back(next);
            quadCount += next->getQuadCount();
        }
        const std::size_t draws = QuadCommand::draw(m_device, batch);
        if (m_pStatistics) {
            m_pStatistics->addDrawnBatches(draws);
            m_pStatistics->addDrawnVertices(quadCount * 6);
        }
    }
}

} // namespace engine
