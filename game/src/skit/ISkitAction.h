#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace engine {
class Node;
}

namespace jqv {

class SkitEventPlayer;

// One command line of a skit. The player runs `execute` once per frame until it reports done.
class ISkitAction {
public:
    ISkitAction() = default;
    ISkitAction(const ISkitAction&) = delete;
    ISkitAction& operator=(const ISkitAction&) = delete;

    // Reads the arguments; false refuses the line.
    virtual bool initialize(SkitEventPlayer* pPlayer, const std::string& arguments) = 0;
    // True when the action is done and the player moves on.
    virtual bool execute(SkitEventPlayer* pPlayer) = 0;
    // Back to the state before the first `execute`, for the repeat button.
    virtual void reset();
    virtual ~ISkitAction() = default;

    // False while timed work the action started has not ended.
    bool isEnded() const { return m_ended; }
    void commandEnd() { m_ended = true; }

    // Stream extraction of an int from [begin, end): leading blanks skipped, digits then letters read
    // as the digits, no number as 0; an empty range leaves `out` as it was.
    static void parseToInt(int& out, const std::string& text, std::size_t begin, std::size_t end);
    // Finishes the node's running interval actions tagged 0 or 1 in one step; the others only pause
    // and resume.
    static void skipAction(engine::Node* pNode);

    // The argument at `position`, up to the next tab; false when there is no tab. `position` moves
    // behind the tab.
    static bool readArgument(const std::string& text, std::size_t& position, std::string& out);
    static bool readInt(const std::string& text, std::size_t& position, int& out);
    // True exactly when the text, in lower case, is "true".
    static bool readBool(const std::string& text);

protected:
    void setEnded(bool ended) { m_ended = ended; }
    static bool isPlayerReady(const SkitEventPlayer* pPlayer);

    // Constructs the action and keeps it when `initialize` accepts the arguments.
    template <class Action>
    static std::unique_ptr<ISkitAction> createInitialized(SkitEventPlayer* pPlayer,
                                                          const std::string& arguments)
    {
        auto pAction = std::make_unique<Action>();
        if (!pAction->initialize(pPlayer, arguments)) {
            return nullptr;
        }
        return pAction;
    }

private:
    bool m_ended = true;
};

} // namespace jqv
