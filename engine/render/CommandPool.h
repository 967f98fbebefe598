#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

// Commands of one kind that the renderer hands out frame after frame: a command taken in a frame
// is given back once that frame has rendered and is refilled in a later one, so a frame no larger
// than an earlier one allocates nothing. Each command keeps its address while it is taken.
template <class Command> class CommandPool {
public:
    Command& take()
    {
        if (m_taken == m_commands.size()) {
            m_commands.push_back(std::make_unique<Command>());
        }
        return *m_commands[m_taken++];
    }

    // Marks the commands taken so far as the frame about to render; later ones are for the next.
    void beginRender() { m_rendering = m_taken; }
    // Gives back the rendered frame's commands; those taken while it rendered stay taken.
    void endRender()
    {
        const auto first = m_commands.begin();
        std::rotate(first, first + static_cast<std::ptrdiff_t>(m_rendering),
                    first + static_cast<std::ptrdiff_t>(m_taken));
        m_taken -= m_rendering;
        m_rendering = 0;
    }
    void clear()
    {
        m_taken = 0;
        m_rendering = 0;
    }

    std::size_t getTakenCount() const { return m_taken; }

private:
    std::vector<std::unique_ptr<Command>> m_commands;
    std::size_t m_taken = 0;
    std::size_t m_rendering = 0;
};

} // namespace engine
