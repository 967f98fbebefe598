#pragma once

#include "system/storage/ISerializable.h"

#include <string>
#include <utility>

namespace jqv::sixth_sense {

// The stored filter, sort and direction of one list: base64 of a small JSON object.
class ListSetting : public ISerializable {
public:
    struct Filter {
        std::string name;
    };
    struct Sort {
        enum class Mode : int { Less = 0, Greater = 1 };
        std::string name;
        Mode mode = Mode::Less;
    };

    // The defaults of the sixth-sense UI settings.
    ListSetting();
    virtual ~ListSetting() = default;
    ListSetting(const ListSetting&) = default;
    ListSetting& operator=(const ListSetting&) = default;

    std::string serialize() const override;
    // Text that is not base64 JSON logs and leaves the setting unchanged.
    void deserialize(const std::string& text) override;

    const Filter& getFilter() const { return m_filter; }
    void setFilter(const Filter& filter) { m_filter = filter; }
    const Sort& getSort() const { return m_sort; }
    void setSort(const Sort& sort) { m_sort = sort; }

private:
    Filter m_filter;
    Sort m_sort;
};

// The mode of a mode name with that name; an unknown name gives (Less, "").
std::pair<ListSetting::Sort::Mode, std::string> convertSortMode(const std::string& name);

} // namespace jqv::sixth_sense
