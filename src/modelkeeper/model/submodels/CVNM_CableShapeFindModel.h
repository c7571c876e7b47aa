#pragma once
// A cable shape-finding model: one of the model kinds the project's model
// table holds. It keeps the input of a shape-finding calculation of a
// suspended cable (the nodes that divide it into spans, its hangers, a few
// material values) and the computed shape points as cache data. Nothing in
// this system calculates with it: it is created, named, edited through the
// operations below, copied, stored and cached.
//
// Indices are 0-based. A returned record pointer stays valid until its list
// next changes. The nodes are not kept sorted: the span lookups take the
// direction from the nodes' x.
#include <array>
#include <vector>

#include "modelkeeper/core/CVNM_Basic.h"
#include "modelkeeper/model/submodels/CableShapeFindRecords.h"

class CVNM_CableShapeFindModel : public CVNMObject {
    DECLARE_SERIAL(CVNM_CableShapeFindModel)

public:
    using FurtherValues = std::array<double, 6>;

    CVNM_CableShapeFindModel();
    ~CVNM_CableShapeFindModel() override = default;

    // The header, version 4, the name, the first value and the two moduli,
    // the first integer setting, the unit weights (from version 2), the
    // nodes, the hangers, the switch (from version 3) and the second integer
    // setting (from version 4). Any version outside 1..4 raises the
    // archive's error.
    void Serialize(CArchive& ar) override;
    // The header's cache form, version 1 (any value reads), the shape
    // points.
    void SerializeCacheData(CArchive& ar) override;
    // The base part always; the rest, shape points aside, only from another
    // shape-finding model.
    void Copy(const CVNMObject& other) override;
    CString GetName() const override { return m_Basic.GetName(); }
    void SetName(const CString& name) override { m_Basic.SetName(name); }

    // Appends a node; the first node of an empty model is appended twice,
    // as the start and the end of its first span, and the first is returned.
    CVND_CSFNode* AddSpan(double x, double value2, double value3, double value4, bool flag,
                          const FurtherValues& further);
    // Inserts the node before node index; an index beyond the last node
    // appends through AddSpan, index 0 of an empty model appends the node
    // once. Then every hanger takes the span number of its x. Null, with
    // nothing changed, for a negative index or an index above 0 on an empty
    // model.
    CVND_CSFNode* InsertSpan(int index, double x, double value2, double value3, double value4, bool flag,
                             const FurtherValues& further);
    // Inserts a copy of node index at index, or, from the last node on, a
    // copy of the last node (appended beyond it); then every hanger takes
    // the span number of its x. Null with fewer than two nodes or a negative
    // index.
    CVND_CSFNode* InsertSpan(int index);
    // Appends a hanger whose seventh value is 0; span number 0 is replaced
    // by the one of x.
    CVND_CSFHanger* AddHanger(double x, double value2, double value3, double value4, double value5, double value6,
                              double value8, bool flag, int spanNo);
    // Inserts a hanger before hanger index, with the span number of x and
    // the seventh value 0; an index at or beyond the count, or a negative
    // one, appends through AddHanger.
    CVND_CSFHanger* InsertHanger(int index, double x, double value2, double value3, double value4, double value5,
                                 double value6, double value8, bool flag);
    // Index 0 inserts a hanger of zeros at the front, a negative index
    // appends one; from 1 to the count it inserts at index a copy of hanger
    // index - 1 without its seventh value. Null beyond the count.
    CVND_CSFHanger* InsertHanger(int index);
    // Removes the end node of the span and renumbers the hangers; false for
    // an index that names no span.
    bool eraseSpan(int span);
    bool eraseHanger(int index);
    // Appends nodes until the model has n spans: copies of the last node,
    // or nodes of zeros with the flag set while it has fewer than two;
    // false when it already has n spans or more.
    bool resizeSpans(int n);
    // Appends copies of the last hanger (zeros without one), each with the
    // seventh value 0 and the span number of its x, until there are n;
    // false when there are n or more already.
    bool resizeHangers(int n);

    // 1 when every node lies after the first node in x, -1 when every node
    // lies before it (nodes equal to the first count either way), 0 for no
    // nodes, all nodes equal, or nodes on both sides of the first.
    int CheckSpans() const;
    // The span that holds x: the first span whose end node x does not lie
    // beyond; 0 without nodes, -1 when the nodes have no direction, -2 when
    // x lies before the first node, -3 beyond the last.
    int GetSpanNo(double x) const;
    CVND_CSFNode* GetStartNode(int span);
    CVND_CSFNode* GetEndNode(int span);
    // The number of nodes - 1 (-1 for an empty model).
    int GetN_Spans() const { return static_cast<int>(m_vecNode.size()) - 1; }
    // Every hanger takes the span number of its x; false without hangers.
    bool UpdateHangerLocal();

    int m_nSetting2 = 6;
    int m_nSetting1 = 0;
    CVNM_Basic m_Basic;
    double m_dValue1 = 10.0;
    // The moduli default to steel's (MPa), the unit weights to steel's
    // (kN/m3).
    double m_dModulus1 = 205000.0;
    double m_dModulus2 = 205000.0;
    double m_dUnitWeight1 = 78.5;
    double m_dUnitWeight2 = 78.5;
    bool m_bSwitch = true;
    std::vector<CVND_CSFNode> m_vecNode;
    std::vector<CVND_CSFHanger> m_vecHanger;
    // Cache data.
    std::vector<CVND_CSFShape> m_vecShape;
};
