#pragma once
// The main cable of a suspension bridge along a control line: one material
// and area for the whole cable, the initial values its elements' unstressed
// lengths come from, an optional description by key points (saddles and
// other points in space), and the state of the host's shape finding.
#include <vector>

#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/component/cable/CVND_SMCDerrickInfo.h"
#include "modelkeeper/component/cable/CVND_SMCNodeInfo.h"
#include "modelkeeper/stage/records/CVND_CableForce.h"

struct CableSegmentRequest;
class CVND_Material;

class CVND_MainCable : public CVND_CurveComponent {
    DECLARE_SERIAL(CVND_MainCable)

public:
    CVND_MainCable();
    ~CVND_MainCable() override;

    // The curve component's design data, then version 2 and the own
    // members; the status is not stored.
    void Serialize(CArchive& ar) override;
    void SerializeCacheData(CArchive& ar) override;
    // The curve component's copy; from another main cable every own member
    // but the status.
    void Copy(const CVND_Component& other) override;
    // The curve component's keys, then the own members under their names;
    // JSON without them leaves them as they are.
    void ToJsonValue(Json::Value& value) const override;
    void FromJsonValue(const Json::Value& value) override;
    DComponentType GetComponentType() const override { return COMPONENT_MAIN_CABLE; }
    // The own members (not the status), then the component base's
    // comparison: the curve component's data takes no part.
    bool IsDataSame(const CVND_Component& other) const override;
    std::vector<VND_MatInfo> GetUsedMaterials() const override { return {m_Material}; }
    // With a model, when forced or marked modified: nodes at the node rows,
    // an element between each two, one circular section of the cable's area
    // for all, every element's unstressed length and the construction
    // segments. The mark is cleared once all of it ran to the end.
    void Install(const VnModelPreprocessingOptions& options) override;
    // The node rows: from the key points in node-information mode when
    // there are no definition rows, else from the mesh settings when there
    // are none, cleaned and ordered by position.
    void ReCalcCompNodeData() override;

    int mian_cable_shape_finding_status() const { return m_nShapeFindingStatus; }
    void set_mian_cable_shape_finding_status(int status) { m_nShapeFindingStatus = status; }

    VND_MatInfo m_Material;
    // mm²; when not above 0 at installation the first of m_vecArea.
    double m_dArea = 0.0;
    std::vector<double> m_vecSegmentPos;
    std::vector<double> m_vecArea;
    std::vector<VND_MatInfo> m_vecMaterial;
    // Above 0: the unstressed lengths are found under this horizontal force
    // (kN); 0: they are the initial values or the chords; below 0: every
    // element takes it as its length.
    double m_dInitParam = 0.0;
    // Per element in element order; the last one serves the elements beyond.
    std::vector<double> m_vecInitValue;
    std::vector<CString> m_vecSaddleName;
    std::vector<CDblPoint3> m_vecShapePoint;
    std::vector<double> m_vecExtraValue;
    CVND_CableForce m_CableForce;
    CString m_strParam1;
    CString m_strParam2;
    CString m_strParam3;
    CString m_strParam4;
    int m_nParam = 0;
    double m_dParam1 = 0.0;
    double m_dParam2 = 0.0;
    double m_dParam3 = 0.0;
    // The shape is found by the host's shape-finding run when not 0.
    int m_bAutoShapeFind = 1;
    std::vector<CVND_CableNonStressLengthItem> m_vecUnstressedLength;
    // The cable is described by m_vecNodeInfo.
    int m_bNodeInfoMode = 0;
    // 0: the initial values are lengths (mm); 1: forces (kN); 2: horizontal
    // forces (kN) for the shape finder.
    int m_nInitValueType = 0;
    CString m_strNodeInfoParam;
    double m_dNodeInfoParam = 0.0;
    std::vector<CVND_SMCNodeInfo> m_vecNodeInfo;
    std::vector<CVND_SMCDerrickInfo> m_vecDerrickInfo;

private:
    // The steps of Install.
    void TakeNodeInformation();
    void CheckAreaAndMaterial();
    void MakeNodesAndElements();
    void InstallSections(const VnModelPreprocessingOptions& options);
    void CalcUnstressedLengths();
    // The unstressed length of the element at place i from the initial
    // condition.
    void CalcElementLength(CVND_CompElement& element, size_t i);
    // The unstressed length (mm) the finder gives the element under the
    // horizontal force (N); false, reported, when it finds none.
    bool FindElementLength(const CVND_CompElement& element, const CVND_Material& material, double horizontal,
                           double& length) const;
    // One definition row per key point, the saddles' names noted.
    void AppendNodeInformationRows();
    // The material of the element's sections, its kind reported when it is
    // no cable material; null when a section, its main part or the material
    // is missing.
    const CVND_Material* FindCableMaterial(const CVND_CompElement& element) const;
    // The finder's request for the element under the horizontal force (N).
    CableSegmentRequest MakeRequest(const CVND_CompElement& element, const CVND_Material& material,
                                    double horizontal) const;

    // -1: the shape is not found; any other value is the host's.
    int m_nShapeFindingStatus = -1;
};
