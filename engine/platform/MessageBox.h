#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace engine {
namespace platform {

// The engine's message box. Headless: each message is written to the engine log as
// "message box: <title>: <message>" and kept, so tests can read what was shown. Any thread.
class MessageBox {
public:
    struct Shown {
        std::string title;
        std::string message;
    };

    static void show(const std::string& message, const std::string& title);
    // What was shown since the last `clear`, oldest first.
    static std::vector<Shown> shown();
    static void clear();

private:
    // Guards s_shown.
    static std::mutex s_mutex;
    static std::vector<Shown> s_shown;
};

} // namespace platform
} // namespace engine
