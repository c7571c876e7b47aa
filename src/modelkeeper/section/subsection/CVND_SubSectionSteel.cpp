/*
 * Archives one bar record: a run of fields common to the versions, then those added in versions 2
 * to 4.
 */
#include "modelkeeper/section/subsection/CVND_SubSectionSteel.h"

#include <type_traits>

#include "modelkeeper/section/template/SectionRecordArchive.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

constexpr int kSubSectionSteelVersion = 4;

// A section's list of bars grows and is read by moves, not copies.
static_assert(std::is_nothrow_move_constructible_v<CVND_SubSectionSteel>);

}  // namespace

void CVND_SubSectionSteel::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kSubSectionSteelVersion);
    SerializeFields(ar, m_nInstance, m_Point, m_dDiameter, m_nCatenationCount, m_nOverlapCount, m_dBarPos,
                    m_BarSteel, m_strBarName, m_bWeldedSkeleton, m_bInclined);
    // Later fields come in version order behind the common run. Reading a version 3 archive skips
    // the last test, so a newly made record keeps section code 2.
    if (version >= 2) SerializeField(ar, m_nMaterialId);
    if (version >= 3) SerializeField(ar, m_nBarLineID);
    if (version >= 4) SerializeField(ar, m_nSectionCode);
}
