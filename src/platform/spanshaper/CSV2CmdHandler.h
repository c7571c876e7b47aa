#pragma once
// A command of the model view: the framework makes a fresh handler for each
// run of a command and passes it every input until the command ends.
#include "platform/afx/CObject.h"
#include "platform/afx/CString.h"

namespace SV2 {

class CSV2CmdHandler : public CObject {
    DECLARE_DYNAMIC(CSV2CmdHandler)
public:
    CSV2CmdHandler() = default;
    ~CSV2CmdHandler() override = default;

    virtual void PreAcitonCommand() {}
    virtual void PostActionCommand() {}
    // One input of the running command: typed text, or a pick (source).
    virtual void HandleInput(const CString& text, int source) {
        (void)text;
        (void)source;
    }
    virtual bool IsValidSelectObject(const CObject* object) const {
        (void)object;
        return true;
    }

    void ExitCommand() { m_bFinished = true; }
    bool IsFinished() const { return m_bFinished; }

private:
    bool m_bFinished = false;
};

}  // namespace SV2
