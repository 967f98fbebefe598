#pragma once

#include "sixth_sense/ui/ui_common.h"

#include "engine/base/RefPtr.h"

#include <functional>
#include <string>
#include <vector>

namespace jqv::gui {
class DropDownList;
} // namespace jqv::gui

namespace jqv::sixth_sense {

// Fills the shared drop-down list with label entries and opens it.
class DropDownListLayoutImpl {
public:
    using Callback = std::function<void(const ui_common::DropListSetting&)>;

    explicit DropDownListLayoutImpl(engine::RefPtr<gui::DropDownList> pList) : m_pList(std::move(pList)) {}
    virtual ~DropDownListLayoutImpl() = default;
    DropDownListLayoutImpl(const DropDownListLayoutImpl&) = delete;
    DropDownListLayoutImpl& operator=(const DropDownListLayoutImpl&) = delete;

    void open(const std::string& focusKey, const std::vector<ui_common::DropListSetting>& settings,
              const Callback& callback);
    // Only the settings the filter accepts, in order.
    void open(const std::string& focusKey, const std::vector<ui_common::DropListSetting>& settings,
              const std::function<bool(const ui_common::DropListSetting&)>& accept, const Callback& callback);

    // Closes the list and drops its entries.
    void clear();

    gui::DropDownList* getList() const { return m_pList.get(); }

private:
    engine::RefPtr<gui::DropDownList> m_pList;
};

} // namespace jqv::sixth_sense
