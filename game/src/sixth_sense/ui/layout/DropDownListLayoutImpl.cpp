#include "sixth_sense/ui/layout/DropDownListLayoutImpl.h"

#include "gui/DropDownList.h"

namespace jqv::sixth_sense {
namespace {

// A sort entry's name carries its direction after the sort's own name.
bool namesEntry(const std::string& name, const std::string& key)
{
    return name == key || name == key + "_less" || name == key + "_greater";
}

} // namespace

void DropDownListLayoutImpl::open(const std::string& focusKey,
                                  const std::vector<ui_common::DropListSetting>& settings,
                                  const Callback& callback)
{
    open(
        focusKey, settings, [](const ui_common::DropListSetting& /*setting*/) { return true; }, callback);
}

void DropDownListLayoutImpl::open(const std::string& focusKey,
                                  const std::vector<ui_common::DropListSetting>& settings,
                                  const std::function<bool(const ui_common::DropListSetting&)>& accept,
                                  const Callback& callback)
{
    if (!m_pList) {
        return;
    }
    m_pList->setVisible(true);
    m_pList->resetTextAll();
    // The list marks entries by their text: the focus is the line of the entry named by the key.
    std::string focus = focusKey;
    bool focused = false;
    for (const ui_common::DropListSetting& setting : settings) {
        if (!accept(setting)) {
            continue;
        }
        if (!focused && namesEntry(setting.name, focusKey)) {
            focus = setting.line;
            focused = true;
        }
        m_pList->addTextBack(setting.line, setting.path,
                             [callback, setting](const std::string& /*text*/) { callback(setting); });
    }
    m_pList->open(focus);
}

void DropDownListLayoutImpl::clear()
{
    if (m_pList) {
        m_pList->resetTextAll();
        m_pList->close();
    }
}

} // namespace jqv::sixth_sense
