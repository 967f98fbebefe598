#include "engine/platform/MessageBox.h"

#include "engine/log/Log.h"

namespace engine {
namespace platform {

std::mutex MessageBox::s_mutex;
std::vector<MessageBox::Shown> MessageBox::s_shown;

void MessageBox::show(const std::string& message, const std::string& title)
{
    log("message box: %s: %s", title.c_str(), message.c_str());
    std::lock_guard<std::mutex> lock(s_mutex);
    s_shown.push_back({title, message});
}

std::vector<MessageBox::Shown> MessageBox::shown()
{
    std::lock_guard<std::mutex> lock(s_mutex);
    return s_shown;
}

void MessageBox::clear()
{
    std::lock_guard<std::mutex> lock(s_mutex);
    s_shown.clear();
}

} // namespace platform
} // namespace engine
