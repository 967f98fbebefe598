#pragma once

#include "engine/base/Ref.h"

#include <functional>
#include <memory>

namespace jqv::schedule {

// An engine object whose per-frame update calls a stored callable with the frame's seconds.
class Injector : public engine::Ref {
public:
    using Function = std::function<void(float)>;

    // The engine reference goes with the last shared owner. An empty callable is refused (logged)
    // and gives an empty pointer.
    static std::shared_ptr<Injector> create(Function function);

    void update(float delta);

private:
    explicit Injector(Function function);

    Function m_function;
};

} // namespace jqv::schedule
