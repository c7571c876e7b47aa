#pragma once
// The records of a cable shape-finding model: the nodes that divide the
// cable into spans, its hangers and the computed shape points. The meaning
// of their values belongs to the tool that edits and computes the model;
// this system stores them as they are.
#include <array>

class CArchive;
class CVNM_CableShapeFindModel;

// A span node: a span runs from node i to node i + 1.
class CVND_CSFNode {
public:
    CVND_CSFNode() = default;
    CVND_CSFNode(double x, double value3) : m_dX(x), m_dValue3(value3) {}

    // Version 3: x, the second to fourth values, the flag, the six further
    // values. Version 1 holds x and the third value, version 2 x and the
    // second to fourth values; any other version raises the archive's error.
    void Serialize(CArchive& ar);

    // Orders the nodes and locates the hangers.
    double m_dX = 0.0;
    double m_dValue2 = 0.0;
    double m_dValue3 = 0.0;
    double m_dValue4 = 0.0;
    std::array<double, 6> m_dFurther{};
    bool m_bFlag = true;
};

class CVND_CSFHanger {
public:
    CVND_CSFHanger() = default;
    // With a model, the span number is the one of x in it.
    CVND_CSFHanger(double x, double value5, double value6, double value8, const CVNM_CableShapeFindModel* model);

    // Version 4: x, the second to eighth values, the flag, the span number.
    // Version 3 lacks the seventh value; version 2 holds x, the second to
    // fourth values, a dropped double, the fifth, sixth and eighth values,
    // the flag and the span number; version 1 x, a dropped double, the
    // fifth, sixth and eighth values and the span number. Any other version
    // raises the archive's error.
    void Serialize(CArchive& ar);

    // The hanger's position along the cable.
    double m_dX = 0.0;
    double m_dValue2 = 0.0;
    double m_dValue3 = 0.0;
    double m_dValue4 = 0.0;
    double m_dValue5 = 0.0;
    double m_dValue6 = 0.0;
    // Kept only by a stored form of version 4 and by copies of the model.
    double m_dValue7 = 0.0;
    double m_dValue8 = 0.0;
    bool m_bFlag = false;
    // The span the hanger lies in (CVNM_CableShapeFindModel::GetSpanNo).
    int m_nSpanNo = 0;
};

// A computed shape point: three stored values between an unstored leading
// value and three further ones.
class CVND_CSFShape {
public:
    // Version 1: the three stored values; any other version raises the
    // archive's error.
    void Serialize(CArchive& ar);

    double m_dLead = 0.0;
    std::array<double, 3> m_dStored{};
    std::array<double, 3> m_dFurther{};
};
