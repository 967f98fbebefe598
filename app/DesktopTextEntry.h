#pragma once

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

namespace vardel {

// Plays the user of the engine's text input dialog. Each dialog that opens gets one answer, looked
// at once a frame after the frame has run: on a terminal the dialog's title and text are printed and
// one line is read (an empty line or the end of input cancels); from an answer file, its next line
// (past its last line, cancelled); otherwise cancelled at once. The dialog is then closed, so the
// next text input can open; an answer reaches the game at the start of the next frame. Main thread.
class DesktopTextEntry {
public:
    // Whoever answers; none means every dialog is cancelled.
    class Answers {
    public:
        virtual ~Answers() = default;
        virtual std::optional<std::string> answer(const std::string& title, const std::string& text) = 0;
    };

    static std::unique_ptr<DesktopTextEntry> cancelling();
    static std::unique_ptr<DesktopTextEntry> fromTerminal(std::istream& input, std::ostream& output);
    // Null, with `error` set, when the file cannot be read.
    static std::unique_ptr<DesktopTextEntry> fromFile(const std::string& path, std::string& error);

    explicit DesktopTextEntry(std::unique_ptr<Answers> pAnswers);

    // Answers the dialog that opened since the last call, if one did.
    void answerOpenDialog();

private:
    std::unique_ptr<Answers> m_pAnswers;
    std::size_t m_answeredRequests = 0;
};

} // namespace vardel
