#pragma once

#include "standin/java/JValue.h"
#include "standin/java/PublisherCallback.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace standin {

// What the Java side calls in native code, as plain C++: the JNI shims convert their arguments and
// call these, and the desktop side calls them from its own threads. The game fills the table once at
// start, before the first Java call; until then the shims give their neutral results.
struct NativeEntries {
    // GL thread: the renderer's first (and every later) surface.
    std::function<void(int width, int height)> rendererInit;
    std::function<void(int width, int height)> rendererResize;
    // Any thread.
    std::function<int()> trimMemory;
    std::function<bool()> isJQVCnt;
    // Any thread; no value for a null Java string.
    std::function<void(const std::optional<std::string>& uri)> openUri;
    // Any thread: the store's, the location service's and the push platform's reports. A null
    // event name is refused before the entry; null texts are no value.
    std::function<bool(const std::string& name, const std::optional<std::string>& data)> billingEvent;
    std::function<void(bool success, float latitude, float longitude)> locationResult;
    std::function<void()> locationDisabled;
    std::function<void()> locationMock;
    std::function<void(int result, const std::optional<std::string>& deviceId)> pushRegistered;
    // Any thread: the engine's edit-text dialog closed.
    std::function<void()> editBoxDismiss;

    // The SDK's thread: the publisher SDK's result object (or null) as the support class got it.
    std::function<void(PublisherCallback callback, const JValue& result)> publisher;

    // Any thread. Published whole: a caller sees either no table or the complete one.
    static void install(std::unique_ptr<const NativeEntries> pEntries);
    // Null when none is installed. A replaced table stays alive for the process, since a Java
    // thread may still be inside one of its entries.
    static const NativeEntries* current();
};

} // namespace standin
