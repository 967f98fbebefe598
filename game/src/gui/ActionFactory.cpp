/*
 * Keeps one shared set of named action spawners in two maps, one for plain actions and one for
 * event actions, with a dummy that answers for names not found. Lookups give null until initialize
 * has run, and terminate destroys the spawners, so pointers obtained from the lookups end with it.
 * Both kinds register through one template, and a helper that needs no factory chains a callback
 * after an action.
 */
#include "gui/ActionFactory.h"

#include "base/debug/AssertLog.h"
#include "gui/FallOnFloorActionSpawner.h"
#include "gui/IconPopUpActionSpawner.h"
#include "gui/IconStageInActionSpawner.h"
#include "gui/IconStageOutActionSpawner.h"
#include "gui/PopUpDownEventActionSpawner.h"
#include "gui/TitleSlideInActionSpawner.h"

#include "engine/actions/Call.h"
#include "engine/actions/Sequence.h"

namespace jqv::gui {

std::unique_ptr<ActionFactory> ActionFactory::s_pInstance;

ActionFactory::~ActionFactory() = default;

bool ActionFactory::initialize()
{
    if (s_pInstance) {
        return true;
    }
    // The constructor is private, so std::make_unique could not call it.
    s_pInstance.reset(new ActionFactory());
    const int results[] = {
        s_pInstance->registerSpawner<FallOnFloorActionSpawner>(),
        s_pInstance->registerSpawner<IconPopUpActionSpawner>(),
        s_pInstance->registerSpawner<IconStageInActionSpawner>(),
        s_pInstance->registerSpawner<IconStageOutActionSpawner>(),
        s_pInstance->registerSpawner<PopUpDownEventActionSpawner>(),
        s_pInstance->registerSpawner<TitleSlideInActionSpawner>(),
    };
    // All or nothing: one refused spawner drops the whole factory, so lookups then give null
    // instead of the dummy, and a later initialize starts afresh.
    for (const int result : results) {
        if (result != kRegistered) {
            s_pInstance.reset();
            return false;
        }
    }
    return true;
}

void ActionFactory::terminate()
{
    s_pInstance.reset();
}

template <class Spawner>
int ActionFactory::insert(std::unordered_map<std::string, std::unique_ptr<Spawner>>& spawners,
                          const std::string& name, std::unique_ptr<Spawner> pSpawner)
{
    if (name.empty() || !pSpawner) {
        return kInvalidRegistration;
    }
    // The first registration keeps the name, and the refused spawner is destroyed on return. Only
    // the given map is searched, so a plain and an event spawner may share a name.
    if (spawners.count(name) != 0) {
        debug::logAssertFailure("The spawner of the name is already registered.");
        return kAlreadyRegistered;
    }
    spawners.emplace(name, std::move(pSpawner));
    return kRegistered;
}

int ActionFactory::registerSpawner(const std::string& name, std::unique_ptr<IActionSpawner> pSpawner)
{
    return insert(m_actionSpawners, name, std::move(pSpawner));
}

int ActionFactory::registerSpawner(const std::string& name, std::unique_ptr<IEventActionSpawner> pSpawner)
{
    return insert(m_eventActionSpawners, name, std::move(pSpawner));
}

const IActionSpawner* ActionFactory::getActionSpawner(const std::string& name)
{
    if (!s_pInstance) {
        return nullptr;
    }
    const auto found = s_pInstance->m_actionSpawners.find(name);
    return found != s_pInstance->m_actionSpawners.end() ? found->second.get() : &s_pInstance->m_dummySpawner;
}

const IEventActionSpawner* ActionFactory::getEventActionSpawner(const std::string& name)
{
    if (!s_pInstance) {
        return nullptr;
    }
    const auto found = s_pInstance->m_eventActionSpawners.find(name);
    // The dummy is a member of the factory and serves both lookups. The typed lookup in the header
    // casts the result, so it gives null when the spawner found is not of the asked class.
    return found != s_pInstance->m_eventActionSpawners.end() ? found->second.get()
                                                             : &s_pInstance->m_dummySpawner;
}

engine::FiniteTimeAction* ActionFactory::addEndCallback(engine::FiniteTimeAction* pAction,
                                                        engine::Call* pCallback)
{
    if (!pAction || !pCallback) {
        debug::logAssertFailure("It is necessary to specify an argument. ");
        return nullptr;
    }
    return engine::Sequence::create({pAction, pCallback});
}

} // namespace jqv::gui
