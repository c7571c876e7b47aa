#include "modelkeeper/stage/construction/StageLoadVectors.h"

#include "modelkeeper/core/VnArchiveCount.h"
#include "modelkeeper/component/general/CVND_ConstructSet.h"
#include "modelkeeper/loads/earthquake/CVND_AddedMass.h"
#include "modelkeeper/loads/liveload/CVND_DeckTransLine.h"
#include "modelkeeper/loads/liveload/CVND_InfluenceSurface.h"
#include "modelkeeper/loads/stageloads/CVND_StageLoads.h"
#include "modelkeeper/loads/liveload/CVND_SurfObjects.h"
#include "modelkeeper/stage/analyses/CVND_Buckling.h"
#include "modelkeeper/stage/analyses/CVND_Vibration.h"
#include "platform/afx/CArchive.h"

template <class Element>
void ArchiveSerializeVector(CArchive& ar, std::vector<Element>& list) {
    if (ar.IsStoring()) {
        ar << static_cast<int>(list.size());
        for (Element& element : list) element.Serialize(ar);
        return;
    }
    list.resize(static_cast<size_t>(ReadStoredCount(ar)));
    for (Element& element : list) element.Serialize(ar);
}

template void ArchiveSerializeVector(CArchive&, std::vector<CVND_BucklingLoad>&);
template void ArchiveSerializeVector(CArchive&, std::vector<CVND_ConstructSet>&);
template void ArchiveSerializeVector(CArchive&, std::vector<CVND_CurveItem>&);
template void ArchiveSerializeVector(CArchive&, std::vector<CVND_DeckTransSegment>&);
template void ArchiveSerializeVector(CArchive&, std::vector<CVND_InfluenceSurface>&);
template void ArchiveSerializeVector(CArchive&, std::vector<CVND_SurfLineObject>&);
template void ArchiveSerializeVector(CArchive&, std::vector<CVND_SurfPointObject>&);
template void ArchiveSerializeVector(CArchive&, std::vector<CVND_SurfPointObjectElement>&);
template void ArchiveSerializeVector(CArchive&, std::vector<CVND_Concload>&);
template void ArchiveSerializeVector(CArchive&, std::vector<CVND_ForcedDisplace>&);
template void ArchiveSerializeVector(CArchive&, std::vector<CVND_LinearLoad>&);
template void ArchiveSerializeVector(CArchive&, std::vector<CVND_UniformLoad>&);
template void ArchiveSerializeVector(CArchive&, std::vector<CVND_CompQuality>&);
template void ArchiveSerializeVector(CArchive&, std::vector<CVND_NodeQuality>&);
template void ArchiveSerializeVector(CArchive&, std::vector<CVND_VibrationLoad>&);

