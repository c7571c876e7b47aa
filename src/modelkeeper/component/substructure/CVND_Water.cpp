#include "modelkeeper/component/substructure/CVND_Water.h"

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnCompare.h"

namespace {

constexpr double kWaterTolerance = 1e-6;

// The archive form after the version, in stored order; one list for both
// directions so that the two can never drift apart.
template <class Record, class Visit>
void VisitWaterFields(Record& water, Visit&& visit) {
    visit(water.m_strName);
    visit(water.m_dValue1);
    visit(water.m_nValue1);
    visit(water.m_dValue2);
    visit(water.m_dValue3);
    visit(water.m_dValue4);
    visit(water.m_dValue5);
    visit(water.m_nValue2);
    visit(water.m_dValue6);
    visit(water.m_dValue7);
    visit(water.m_dValue8);
    visit(water.m_nValue3);
    visit(water.m_dValue9);
    visit(water.m_dValue10);
    visit(water.m_dValue11);
    visit(water.m_dValue12);
    visit(water.m_id);
}

bool SameField(const CString& a, const CString& b) { return a == b; }
bool SameField(int a, int b) { return a == b; }
bool SameField(unsigned a, unsigned b) { return a == b; }
bool SameField(double a, double b) { return IsSameDouble(a, b, kWaterTolerance); }

}  // namespace

void CVND_Water::Serialize(CArchive& ar) {
    SerializeVersion(ar, 1);
    if (ar.IsStoring()) {
        VisitWaterFields(*this, [&](const auto& field) { ar << field; });
    } else {
        VisitWaterFields(*this, [&](auto& field) { ar >> field; });
    }
}

bool CVND_Water::IsDataSame(const CVND_Water& other) const {
    return SameField(m_strName, other.m_strName) && SameField(m_dValue1, other.m_dValue1) &&
           SameField(m_nValue1, other.m_nValue1) && SameField(m_dValue2, other.m_dValue2) &&
           SameField(m_dValue3, other.m_dValue3) && SameField(m_dValue4, other.m_dValue4) &&
           SameField(m_dValue5, other.m_dValue5) && SameField(m_nValue2, other.m_nValue2) &&
           SameField(m_dValue6, other.m_dValue6) && SameField(m_dValue7, other.m_dValue7) &&
           SameField(m_dValue8, other.m_dValue8) && SameField(m_nValue3, other.m_nValue3) &&
           SameField(m_dValue9, other.m_dValue9) && SameField(m_dValue10, other.m_dValue10) &&
           SameField(m_dValue11, other.m_dValue11) && SameField(m_dValue12, other.m_dValue12) &&
           SameField(m_id, other.m_id);
}
