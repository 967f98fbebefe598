#pragma once

#include "quest/tutorial/TutorialManager.h"
#include "quest/tutorial/TutorialPlayer.h"

#include <memory>
#include <utility>
#include <vector>

namespace equipmenttest {

// The equipment topic's steps and closes, with the node each step points at (-1 for a close).
class EquipSteps final : public jqv::TutorialPlayer {
public:
    using Calls = std::vector<std::pair<int, engine::Node*>>;

    explicit EquipSteps(Calls& calls) : m_calls(calls) {}
    void startStep(int step, engine::Node* pTarget) override { m_calls.emplace_back(step, pTarget); }
    void close() override { m_calls.emplace_back(-1, nullptr); }

private:
    Calls& m_calls;
};

// The tutorial manager with the recording equipment topic, for the scope's lifetime.
class ScopedEquipSteps {
public:
    explicit ScopedEquipSteps(EquipSteps::Calls& calls)
    {
        jqv::TutorialManager::setPartsFactory([&calls] {
            jqv::TutorialManager::Parts parts;
            parts.players[jqv::TutorialManager::kEquip] = std::make_unique<EquipSteps>(calls);
            return parts;
        });
        m_initialized = jqv::TutorialManager::initialize();
    }
    ~ScopedEquipSteps()
    {
        jqv::TutorialManager::terminate();
        jqv::TutorialManager::setPartsFactory(nullptr);
    }
    ScopedEquipSteps(const ScopedEquipSteps&) = delete;
    ScopedEquipSteps& operator=(const ScopedEquipSteps&) = delete;

    bool isInitialized() const { return m_initialized; }

private:
    bool m_initialized = false;
};

} // namespace equipmenttest
