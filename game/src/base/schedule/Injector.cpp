/*
 * Wraps a plain callable in an engine object that can be scheduled for per-frame updates; because
 * create refuses an empty callable, update can invoke it without a check.
 */
#include "base/schedule/Injector.h"

#include "base/debug/AssertLog.h"
#include "base/object/CCMakeShared.h"

namespace jqv::schedule {

std::shared_ptr<Injector> Injector::create(Function function)
{
    if (!function) {
        debug::logAssertFailure("Injector is made with an empty function.");
        return {};
    }
    return cc_make_shared(engine::finishCreate(new Injector(std::move(function)), true));
}

Injector::Injector(Function function) : m_function(std::move(function))
{
}

void Injector::update(float delta)
{
    m_function(delta);
}

} // namespace jqv::schedule
