#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {
namespace platform {

// The engine's full-screen text input dialog (on a device, the edit-text dialog of the Java side).
// Headless: it records what it was asked to show, and whoever plays the user (a test, the desktop
// program) answers with `complete` and closes it with `dismiss`, the two separate reports a
// device's dialog makes. While a dialog is open no other opens. The open flag is atomic, since a
// device's dismiss report arrives on its own thread.
class TextInputDialog {
public:
    struct Request {
        std::string title;
        std::string text;
        int inputMode = 0;
        int inputFlag = 0;
        int returnType = 0;
        // -1: no limit.
        int maxLength = -1;
    };
    using Completion = std::function<void(const std::string& text)>;

    static TextInputDialog& getInstance();
    // Forgets the dialog, open or not, with what it recorded.
    static void destroyInstance();

    // Main thread. Shows the dialog and keeps `completion` for its answer; false, showing nothing,
    // while a dialog is open.
    bool open(const Request& request, Completion completion);
    // Any thread.
    bool isOpen() const { return m_open.load(); }
    // Every request shown, oldest first. Main thread.
    const std::vector<Request>& requests() const { return m_requests; }

    // Any thread: the user confirmed `text` (UTF-8), cut to the open request's length as a device's
    // edit text keeps it. The open dialog's completion runs once, on the main thread at the start of
    // the next frame; without an open dialog, or once answered, nothing happens.
    void complete(const std::string& text);
    // Any thread: the dialog closed. The flag clears at once; a completion not yet given an answer is
    // dropped.
    void dismiss();

private:
    TextInputDialog() = default;

    static std::unique_ptr<TextInputDialog> s_pInstance;

    std::atomic<bool> m_open{false};
    std::vector<Request> m_requests;
    // Guards m_completion, m_openMaxLength and changes of m_open.
    std::mutex m_completionMutex;
    Completion m_completion;
    int m_openMaxLength = -1;
};

} // namespace platform
} // namespace engine
