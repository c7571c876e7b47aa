#pragma once
// One bar item of a section layout: its instance and the name of the
// elevation object that owns it. Its archive form is the framework part.
#include "rebardesk/core/SteelBarInstance.h"

#include "platform/inputshell/CDrawableObject.h"

class CSteelSectionItemRefObject : public CDrawableObject {
    DECLARE_SERIAL(CSteelSectionItemRefObject)
public:
    CSteelSectionItemRefObject() = default;
    ~CSteelSectionItemRefObject() override = default;

    void Copy(const CRefDataObject* source) override;

    SteelBarInstance m_Instance;
    CString m_strOwner;
};

// Set while an elevation bar object rebuilds its own section items, so that
// the changes of those items are not written back one by one.
class SectionItemsBusy {
public:
    SectionItemsBusy() { ++Depth(); }
    ~SectionItemsBusy() { --Depth(); }
    SectionItemsBusy(const SectionItemsBusy&) = delete;
    SectionItemsBusy& operator=(const SectionItemsBusy&) = delete;
    static bool IsBusy() { return Depth() > 0; }

private:
    static int& Depth();
};
