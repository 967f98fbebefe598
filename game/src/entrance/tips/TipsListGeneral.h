#pragma once

#include "entrance/tips/TipsListBase.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace jqv {

// The general tips, shuffled per timing and handed out one after another; reading the ordinary
// tips at their end asks the server for a new list.
class TipsListGeneral : public TipsListBase {
public:
    // The tips of one timing in their shuffled order, with the cursor of the next one.
    class TipsContainer {
    public:
        void push(const std::string& text) { m_texts.push_back(text); }
        // Swaps each text with one drawn below it, as the lrand48 stream gives.
        void shuffle();
        // The text at the cursor; past the end the list starts over with the first text.
        std::string incrementalGet();
        bool isEnd() const { return m_cursor == m_texts.size(); }
        const std::vector<std::string>& getTexts() const { return m_texts; }

    private:
        std::size_t m_cursor = 0;
        std::vector<std::string> m_texts;
    };

    void setList(const std::vector<std::shared_ptr<TipsOne>>& tips) override;
    // Always true; the text is empty until a list has arrived.
    bool popMessage(e_WarpTipsDispTiming timing, std::string& out) override;

    // Null when the timing has no tips.
    std::shared_ptr<TipsContainer> getContainer(e_WarpTipsDispTiming timing) const;

private:
    static void requestTips();

    std::unordered_map<std::int32_t, std::shared_ptr<TipsContainer>> m_containers;
};

} // namespace jqv
