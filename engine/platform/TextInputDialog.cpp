#include "engine/platform/TextInputDialog.h"

#include "engine/base/MainThread.h"
#include "engine/base/MainThreadQueue.h"

namespace engine {
namespace platform {

namespace {

// The first `limit` characters of UTF-8 text, as a device's edit text keeps them; -1 keeps all.
std::string cutToLength(const std::string& text, int limit)
{
    if (limit < 0) {
        return text;
    }
    std::size_t end = 0;
    for (int count = 0; end < text.size() && count < limit; ++count) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
            ++end;
        }
    }
    return text.substr(0, end);
}

} // namespace

std::unique_ptr<TextInputDialog> TextInputDialog::s_pInstance;

TextInputDialog& TextInputDialog::getInstance()
{
    if (!s_pInstance) {
        s_pInstance.reset(new TextInputDialog);
    }
    return *s_pInstance;
}

void TextInputDialog::destroyInstance()
{
    s_pInstance.reset();
}

bool TextInputDialog::open(const Request& request, Completion completion)
{
    MainThread::check("TextInputDialog::open");
    {
        std::lock_guard<std::mutex> lock(m_completionMutex);
        if (m_open.load()) {
            return false;
        }
        m_completion = std::move(completion);
        m_openMaxLength = request.maxLength;
        m_open.store(true);
    }
    m_requests.push_back(request);
    return true;
}

void TextInputDialog::complete(const std::string& text)
{
    Completion completion;
    int limit = -1;
    {
        std::lock_guard<std::mutex> lock(m_completionMutex);
        if (!m_open.load()) {
            return;
        }
        completion.swap(m_completion);
        limit = m_openMaxLength;
    }
    if (completion) {
        MainThreadQueue::instance().post(
            [completion = std::move(completion), text = cutToLength(text, limit)] { completion(text); });
    }
}

void TextInputDialog::dismiss()
{
    Completion dropped;
    {
        std::lock_guard<std::mutex> lock(m_completionMutex);
        dropped.swap(m_completion);
        m_open.store(false);
    }
    if (dropped) {
        // What the completion holds may be engine objects, which go on the main thread.
        MainThreadQueue::instance().post([dropped = std::move(dropped)] {});
    }
}

} // namespace platform
} // namespace engine
