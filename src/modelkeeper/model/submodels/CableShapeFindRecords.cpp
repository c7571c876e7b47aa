#include "modelkeeper/model/submodels/CableShapeFindRecords.h"

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/model/submodels/CVNM_CableShapeFindModel.h"
#include "platform/afx/CArchive.h"

namespace {

constexpr int kNodeVersion = 3;
constexpr int kHangerVersion = 4;
constexpr int kShapeVersion = 1;

// The stored version, which must lie in 1..newest.
int LoadVersion(CArchive& ar, int newest) {
    int version = 0;
    ar >> version;
    if (version < 1 || version > newest) ThrowUnknownVersion(ar);
    return version;
}

template <std::size_t N>
void StoreValues(CArchive& ar, const std::array<double, N>& values) {
    for (double value : values) ar << value;
}

template <std::size_t N>
void LoadValues(CArchive& ar, std::array<double, N>& values) {
    for (double& value : values) ar >> value;
}

}  // namespace

// Loading reads into a fresh record, so that what a version does not hold
// is at its default and a failed read leaves this record as it was.
void CVND_CSFNode::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << kNodeVersion << m_dX << m_dValue2 << m_dValue3 << m_dValue4 << m_bFlag;
        StoreValues(ar, m_dFurther);
        return;
    }
    CVND_CSFNode read;
    const int version = LoadVersion(ar, kNodeVersion);
    if (version == 1) {
        ar >> read.m_dX >> read.m_dValue3;
    } else {
        ar >> read.m_dX >> read.m_dValue2 >> read.m_dValue3 >> read.m_dValue4;
    }
    if (version >= 3) {
        ar >> read.m_bFlag;
        LoadValues(ar, read.m_dFurther);
    }
    *this = read;
}

CVND_CSFHanger::CVND_CSFHanger(double x, double value5, double value6, double value8,
                               const CVNM_CableShapeFindModel* model)
    : m_dX(x), m_dValue5(value5), m_dValue6(value6), m_dValue8(value8) {
    if (model) m_nSpanNo = model->GetSpanNo(x);
}

void CVND_CSFHanger::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << kHangerVersion << m_dX << m_dValue2 << m_dValue3 << m_dValue4 << m_dValue5 << m_dValue6 << m_dValue7
           << m_dValue8 << m_bFlag << m_nSpanNo;
        return;
    }
    CVND_CSFHanger read;
    const int version = LoadVersion(ar, kHangerVersion);
    double dropped = 0.0;
    ar >> read.m_dX;
    if (version == 1) {
        ar >> dropped >> read.m_dValue5 >> read.m_dValue6 >> read.m_dValue8 >> read.m_nSpanNo;
    } else if (version == 2) {
        ar >> read.m_dValue2 >> read.m_dValue3 >> read.m_dValue4 >> dropped >> read.m_dValue5 >> read.m_dValue6 >>
            read.m_dValue8 >> read.m_bFlag >> read.m_nSpanNo;
    } else {
        ar >> read.m_dValue2 >> read.m_dValue3 >> read.m_dValue4 >> read.m_dValue5 >> read.m_dValue6;
        if (version >= 4) ar >> read.m_dValue7;
        ar >> read.m_dValue8 >> read.m_bFlag >> read.m_nSpanNo;
    }
    *this = read;
}

void CVND_CSFShape::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << kShapeVersion;
        StoreValues(ar, m_dStored);
        return;
    }
    LoadVersion(ar, kShapeVersion);
    std::array<double, 3> stored{};
    LoadValues(ar, stored);
    m_dStored = stored;
}
