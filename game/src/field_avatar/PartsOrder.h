#pragma once

#include "flash/linkage/AvatarPartIds.h"

namespace jqv {

// One layer of part images to draw in an image instance. For the body category the sub site carries
// a part number (body, hair or eye) instead of a site.
class PartsOrder {
public:
    PartsOrder(PCID category, PBID base, PSID mainSite, int subSite, bool enabled, int order = 0)
        : m_category(category), m_base(base), m_mainSite(mainSite), m_subSite(subSite), m_order(order),
          m_enabled(enabled)
    {
    }
    virtual ~PartsOrder() = default;
    PartsOrder(const PartsOrder&) = default;
    PartsOrder& operator=(const PartsOrder&) = default;

    virtual PCID getCategoryID() const { return m_category; }
    virtual void setCategoryID(PCID category) { m_category = category; }
    virtual PBID getBaseID() const { return m_base; }
    virtual void setBaseID(PBID base) { m_base = base; }
    virtual PSID getMainSiteID() const { return m_mainSite; }
    virtual void setMainSiteID(PSID site) { m_mainSite = site; }
    virtual int getSubSiteID() const { return m_subSite; }
    virtual void setSubSiteID(int site) { m_subSite = site; }
    virtual int getOrder() const { return m_order; }
    virtual void setOrder(int order) { m_order = order; }
    bool isEnabled() const { return m_enabled; }

private:
    PCID m_category;
    PBID m_base;
    PSID m_mainSite;
    int m_subSite;
    int m_order;
    bool m_enabled;
};

} // namespace jqv
