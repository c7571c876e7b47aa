#pragma once
// A foundation of the substructure as a component: the complete design data
// of one cap-pile, pile-column or spread foundation. In the structural model
// it is one point: installing builds one node at the foundation point and
// one zero-length spring element on it. It also answers where each pile head
// lies and gives its node the foundation's axes.
#include <tuple>
#include <utility>
#include <vector>

#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/substructure/CVND_Fdn_CapStruct.h"
#include "modelkeeper/component/substructure/CVND_Fdn_Check.h"
#include "modelkeeper/component/substructure/CVND_Fdn_Envi.h"
#include "modelkeeper/component/substructure/CVND_Fdn_Location.h"
#include "modelkeeper/component/substructure/CVND_Fdn_PileStruct.h"
#include "modelkeeper/component/substructure/CVND_Fdn_RectEx.h"
#include "modelkeeper/component/substructure/CVND_Fdn_UEx.h"

class CVnAxis3D;

class CVND_Fdn_CapPileFdn : public CVND_Component {
    DECLARE_SERIAL(CVND_Fdn_CapPileFdn)

public:
    CVND_Fdn_CapPileFdn();
    ~CVND_Fdn_CapPileFdn() override;

    // The base's design data, then the foundation's version and records; a
    // version-1 archive holds no calculation flag and keeps the current one.
    void Serialize(CArchive& ar) override;
    void SerializeCacheData(CArchive& ar) override;
    // The base copy, and the foundation's fields from another foundation.
    void Copy(const CVND_Component& other) override;
    // The base's members, then the foundation's fields under their member
    // names. Reading JSON without them keeps the fields as they are.
    void ToJsonValue(Json::Value& value) const override;
    void FromJsonValue(const Json::Value& value) override;
    DComponentType GetComponentType() const override { return COMPONENT_CAP_PILE_FDN; }
    // All design data of the foundation, then the base's.
    bool IsDataSame(const CVND_Component& other) const override;
    // With a model, when forced or marked modified: one node at the point
    // (metres to millimetres), one spring element on it and the
    // construction group "R". The mark is cleared once all is built.
    void Install(const VnModelPreprocessingOptions& options) override;
    // The materials of the records the foundation kind uses.
    std::vector<VND_MatInfo> GetUsedMaterials() const override;

    // 1 for the spread foundations (kinds 2 and 3), else 0.
    int IsExFdn() const { return static_cast<unsigned>(m_nFdnType - 2) < 2u ? 1 : 0; }
    // The global point of one pile head, the cap's thickness below the
    // foundation point; a default point for a row or pile out of range.
    CDblPoint3 GetCapPilePoint(int row, int column) const;
    // Appends the pile heads of every row in order.
    void GetCapPilePoint(std::vector<CDblPoint3>& points) const;
    // The node's axes: X the second horizontal axis, Y the foundation
    // direction, Z upwards, at the node's point. False, with the global
    // axes at the origin, when no node has the id.
    bool GetLocalAxis(unsigned nodeId, double distance, CVnAxis3D& axis) const override;
    // The one construction piece "R" from node 1 to node 1.
    void GetConsStageName_Inner(std::vector<std::tuple<CString, unsigned, unsigned>>& pieces) const override;
    // The one group "R" with every element of the foundation.
    void GetConsElement_Inner(std::vector<ConsElements>& groups) const override;
    // Every element, whatever the construction name.
    void GetElementList_Cons_Inner(std::vector<CVND_CompElement*>& elements, const CString& name,
                                   unsigned id) const override;

    // Stored for the host; nothing reads it.
    int m_nSetting = 0;
    // 0 cap-pile, 1 pile-column, 2 U-shaped spread, 3 rectangular spread.
    int m_nFdnType = 0;
    CVND_Fdn_Location m_Location;
    CVND_Fdn_Envi m_Envi;
    CVND_Fdn_CapStruct m_CapStruct;
    CVND_Fdn_PileStruct m_PileStruct;
    CVND_Fdn_Check m_Check;
    CVND_Fdn_UEx m_UEx;
    CVND_Fdn_RectEx m_RectEx;
    // Copied into the foundation's spring element; a stage lists only the
    // foundations whose flag is set.
    int m_nCalcFlag = 1;

private:
    // The foundation direction and the second horizontal axis, of unit
    // length. A zero or vertical direction spans no plan: it is reported and
    // (1, 0, 0) stands in.
    void GetPlanAxes(CQVMathLib2::Vector3d& direction, CQVMathLib2::Vector3d& second) const;
    // The pile's head from the unit axes of GetPlanAxes.
    CDblPoint3 PileHead(const std::pair<double, double>& pile, const CQVMathLib2::Vector3d& direction,
                        const CQVMathLib2::Vector3d& second) const;
    void BuildNodeAndElement();
};
