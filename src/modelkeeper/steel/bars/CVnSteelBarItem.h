#pragma once
// One ordinary bar of a component as the designer drew it: a bar line in
// the elevation, a diameter, a steel grade and its layouts across the
// section. The item computes its line's curve (with the depth rule of side
// bars and the layouts around a circular section), the 3-D shape of every
// instance, and installs the instances as section bar records at the ends
// of the elements they pass. The owner runs its items in parallel loops:
// an item changes only itself, except for the section records, which it
// adds under a process-wide lock.
#include <map>
#include <utility>
#include <vector>

#include "modelkeeper/fem/model/NameIDStruc.h"
#include "modelkeeper/steel/base/CVnLayoutObject.h"
#include "modelkeeper/steel/bars/CVnSteelBarLine.h"
#include "platform/afx/CString.h"

class CArchive;
class CQVCurve;
class CVND_CompElement;
class CVND_Material;
class CVND_SectionInst;
class CVND_SubSectionSteel;
class CVnSteelBar;
class PolylineDistanceIndex;
class RefComList;
class SecLayoutObjInfo;

class CVnSteelBarItem : public CVnLayoutObject {
public:
    static const int m_sVersion;

    CVnSteelBarItem() = default;
    CVnSteelBarItem(const CVnSteelBarItem&) = default;
    CVnSteelBarItem& operator=(const CVnSteelBarItem&) = default;
    ~CVnSteelBarItem() override = default;

    // The layouts, version 4 of the item's fields, then the bar line;
    // reads versions 1 to 4, another raising the archive's error.
    void Serialize(CArchive& ar) override;
    // The cached shapes, the elements passed, the line's curve.
    void SerializeCacheData(CArchive& ar) override;

    void SetName(const CString& name) { m_line.SetName(name); }
    CString GetName() const { return m_line.GetName(); }
    // The grade by name; its id looked up in the model's materials.
    void SetBarMaterial(const CString& name);
    void UpdateMatIDName();
    // The model's reinforcing-bar material of the item's name, else of its
    // id, copied out (1); 0 without model or material.
    int GetMaterial(CVND_Material& out) const;

    // The bar line's curve.
    void CalcSteelRealShape(const CVnSteelBar& owner, const RefComList& list);
    // Rebuilds the layouts of a circle-layout item round the section.
    void GenSteelForCircle(const RefComList& list, int force);
    void RecalcShape(const CVnSteelBar& owner, const RefComList& list) { CalcInstanceShapes(owner, list, 0, 1); }
    // Computes the shapes and adds the section records of every element end
    // the instances pass; lists those elements.
    void Install(const CVnSteelBar& owner, const RefComList& list, int force);
    // The records of the instances that reach the section at x (the
    // element's start section with atStart set); how many it built.
    int InstallSectionBar(const CVnSteelBar& owner, double x, int atStart, const CVND_CompElement* element,
                          CVND_SectionInst* section);

    // The bar wholly inside the element from s to e: whether its start end
    // is nearer, and the gap to the nearer end.
    static bool FitInsideElement(const CQVCurve& curve, double s, double e, bool& startNearer, double& gap);
    // The named section line on a section instance (see the .cpp).
    static bool ResolveSectionLine(const CVND_SectionInst& section, const CString& name, const RefComList& list,
                                   CQVCurve& out);

    CVnSteelBarLine m_line;
    double m_dDiameter = 0;
    NameIDStruc m_mat;
    int m_bWeldedSkeleton = 0;
    int m_bInclined = 0;
    int m_nSectionCode = 2;
    int m_nBundleCount = 1;
    // The elements passed: finite-element id and component name.
    std::vector<std::pair<unsigned, CString>> m_vecThroughElement;
    int m_bBentUp = 0;
    int m_bSideBar = 0;
    // 0 none; above 0 the count follows from the spacing, below 0 it is
    // m_nCircleCount.
    int m_nCircleLayout = 0;
    double m_dCircleSpacing = 0;
    int m_nCircleCount = 0;
    double m_dSideBarEndOffset = 0;
    std::vector<double> m_vecDepthSteps;
    // Kept for the editor.
    int m_nEditState = 0;
    CString m_strSourceObject;

protected:
    bool CalcInstanceShapes(const CVnSteelBar& owner, const RefComList& list, int force, int oneList);
    using ItemMessages = std::vector<std::pair<int, CString>>;
    // Stores the records in the section's concrete sub-sections; what it
    // reports goes to messages, changing nothing else of the item.
    void AddItemsToSec(const CVnSteelBar& owner, const std::vector<CVND_SubSectionSteel>& records,
                       CVND_SectionInst& section, int atStart, ItemMessages& messages) const;

private:
    // Each instance's distances along its shape, made once for all the
    // element ends of one installation.
    using ShapeDistances = std::map<unsigned, PolylineDistanceIndex>;
    int InstallSectionBar(const CVnSteelBar& owner, double x, int atStart, const CVND_CompElement* element,
                          CVND_SectionInst* section, const ShapeDistances& distances);
    // InstallSectionBar's records of the instances reaching x, with what it
    // would report, changing nothing of the item: element ends are worked
    // out on every thread and their records stored in element order.
    void SectionBarRecords(const CVnSteelBar& owner, double x, int atStart, const CVND_CompElement& element,
                           const ShapeDistances& distances, std::vector<CVND_SubSectionSteel>& records,
                           ItemMessages& messages) const;
    bool SideBarCurve(const CVnSteelBar& owner, const RefComList& list, CQVCurve& out);
    void CalcLayoutShapes(const CVnSteelBar& owner, const RefComList& list, int oneList);
    bool CalcSectionObjectShapes(const CVnSteelBar& owner, const RefComList& list, int oneList);
    std::vector<CDblPoint> SectionPositions(const CVnSteelBar& owner, const SecLayoutObjInfo& object,
                                            const CVND_SectionInst* section) const;
    // The archived fields once, in the newest archive's order.
    static const auto& FieldTable();
};
