/*
 * Answers the engine's text input dialog in the user's place. answerOpenDialog() compares the
 * dialog's list of requests with the number it has already seen, gets an answer to the newest from
 * the Answers object and closes the dialog. The factory methods choose where answers come from: a
 * terminal, a file or nowhere.
 */
#include "DesktopTextEntry.h"

#include "engine/platform/TextInputDialog.h"

#include <fstream>
#include <istream>
#include <ostream>
#include <utility>

namespace vardel {

namespace {

class TerminalAnswers : public DesktopTextEntry::Answers {
public:
    TerminalAnswers(std::istream& input, std::ostream& output) : m_input(input), m_output(output) {}

    std::optional<std::string> answer(const std::string& title, const std::string& text) override
    {
        // Flushed because the read below blocks, and the prompt must be visible by then.
        m_output << title << "\n[" << text << "]> " << std::flush;
        std::string line;
        if (!std::getline(m_input, line)) {
            // End of input leaves the cursor on the prompt line, so that line is ended here.
            m_output << "\n";
            return std::nullopt;
        }
        return line;
    }

private:
    std::istream& m_input;
    std::ostream& m_output;
};

class FileAnswers : public DesktopTextEntry::Answers {
public:
    explicit FileAnswers(std::ifstream file) : m_file(std::move(file)) {}

    std::optional<std::string> answer(const std::string&, const std::string&) override
    {
        std::string line;
        // A blank line is used up and cancels its dialog: from the lines Ann, blank, Bob the
        // second dialog is cancelled and the third gets Bob.
        if (!std::getline(m_file, line)) {
            return std::nullopt;
        }
        return line;
    }

private:
    std::ifstream m_file;
};

} // namespace

std::unique_ptr<DesktopTextEntry> DesktopTextEntry::cancelling()
{
    return std::make_unique<DesktopTextEntry>(nullptr);
}

std::unique_ptr<DesktopTextEntry> DesktopTextEntry::fromTerminal(std::istream& input, std::ostream& output)
{
    return std::make_unique<DesktopTextEntry>(std::make_unique<TerminalAnswers>(input, output));
}

std::unique_ptr<DesktopTextEntry> DesktopTextEntry::fromFile(const std::string& path, std::string& error)
{
    std::ifstream file(path);
    if (!file) {
        error = "--text-input " + path + ": cannot be read";
        return nullptr;
    }
    return std::make_unique<DesktopTextEntry>(std::make_unique<FileAnswers>(std::move(file)));
}

DesktopTextEntry::DesktopTextEntry(std::unique_ptr<Answers> pAnswers) : m_pAnswers(std::move(pAnswers))
{
}

void DesktopTextEntry::answerOpenDialog()
{
    engine::platform::TextInputDialog& dialog = engine::platform::TextInputDialog::getInstance();
    const auto& requests = dialog.requests();
    if (requests.size() <= m_answeredRequests) {
        return;
    }
    // Counted even when the dialog has already closed, so that its request is not looked at again.
    m_answeredRequests = requests.size();
    if (!dialog.isOpen()) {
        return;
    }
    const engine::platform::TextInputDialog::Request& request = requests.back();
    const std::optional<std::string> answer =
        m_pAnswers ? m_pAnswers->answer(request.title, request.text) : std::nullopt;
    if (answer && !answer->empty()) {
        dialog.complete(*answer);
    }
    dialog.dismiss();
}

} // namespace vardel
