#pragma once
// A stay-cable component: one group of straight cables between anchor nodes
// of other components (girders, towers, main cables) or free points the user
// places. Its own data is one cable-number record; installing turns each
// cable into two nodes and one element, the control line taking no part.
#include <tuple>
#include <vector>

#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/component/general/CVND_DerrickNumber.h"

class CVNM_ComponentTable;

class CVND_Derrick : public CVND_CurveComponent {
    DECLARE_SERIAL(CVND_Derrick)

public:
    CVND_Derrick() = default;
    ~CVND_Derrick() override = default;

    // The curve component's form, the int 1 (read and ignored), the record.
    void Serialize(CArchive& ar) override;
    // The curve component's cache form and the int 1, read and ignored.
    void SerializeCacheData(CArchive& ar) override;
    // The curve component's part, then (from another stay cable) the record.
    void Copy(const CVND_Component& other) override;
    // The curve component's form and the record under "m_DerrickNumber";
    // JSON without that key leaves the record as it is.
    void ToJsonValue(Json::Value& value) const override;
    void FromJsonValue(const Json::Value& value) override;
    DComponentType GetComponentType() const override { return COMPONENT_DERRICK; }
    // False when the other is a stay cable with another record; otherwise
    // the component base's answer (the curve settings take no part).
    bool IsDataSame(const CVND_Component& other) const override;
    // 1 when the entry of a component that an anchor node set names is the
    // object or is marked modified; the user nodes take no part.
    int GetRelationMoFlag(CVNMObject* object) const override;
    // With a model, when forced or marked modified: rebuilds every cable
    // from the record. A failed list check ends it (reported); a cable that
    // cannot be built is skipped. The mark is cleared only once the whole
    // installation ran to its end.
    void Install(const VnModelPreprocessingOptions& options) override;
    std::vector<VND_MatInfo> GetUsedMaterials() const override { return {m_DerrickNumber.m_Materail}; }

    // Every element is a segment of its own, named by its cable.
    void GetConsStageName_Inner(std::vector<std::tuple<CString, unsigned, unsigned>>& out) const override;
    void GetConsElement_Inner(std::vector<ConsElements>& out) const override;
    void GetElementList_Cons_Inner(std::vector<CVND_CompElement*>& out, const CString& name,
                                   unsigned number) const override;

    // Changes the area of one installed cable of the group and keeps it for
    // the next installation under the cable's place among the expanded
    // names; nothing for another group or a cable no element carries.
    void SetCableArea(const CString& group, const CString& cable, double area);

    // On a main cable described by its rows, a node set whose first node
    // lies at or past the node "zlzxd" is moved on to the node after it.
    // Node sets of block instances are left as they are.
    static void AdjustMainCableNodeSets(const CVNM_ComponentTable* table, std::vector<CVND_NodeSet>& sets);

    CVND_DerrickNumber m_DerrickNumber;

private:
    // The ends of the cables on one side, in order: the user nodes, or the
    // nodes of the side's node sets (adjusted on main cables).
    std::vector<CVND_CompNode*> CollectEnds(int userNodes, std::vector<CVND_CompNode>& userList,
                                            const std::vector<CVND_NodeSet>& sets) const;
    // The five list checks; false after the failure's message.
    bool CheckLists(const std::vector<CString>& names, const std::vector<CVND_CompNode*>& left,
                    const std::vector<CVND_CompNode*>& right) const;
    void InstallSections(const VnModelPreprocessingOptions& options);
};
