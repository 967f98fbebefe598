#pragma once

#include <optional>
#include <string>

namespace jqv {

// The game's side of the entry points the Java activity calls: installed as the native entry table
// before the first Java call. Each forwards at once to start-up, the main-thread call queue, the
// launch-URI parser or the engine.
class NativeEntryPoints {
public:
    NativeEntryPoints() = delete;

    // Main thread (the program's first), before the Java side may call.
    static void install();

    // GL thread. The first surface makes the view, the application and runs start-up, hands the
    // launch URI over and launches; a later one restores the graphics state only.
    static void rendererInit(int width, int height);
    static void rendererResize(int width, int height);
    // Any thread; posts the memory trim to the main thread. Answers 1.
    static int trimMemory();
    // Any thread; true always.
    static bool isJQVCnt();
    // Any thread; the URI reaches the launch-URI parser on the main thread ("" for no value).
    static void openUri(const std::optional<std::string>& uri);

    // False when the application's launch failed (or has not run).
    static bool isLaunched();
    // Drops the application the first surface made, so that a later first surface starts again.
    // The process never needs it; the offered shut-down does.
    static void terminate();
};

} // namespace jqv
