#pragma once
// The section layout object of a section viewport: a layout line with its
// offset and positions, the bar items laid along it (item id and
// instance), the elevation object that owns it and the document id of the
// reference plane of its section viewport. Its archive form is the framework part.
#include <utility>
#include <vector>

#include "rebardesk/core/SteelBarInstance.h"

#include "platform/inputshell/CDrawableObject.h"

class CLMSteelRefDataObject;

class CSteelSectionRefObject : public CDrawableObject {
    DECLARE_SERIAL(CSteelSectionRefObject)
public:
    CSteelSectionRefObject() = default;
    ~CSteelSectionRefObject() override = default;

    void Copy(const CRefDataObject* source) override;

    CString m_strLayoutLine;
    double m_dOffset = 0;
    std::vector<double> m_vecPosition;
    std::vector<std::pair<unsigned, SteelBarInstance>> m_vecInstance;
    unsigned m_nOwnerID = 0xFFFFFFFFu;
    unsigned m_nSectionPlaneID = 0;
};

// The elevation bar object that owns the layout in its document; null when
// it has none.
CLMSteelRefDataObject* GetOwnerLMSteel(const CSteelSectionRefObject& layout);
