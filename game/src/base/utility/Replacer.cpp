#include "base/utility/Replacer.h"

#include "base/logging/Log.h"

namespace jqv::replacer {

namespace {

// False, with the text replaced up to there, when the next replacement would pass the limit. One
// pass over the text, resuming after each placeholder, so a value holding its own placeholder ends.
bool replaceAll(std::string& text, const std::string& placeholder, const std::string& value)
{
    // An empty placeholder matches everywhere and would never finish.
    if (placeholder.empty() || text.find(placeholder) == std::string::npos) {
        return true;
    }
    std::string result;
    std::size_t copied = 0;
    bool within = true;
    for (std::size_t found = text.find(placeholder); found != std::string::npos;
         found = text.find(placeholder, copied)) {
        const std::size_t rest = text.size() - found - placeholder.size();
        if (result.size() + (found - copied) + value.size() + rest > kMaxTextLength &&
            value.size() > placeholder.size()) {
            within = false;
            break;
        }
        result.append(text, copied, found - copied);
        result += value;
        copied = found + placeholder.size();
    }
    result.append(text, copied, std::string::npos);
    text = std::move(result);
    return within;
}

} // namespace

std::string Replace(const std::string& text, const std::vector<Pattern>& patterns)
{
    std::string result = text;
    for (auto pattern = patterns.rbegin(); pattern != patterns.rend(); ++pattern) {
        if (!replaceAll(result, pattern->placeholder, pattern->value)) {
            log::push(log::Utility, log::Error,
                      "[replacer][Replace] the text would pass %zu characters; the rest stays as it is",
                      kMaxTextLength);
            break;
        }
    }
    return result;
}

void Prepare(std::vector<Pattern>& patterns)
{
    const std::size_t maximumPasses = patterns.size() + 1;
    for (std::size_t pass = 0; pass < maximumPasses; ++pass) {
        bool changed = false;
        for (Pattern& pattern : patterns) {
            std::string expanded = Replace(pattern.value, patterns);
            if (expanded != pattern.value) {
                pattern.value = std::move(expanded);
                changed = true;
            }
        }
        if (!changed) {
            return;
        }
    }
    log::push(log::Utility, log::Error,
              "[replacer][Prepare] patterns refer to each other; expansion stopped");
}

} // namespace jqv::replacer
