#pragma once

#include "testing/peer/ScriptedPeer.h"

#include <functional>
#include <memory>
#include <utility>

namespace testkit {

// What the local world's game server answers for one feature of the game, beside the login.
class GameAnswers {
public:
    virtual ~GameAnswers() = default;

    // Answers the client's procedure when it is one of this feature's, else does nothing. Network thread.
    virtual void answer(ScriptedPeer& peer, const PeerUnit& unit) = 0;
};

// A feature's answers written as one function.
inline std::unique_ptr<GameAnswers> answersOf(std::function<void(ScriptedPeer&, const PeerUnit&)> answer)
{
    class FunctionAnswers : public GameAnswers {
    public:
        explicit FunctionAnswers(std::function<void(ScriptedPeer&, const PeerUnit&)> function)
            : m_function(std::move(function))
        {
        }
        void answer(ScriptedPeer& peer, const PeerUnit& unit) override { m_function(peer, unit); }

    private:
        std::function<void(ScriptedPeer&, const PeerUnit&)> m_function;
    };
    return std::make_unique<FunctionAnswers>(std::move(answer));
}

} // namespace testkit
