#pragma once

#include <memory>

namespace jqv {

// The registry of what the receivers hand to the feature managers. Each feature is one port class
// in this folder (QuestPort, ChatPort, ...): its virtual operations carry the managers' names and
// arguments, and its own bodies are the default, which only logs the call at Debug through
// logNotWired. A feature installs its implementation once its managers exist; the network layer
// reaches the managers only through these ports and never includes their headers.
//
// Adding a feature is one header, <Feature>Port.h: a class with a virtual destructor whose virtual
// operations default to `FeaturePorts::logNotWired("<Feature>Port::<operation>")` (and a neutral
// value where they answer). `FeaturePorts::get<FeaturePort>()` reaches it with no edit here, and a
// test installs a mock through `install` and puts the default back with a null one.
class FeaturePorts {
public:
    template <class Port> static Port& get() { return *slot<Port>(); }

    // A null port puts the feature's logging default back.
    template <class Port> static void install(std::unique_ptr<Port> port)
    {
        slot<Port>() = port ? std::move(port) : std::make_unique<Port>();
    }

    // The default body of every port operation: "<Port>::<operation> not wired" at Debug.
    static void logNotWired(const char* operation);

private:
    template <class Port> static std::unique_ptr<Port>& slot()
    {
        static std::unique_ptr<Port> installed = std::make_unique<Port>();
        return installed;
    }
};

} // namespace jqv
