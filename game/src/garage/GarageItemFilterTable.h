#pragma once

#include "item/category/ID.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace jqv::garage {

class FilterBase;

// The garage lists' filter types with their labels from "garage_filter_type_labels", and the
// filters they make.
class GarageItemFilterTable {
public:
    // Stored on the device; do not renumber.
    enum FilterType : unsigned {
        kAll = 0,
        kElementFire = 1,
        kElementWater = 2,
        kElementWind = 3,
        kElementEarth = 4,
        kElementDark = 5,
        kElementLight = 6,
        kItemCategory = 7,
        kCurrentJobEquip = 30,
        kFusionMaterial = 31,
    };
    static const std::vector<FilterType> kFilterTypesAll;

    struct FilterParam {
        int jobId = 0;
        std::vector<item::category::ID> categories;
    };

    struct FilterLabelInfo {
        FilterType type = kAll;
        std::string selected;
        std::string line;
        std::string path;
    };

    virtual ~GarageItemFilterTable() = default;

    static GarageItemFilterTable& instance();
    static void initialize();
    static void terminate();

    static std::shared_ptr<FilterBase> getFilter(FilterType type, const FilterParam& param);
    static std::shared_ptr<FilterBase> getNoneFilter();
    static std::shared_ptr<FilterBase> getElementFilter(int element);
    static std::shared_ptr<FilterBase> getCategoryFilter(const std::vector<item::category::ID>& categories);
    static std::shared_ptr<FilterBase> getJobEquipFilter(int job);
    static std::shared_ptr<FilterBase> getFusionMaterialFilter();
    // `all` without every type that `removed` lists, in order.
    static std::vector<FilterType> generateFiltersSub(const std::vector<FilterType>& all,
                                                      const std::vector<FilterType>& removed);
    static std::vector<FilterType> generateFiltersAdd(const std::vector<std::vector<FilterType>>& lists);
    static bool isValid(FilterType type);
    // For type 7 the category's caption and icon, or the default label for an unknown category.
    static FilterLabelInfo getFilterLabelInfo(FilterType type, item::category::ID category);
    // The loaded label whose line text is the text, or the default label.
    static FilterLabelInfo getFilterLabelInfo(const std::string& line);

private:
    GarageItemFilterTable() = default;
    void setupFilterInfoTable();

    std::map<FilterType, FilterLabelInfo> m_labels;
    FilterLabelInfo m_defaultLabel;

    static std::unique_ptr<GarageItemFilterTable> s_pInstance;
};

} // namespace jqv::garage
