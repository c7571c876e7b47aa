#pragma once
// A belly bar: the web members of a truss, straight bars that each run from
// a node of one chord component to a node of another. Installing lays, for
// every bar number, a chain of nodes and elements on the line between the
// two chord nodes, places section instances on the element ends (named by
// the bar's rows, fitted between them where the rows ask for it) and groups
// the elements into construction segments. The end nodes remember the chord
// nodes they stand on, so that the finite-element model can share them.
#include <map>
#include <memory>
#include <vector>

#include "modelkeeper/component/general/CVND_BellyBarNumber.h"
#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/curve/NodeSectionPosItem.h"
#include "modelkeeper/component/curve/SectionRangeItem.h"

class CVND_CurveComponent;
class CVND_Section;
struct sectinstance;

class CVND_BellyBar : public CVND_Component {
    DECLARE_SERIAL(CVND_BellyBar)

public:
    CVND_BellyBar();
    ~CVND_BellyBar() override;

    // The base's design data, then version 3: the bar numbers, the check
    // type, the self-weight coefficient and rotation (from version 2) and the
    // template (from version 3).
    void Serialize(CArchive& ar) override;
    void SerializeCacheData(CArchive& ar) override;
    // The base part, then (from another belly bar) the bar numbers, check
    // type, coefficient, rotation and template.
    void Copy(const CVND_Component& other) override;
    // The base part and "m_vecBarNumber" (each bar number by its own form),
    // then "m_strCheckType", "m_dSelfWeightCoeff", "m_dBeta" and
    // "m_strTemplate"; an absent key leaves its member as it is.
    void ToJsonValue(Json::Value& value) const override;
    void FromJsonValue(const Json::Value& value) override;
    DComponentType GetComponentType() const override { return COMPONENT_BELLY_BAR; }
    bool IsDataSame(const CVND_Component& other) const override;
    // 1 when the object is the entry of a chord component a bar stands on,
    // or such an entry is marked modified, or the object is the section a
    // row names.
    int GetRelationMoFlag(CVNMObject* object) const override;
    // What the design code's kind of the check type allows.
    int IsPreSteel() const override;
    bool CanReinforcingBar() const override;
    bool CanReinforcingRib() const override;
    // With a model, when forced or marked modified: rebuilds every bar's
    // nodes, elements, section instances and construction segments. The mark
    // is cleared only once every bar number was installed.
    void Install(const VnModelPreprocessingOptions& options) override;
    // A position along a bar is its real position.
    double GetRealPos(double distance, const CDblPoint3& point) const override {
        (void)point;
        return distance;
    }
    double GetSelfWeightCoeff() const override { return m_dSelfWeightCoeff; }

    // Refreshes the rows' section names from their ids, gives an empty side
    // the other side's name and computes every row's position (metres in
    // the text, millimetres in m_dPos).
    virtual void ReCalcCompNodeData();

    // One curve component per bar number, keyed "entry name-bar number",
    // holding copies of the bar's nodes: the components own what they hold,
    // so deleting them leaves the belly bar's nodes alone.
    std::map<CString, std::unique_ptr<CVND_CurveComponent>> GetSubcomponents() const;

    std::vector<CVND_BellyBarNumber> m_vecBarNumber;
    CString m_strCheckType;
    double m_dSelfWeightCoeff = 0.0;
    // Degrees: the section rotation of a finite element without a
    // component element.
    double m_dBeta = 0.0;
    CString m_strTemplate;
    // The section ranges of the bar number being installed; working data.
    std::vector<SectionRangeItem> m_vecSectionRange;

private:
    // The installation of one bar number; false when it was skipped with a
    // message.
    bool InstallBar(const VnModelPreprocessingOptions& options, CVND_BellyBarNumber& bar, int index,
                    bool trussElements, unsigned& nextNode, unsigned& nextElement, unsigned& counter,
                    std::map<CString, int>& segmentIds);
    void InstallSegments(const CVND_BellyBarNumber& bar, const std::vector<CString>& segmentNames,
                         const std::vector<CVND_CompElement*>& elements);

    void Install_Section(const VnModelPreprocessingOptions& options, const std::vector<VnCompNodeData>& rows,
                         unsigned& counter, double length, const std::map<CString, double>& featurePos,
                         const std::vector<CVND_CompElement*>& elements);
    void ResetElementSection(const std::vector<VnCompNodeData>& rows);
    int IsSectPosNode(const VnCompNodeData& row, double x) const;
    // The template valid at x on the side (0 right of x, 1 left of it) and
    // its piece; null without a model or when the section table has none.
    CVND_Section* FindNodePosSection(const std::vector<VnCompNodeData>& rows, double x, int side,
                                     CString& piece) const;
    std::unique_ptr<CVND_SectionInst> GenerateNodeSectionInst(const VnModelPreprocessingOptions& options,
                                                              const std::vector<NodeSectionPosItem>& anchors,
                                                              const sectinstance& request) const;
    // A new instance of the template at the request's place, stored under
    // the next counter value.
    CVND_SectionInst* NewSectionInst(const VnModelPreprocessingOptions& options, CVND_Section& section,
                                     const sectinstance& request, unsigned& counter);
    // Stores a fitted instance under the next counter value.
    CVND_SectionInst* StoreSectionInst(std::unique_ptr<CVND_SectionInst> section, unsigned& counter);
};
