#pragma once

#include "protocol/item_fusion_garage/fusion_result_detail.h"
#include "protocol/item_fusion_garage/fusion_result_subject.h"

#include <map>
#include <string>

namespace jqv {

// The pop-up that explains a fusion the server refused: the subject's text, the detail's text and
// the closing text of "fusion_texts", loaded on the first error and kept for the rest of the run.
class FusionResultErrorWindow {
public:
    static constexpr const char* kTextTable = "fusion_texts";

    static FusionResultErrorWindow& instance();
    // Shows the text of the subject and detail in a notify pop-up without buttons.
    static void open(const GmClProto::fusion_result_subject& subject,
                     const GmClProto::fusion_result_detail& detail);

    // Loads the texts unless they are loaded.
    void setupText();
    // "" for a value without a text.
    std::string getSubjectText(int subject) const;
    std::string getDetailText(int detail) const;
    // The subject's, the detail's and the closing text, in this order.
    std::string getText(int subject, int detail);

private:
    FusionResultErrorWindow() = default;

    std::map<int, std::string> m_subjectTexts;
    std::map<int, std::string> m_detailTexts;
    std::string m_endText;
    bool m_loaded = false;
};

} // namespace jqv
