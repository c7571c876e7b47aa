#pragma once
// One bar item of a section layout: its instance and the name of the
// elevation object that owns it. Its archive form is the framework part.
#include "rebardesk/objects/SteelBarInstance.h"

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
