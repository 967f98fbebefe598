/*
 * Turns the two codes of a refused fusion into one message and shows it. `open` passes the numbers
 * to `getText` on the shared instance, which has `setupText` fill one map per code kind and then
 * joins the subject, detail and closing texts with nothing between them. Since the maps stay
 * filled, the localized table is read for the first error only.
 */
#include "item_fusion/FusionResultErrorWindow.h"

#include "hud/NotifyWindow.h"
#include "system/localize/LocalizeText.h"

#include <utility>

namespace jqv {
namespace {

// Pairs a subject code with the last part of its text key: {4, "item"} leads to the key
// "fusion_texts.fusion_result.subject.item". A renamed entry looks up a different text.
constexpr std::pair<int, const char*> kSubjects[] = {
    {0, "system"},   {1, "typekind"}, {2, "target"},   {3, "material"}, {4, "item"},
    {5, "item_box"}, {6, "slot"},     {7, "category"}, {8, "group"},    {9, "estimation"},
    {10, "fusion"},  {11, "rality"},  {12, "count"},   {13, "poro"},    {14, "evolve_count"},
    {15, "skill"},   {16, "gem"},     {17, "core"},    {18, "player"},  {19, "ticket"},
};

constexpr std::pair<int, const char*> kDetails[] = {
    {0, "ok"},
    {1, "invalid"},
    {2, "protected"},
    {3, "must_be_equipment"},
    {4, "mismatch"},
    {5, "not_fusable"},
    {6, "not_rady"},
    {7, "in_use"},
    {8, "internal_error"},
    {9, "unable_to_move"},
    {10, "unable_to_remove"},
    {11, "not_enough"},
    {12, "too_much"},
    {13, "unknown"},
    {14, "not_found"},
};

// The table's keys begin with its name.
std::string text(const std::string& key)
{
    // The table name serves twice, as the table to search and as the key's prefix, so callers pass
    // the key without it.
    const std::string table = FusionResultErrorWindow::kTextTable;
    return LocalizeText::get(table, table + "." + key).string_value();
}

std::string find(const std::map<int, std::string>& texts, int value)
{
    // A lookup with `find` leaves the map unchanged, where `operator[]` would insert an empty
    // entry for each unknown code. Detail 15, for example, adds nothing to the message, while the
    // subject and the closing text still show.
    const auto found = texts.find(value);
    return found != texts.end() ? found->second : std::string();
}

} // namespace

FusionResultErrorWindow& FusionResultErrorWindow::instance()
{
    static FusionResultErrorWindow s_instance;
    return s_instance;
}

void FusionResultErrorWindow::open(const GmClProto::fusion_result_subject& subject,
                                   const GmClProto::fusion_result_detail& detail)
{
    NotifyWindow::Parameter parameter;
    parameter.windowType = NotifyWindow::kNotifyWindowType_Normal;
    parameter.buttonType = NotifyWindow::kButtonType_None;
    NotifyWindow::PopUpMessage(instance().getText(subject.value, detail.value), parameter, nullptr);
}

void FusionResultErrorWindow::setupText()
{
    // The texts are taken once, so a language changed after the first error does not reach them.
    if (m_loaded) {
        return;
    }
    for (const auto& [value, name] : kSubjects) {
        m_subjectTexts[value] = text(std::string("fusion_result.subject.") + name);
    }
    for (const auto& [value, name] : kDetails) {
        m_detailTexts[value] = text(std::string("fusion_result.detail.") + name);
    }
    m_endText = text("fusion_result.attach_end");
    m_loaded = true;
}

std::string FusionResultErrorWindow::getSubjectText(int subject) const
{
    return find(m_subjectTexts, subject);
}

std::string FusionResultErrorWindow::getDetailText(int detail) const
{
    return find(m_detailTexts, detail);
}

std::string FusionResultErrorWindow::getText(int subject, int detail)
{
    setupText();
    return getSubjectText(subject) + getDetailText(detail) + m_endText;
}

} // namespace jqv
