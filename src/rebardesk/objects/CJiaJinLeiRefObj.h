#pragma once
// The stiffening-rib object of an elevation viewport: its layout, the positions cut into runs of equal spacing,
// and the marks that tie it to a block copy or mirror group. Its archive
// form is the framework part.
#include <utility>
#include <vector>

#include "platform/inputshell/CDrawableObject.h"
#include "rebardesk/objects/JiaJinLeiLayoutData.h"

class CJiaJinLeiRefObj : public CDrawableObject {
    DECLARE_SERIAL(CJiaJinLeiRefObj)
public:
    CJiaJinLeiRefObj() = default;
    ~CJiaJinLeiRefObj() override = default;

    void Copy(const CRefDataObject* source) override;

    bool IsLinkSource() const { return m_linkState == 1; }
    bool IsLinkedCopy() const { return m_linkState == -1; }
    void SetLinkedCopy(bool linked) { m_linkState = linked ? -1 : 0; }
    // Any flag but 0 makes the object a link source.
    void SetLinkState(int flag) { m_linkState = flag != 0 ? 1 : 0; }
    void SetTemplateName(const CString& name) { m_templateName = name; }

    // The end point and the runs of positions made again from the start
    // and the values.
    void RefreshLayout();
    void CollectPositions(std::vector<std::pair<unsigned, CDblPoint>>& positions) const;
    // Every position once; the number of runs.
    int CollectGroupPoints(std::vector<CDblPoint>& points) const;

    JiaJinLeiLayoutData m_layout;
    std::vector<std::vector<std::pair<unsigned, CDblPoint>>> m_groups;
    CString m_templateName;
    int m_linkState = 0;
};
