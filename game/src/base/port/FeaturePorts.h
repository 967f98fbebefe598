#pragma once

#include <memory>

namespace jqv {

// The registry of what an area hands upward, first of all the network layer: to the feature
// managers, the login flow, the platform integration and the screens. Each feature is one port class
// in its caller's port/ folder (QuestPort, ChatPort, LoginPort, ... in network/port/; the GUI
// toolkit's in gui/port/): its virtual operations carry the managers' names and arguments, and its
// own bodies are the default, which only logs the call at Debug through logNotWired or stands in
// headless. The owner of the implementation installs it once it exists; the network layer reaches
// it only through the registry and never includes the implementation's headers. A port whose
// defaults need more than this folder (LoginServices, whose defaults use the web API) sits above
// the folders it reaches and goes through the same registry.
//
// Adding a feature is one header, <Feature>Port.h: a default-constructible class with a virtual
// destructor and `static constexpr const char* kName = "<Feature>Port";`, whose virtual operations
// default to `FeaturePorts::logNotWired(kName, __func__)` (and a neutral value where they answer).
// `FeaturePorts::get<FeaturePort>()` reaches it with no edit here. A test installs a mock for a
// scope through testkit::ScopedPort, which puts the default back when the scope ends.
//
// A default body that is the real behaviour on this desktop (a web request, a value read from local
// storage) logs nothing and says so in a comment beginning "Real on this desktop:".
class FeaturePorts {
public:
    template <class Port> static Port& get() { return *slot<Port>().pPort; }

    // A null port puts the feature's default back.
    template <class Port> static void install(std::unique_ptr<Port> pPort)
    {
        Slot<Port>& held = slot<Port>();
        held.installed = pPort != nullptr;
        held.pOwned = pPort ? std::move(pPort) : std::make_unique<Port>();
        held.pPort = held.pOwned.get();
    }

    // Lends a port that stays its owner's, for a span the owner ends with `withdraw` before the
    // port goes (a battle's processor while the battle runs).
    template <class Port> static void lend(Port& port)
    {
        Slot<Port>& held = slot<Port>();
        held.installed = true;
        held.pOwned = nullptr;
        held.pPort = &port;
    }

    // Puts the default back while this port is still the one answering; nothing once another
    // took its place.
    template <class Port> static void withdraw(const Port& port)
    {
        if (slot<Port>().pPort == &port) {
            install<Port>(nullptr);
        }
    }

    // True when an implementation is installed, false while the port's own default answers.
    template <class Port> static bool isInstalled() { return slot<Port>().installed; }

    // The default body of every port operation: "<port>::<operation> not wired" at Debug.
    static void logNotWired(const char* port, const char* operation);

private:
    // The port that answers is the owned one, or a lent one while pOwned is null.
    template <class Port> struct Slot {
        std::unique_ptr<Port> pOwned = std::make_unique<Port>();
        Port* pPort = pOwned.get();
        bool installed = false;
    };

    template <class Port> static Slot<Port>& slot()
    {
        static Slot<Port> held;
        return held;
    }
};

} // namespace jqv
