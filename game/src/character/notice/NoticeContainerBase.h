#pragma once

#include "character/notice/NoticeInfoObject.h"

#include "engine/base/RefPtr.h"

#include <vector>

namespace jqv::character {

// The parked notices of one kind, each held once by the container.
class NoticeContainerBase : public engine::Ref {
public:
    // Null when `initialize` fails.
    static NoticeContainerBase* create();
    // Clears the container and lets it go.
    static void removeNoticeContainer(NoticeContainerBase* pContainer);

    // False for null.
    virtual bool addNoticeObject(NoticeInfoObject* pNotice);
    virtual bool initialize() { return true; }
    // Runs every notice in order, then drops those that finished.
    virtual void execute();
    void delNoticeObject(NoticeInfoObject* pNotice);
    void clear();
    std::size_t size() const { return m_notices.size(); }

protected:
    NoticeContainerBase() = default;
    ~NoticeContainerBase() override = default;

private:
    std::vector<engine::RefPtr<NoticeInfoObject>> m_notices;
};

} // namespace jqv::character
