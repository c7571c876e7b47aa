#pragma once
// The elevation bar object: a longitudinal, side longitudinal or inclined
// bar laid out in an elevation viewport, with its control points and the
// ids of the section items it owns. Its archive form is the framework part.
#include <map>
#include <vector>

#include "platform/inputshell/CDrawableObject.h"
#include "rebardesk/core/CRefLinePoint.h"
#include "rebardesk/core/SteelBarInstance.h"

class CLMSteelRefDataObject : public CDrawableObject {
    DECLARE_SERIAL(CLMSteelRefDataObject)
public:
    CLMSteelRefDataObject() = default;
    ~CLMSteelRefDataObject() override = default;

    void Copy(const CRefDataObject* source) override;

    // Inclined with exactly two control points.
    bool IsStraightXieJin() const { return m_nXieJin != 0 && m_vecControlPoint.size() == 2; }
    bool IsSideZongJin() const { return m_nXieJin == 0 && m_nSide != 0; }
    bool IsZongJin() const { return m_nXieJin == 0 && m_nSide == 0; }
    int GetXieJin() const { return m_nXieJin; }
    void SetXieJin(int inclined) { m_nXieJin = inclined; }

    // The points bound to the object's document and plane and recomputed.
    void SetControlPoints(const std::vector<CRefLinePoint>& points);
    // Each absolute point bound to the nearest lines of the plane.
    void SetControlPointsFromPoints(const std::vector<CDblPoint>& points);
    // The side-by-side count, also on the section items the document holds.
    void SetItemTag(int tag);

    bool IsLinkSource() const { return m_nLinkState == 1; }
    void SetLinkedCopy(bool linked) { m_nLinkState = linked ? -1 : 0; }
    // Any flag but 0 makes the object a link source.
    void SetLinkState(int flag) { m_nLinkState = flag != 0 ? 1 : 0; }
    void SetTemplateName(const CString& name) { m_strTemplateName = name; }

    // The x extent of the control points, low to high; without points it
    // reports and gives (0, 0).
    void GetXRange(double& left, double& right) const;

    // The instances of the section items the document still holds, in item
    // order, each with this object's side-by-side count as layout flag.
    void GetSectionInstances(std::vector<SteelBarInstance>& instances) const;
    void GetItemInstanceMap(std::map<unsigned, SteelBarInstance>& instances) const;
    // Makes the section items match the list: equal instances keep their
    // items, the others reuse the remaining items in order, and new items
    // are added or the left-over ones deleted; changes are told to the
    // reactors when notify is set. The object must be open in its document.
    void ApplyInstances(const std::vector<SteelBarInstance>& instances, int notify);
    void ApplyInstancesInTransaction(const std::vector<SteelBarInstance>& instances);

    std::vector<CRefLinePoint> m_vecControlPoint;
    std::vector<unsigned> m_vecSectionItemID;
    double m_dDiameter = 12.0;
    CString m_strGrade;
    int m_nItemTag = 1;
    int m_nFirstAttribute = 0;
    int m_nSecondAttribute = 2;
    int m_nXieJin = 0;
    int m_nSide = 0;
    int m_nControlPointIndex = 1;
    int m_nIgnore = 0;
    int m_nBentUp = 0;
    CString m_strTemplateName;
    int m_nLinkState = 0;
    std::vector<double> m_vecSpacing;
    int m_nCircleLayout = 0;
    double m_dCircleSpacing = 0;
    int m_nCircleCount = 4;
};
