#include "modelkeeper/steel/base/ShapeData.h"

#include "modelkeeper/steel/base/SteelEntryForms.h"
#include "platform/afx/CArchive.h"

const int ShapeData::m_sVersion = 5;

namespace {

// A count, then x, y and z of each point. The points are read one by one,
// so a count beyond what was stored runs into the end of the archive
// instead of allocating for it; a negative count reads as none.
struct ShapePointsOneByOne {
    static void Archive(CArchive& ar, std::vector<CDblPoint3>& points) {
        if (ar.IsStoring()) {
            ar << static_cast<int>(points.size());
            for (const CDblPoint3& point : points) ar << point;
            return;
        }
        int count = 0;
        ar >> count;
        points.clear();
        for (int i = 0; i < count; ++i) {
            CDblPoint3 point;
            ar >> point;
            points.push_back(point);
        }
    }
};

}  // namespace

// In the archive's order; a field a version did not have keeps its value.
const auto& ShapeData::FieldTable() {
    using record_fields::Field;
    using steel_entry_forms::CurveForm;
    static const auto table = record_fields::Fields(
        Field("m_dLength", &ShapeData::m_dLength).Since(2), Field("m_dStartAngle", &ShapeData::m_dStartAngle).Since(3),
        Field("m_dEndAngle", &ShapeData::m_dEndAngle).Since(3),
        Field("m_strStartSubSection", &ShapeData::m_strStartSubSection).Since(3),
        Field("m_strEndSubSection", &ShapeData::m_strEndSubSection).Since(3),
        Field("m_dStartHeight", &ShapeData::m_dStartHeight).Since(3),
        Field("m_dEndHeight", &ShapeData::m_dEndHeight).Since(3),
        Field("m_nStartSectionID", &ShapeData::m_nStartSectionID).Since(4),
        Field("m_nEndSectionID", &ShapeData::m_nEndSectionID).Since(4),
        Field("m_MergedPlan", &ShapeData::m_MergedPlan).StoredAs<CurveForm>().Since(5),
        Field("m_MergedElevation", &ShapeData::m_MergedElevation).StoredAs<CurveForm>().Since(5),
        Field("m_PlanCurve", &ShapeData::m_PlanCurve).StoredAs<CurveForm>(),
        Field("m_ElevationCurve", &ShapeData::m_ElevationCurve).StoredAs<CurveForm>(),
        Field("m_vecPointA", &ShapeData::m_vecPointA).StoredAs<ShapePointsOneByOne>(),
        Field("m_vecPointB", &ShapeData::m_vecPointB).StoredAs<ShapePointsOneByOne>());
    return table;
}

void ShapeData::Serialize(CArchive& ar) {
    const int version = steel_entry_forms::SerializeEntryVersion(ar, m_sVersion);
    record_fields::ArchiveFieldsInPlace(ar, *this, FieldTable(), version);
}
