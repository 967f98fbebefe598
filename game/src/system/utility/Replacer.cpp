/*
 * Fills placeholders in a text from a list of patterns. Prepare runs Replace over the patterns'
 * own values, so that values naming other placeholders are expanded beforehand.
 */
#include "system/utility/Replacer.h"

#include "system/logging/Log.h"

namespace jqv::replacer {

namespace {

void replaceAll(std::string& text, const std::string& placeholder, const std::string& value)
{
    // An empty placeholder matches everywhere and would never finish.
    if (placeholder.empty()) {
        return;
    }
    // The search resumes after the inserted value, so a value that holds its own placeholder does
    // not loop here.
    for (std::size_t found = text.find(placeholder); found != std::string::npos;
         found = text.find(placeholder, found + value.size())) {
        text.replace(found, placeholder.size(), value);
    }
}

} // namespace

std::string Replace(const std::string& text, const std::vector<Pattern>& patterns)
{
    std::string result = text;
    // Going from last to first, a value inserted by a later pattern can still be expanded by an
    // earlier one, but not the reverse.
    for (auto pattern = patterns.rbegin(); pattern != patterns.rend(); ++pattern) {
        replaceAll(result, pattern->placeholder, pattern->value);
    }
    return result;
}

void Prepare(std::vector<Pattern>& patterns)
{
    // The extra pass lets a settled list show that nothing changes any more; the limit ends
    // patterns that refer to themselves.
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
