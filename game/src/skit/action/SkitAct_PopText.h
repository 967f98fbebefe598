#pragma once

#include "flash_text/TextAnime.h"
#include "skit/ISkitAction.h"

#include "engine/base/RefPtr.h"

#include <memory>
#include <string>

namespace jqv {

// POP_TEXT: the speaker's name and a text that writes itself out; a touch completes it, the next
// touch goes on. Both empty clears the text box.
class SkitAct_PopText : public ISkitAction {
public:
    static std::unique_ptr<ISkitAction> create(SkitEventPlayer* pPlayer, const std::string& arguments)
    {
        return createInitialized<SkitAct_PopText>(pPlayer, arguments);
    }

    bool initialize(SkitEventPlayer* pPlayer, const std::string& arguments) override;
    bool execute(SkitEventPlayer* pPlayer) override;
    void reset() override;

    TextAnime* getTextAnime() const { return m_pTextAnime.get(); }

private:
    bool firstRun(SkitEventPlayer* pPlayer);

    bool m_firstRun = true;
    engine::RefPtr<TextAnime> m_pTextAnime;
    std::string m_name;
    std::string m_text;
};

} // namespace jqv
