#include "modelkeeper/cases/records/VnSectionLoopRecords.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <type_traits>

#include "modelkeeper/core/VnArchiveCount.h"
#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/cases/records/VnRecordStreams.h"
#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/section/kinds/CVND_SubSection_SteelPlate.h"
#include "platform/afx/CArchive.h"
#include "platform/blockstore/CVnBlockFile.h"
#include "platform/shapes/CVnBoundingBox2D.h"

// A loop's points go through the archive as one block: the bytes of a
// plane point are its x then its y, nothing between or after them, exactly
// as the two doubles stored one by one. Only this record stores points so.
static_assert(std::is_trivially_copyable_v<CVnPoint2D> && std::is_standard_layout_v<CVnPoint2D>);
static_assert(sizeof(CVnPoint2D) == 2 * sizeof(double) && offsetof(CVnPoint2D, x) == 0 &&
              offsetof(CVnPoint2D, y) == sizeof(double));
template <>
inline constexpr bool kArchiveBlockValue<CVnPoint2D> = true;

namespace Vn {

namespace {

constexpr std::size_t kPointBytes = 16;

using vnrecord::ReadPoint;
using vnrecord::WritePoint;

const auto& LengthwaySlabFields() {
    using record_fields::Field;
    using Slab = LengthwaySlab;
    static const auto table = record_fields::Fields(
        Field("m_nID", &Slab::m_nID), Field("m_nMatID", &Slab::m_nMatID), Field("m_nSubSectID", &Slab::m_nSubSectID),
        Field("m_dX1", &Slab::m_dX1), Field("m_dY1", &Slab::m_dY1), Field("m_dX2", &Slab::m_dX2),
        Field("m_dY2", &Slab::m_dY2), Field("m_dThickness", &Slab::m_dThickness));
    return table;
}

}  // namespace

void VnLoop::GetBound(CVnBoundingBox2D& box) const {
    if (m_vecPoint.empty()) {
        box.SetMinPoint(CDblPoint());
        box.SetMaxPoint(CDblPoint());
        return;
    }
    CDblPoint low(m_vecPoint.front().x, m_vecPoint.front().y);
    CDblPoint high = low;
    for (const CVnPoint2D& point : m_vecPoint) {
        low = CDblPoint(std::min(low.x, point.x), std::min(low.y, point.y));
        high = CDblPoint(std::max(high.x, point.x), std::max(high.y, point.y));
    }
    box.SetMinPoint(low);
    box.SetMaxPoint(high);
}

bool VnLoop::Read(CVnBlockFile* file) {
    VnLoop read;
    read.m_nMatID = m_nMatID;
    int count = 0;
    if (!file->ReadData(read.m_nKind) || !file->ReadData(count) || count < 0 ||
        !file->CanHold(static_cast<ULONGLONG>(count), kPointBytes)) {
        return false;
    }
    read.m_vecPoint.resize(static_cast<size_t>(count));
    for (CVnPoint2D& point : read.m_vecPoint) {
        if (!ReadPoint(file, point)) return false;
    }
    if (!file->ReadData(read.m_nSubSection) || !file->ReadData(read.m_nMatID)) return false;
    *this = std::move(read);
    return true;
}

void VnLoop::Write(CVnBlockFile* file) const {
    file->WriteData(m_nKind);
    file->WriteData(static_cast<int>(m_vecPoint.size()));
    for (const CVnPoint2D& point : m_vecPoint) WritePoint(file, point);
    file->WriteData(m_nSubSection);
    file->WriteData(m_nMatID);
}

void VnLoop::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_nKind << m_nSubSection << static_cast<int>(m_vecPoint.size());
        ar.WriteValues(std::span<const CVnPoint2D>(m_vecPoint));
        return;
    }
    // Read into a copy, so that a damaged or truncated archive leaves the
    // loop as it was.
    VnLoop loaded = *this;
    ar >> loaded.m_nKind >> loaded.m_nSubSection;
    const int count = ReadStoredCount(ar);
    ar.ReadValues(loaded.m_vecPoint, static_cast<size_t>(count));
    *this = std::move(loaded);
}

bool LengthwaySlab::From(const CVND_SubSection_SteelPlate& plate) {
    m_dThickness = plate.m_Width.GetValue();
    m_dX1 = plate.m_StartPoint.m_X.GetValue();
    m_dY1 = plate.m_StartPoint.m_Y.GetValue();
    m_dX2 = plate.m_EndPoint.m_X.GetValue();
    m_dY2 = plate.m_EndPoint.m_Y.GetValue();
    return true;
}

// A block cut short leaves the slab as it was.
bool LengthwaySlab::Read(CVnBlockFile* file) {
    LengthwaySlab read;
    if (!record_fields::ReadBlockFields(file, read, LengthwaySlabFields())) return false;
    *this = read;
    return true;
}

void LengthwaySlab::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, LengthwaySlabFields());
}

void LengthwaySlab::Print() const {
    VnPrint("<nID>%d</nID>\n", static_cast<int>(m_nID));
    VnPrint("<MatID>%d</MatID>\n", static_cast<int>(m_nMatID));
    VnPrint("<SubSectID>%d</SubSectID>\n", static_cast<int>(m_nSubSectID));
    VnPrint("<t>%G</t>\n", m_dThickness);
    VnPrint("<x1>%G</x1>\n", m_dX1);
    VnPrint("<y1>%G</y1>\n", m_dY1);
    VnPrint("<x2>%G</x2>\n", m_dX2);
    VnPrint("<y2>%G</y2>\n", m_dY2);
}

}  // namespace Vn
