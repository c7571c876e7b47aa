#include "modelkeeper/stage/construction/StageLoadVectors.h"

#include <json/value.h>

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

template <class Element>
bool IsDataSameVector(const std::vector<Element>& first, const std::vector<Element>& second) {
    if (first.size() != second.size()) return false;
    for (size_t index = 0; index < first.size(); ++index) {
        if (!first[index].IsDataSame(second[index])) return false;
    }
    return true;
}

template <class Element>
unsigned VectorFromJsonValue(const Json::Value& value, std::vector<Element>& list) {
    list.clear();
    if (!value.isArray()) return 0;
    for (const Json::Value& entry : value) {
        Element element;
        element.FromJsonValue(entry);
        list.push_back(element);
    }
    return value.size();
}

template <class Element>
void VectorToJsonValue(Json::Value& value, const std::vector<Element>& list) {
    for (const Element& element : list) {
        Json::Value entry;
        element.ToJsonValue(entry);
        value.append(entry);
    }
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

template bool IsDataSameVector(const std::vector<CVND_Concload>&, const std::vector<CVND_Concload>&);
template bool IsDataSameVector(const std::vector<CVND_ConstructSet>&, const std::vector<CVND_ConstructSet>&);
template bool IsDataSameVector(const std::vector<CVND_CurveItem>&, const std::vector<CVND_CurveItem>&);
template bool IsDataSameVector(const std::vector<CVND_DeckTransSegment>&, const std::vector<CVND_DeckTransSegment>&);
template bool IsDataSameVector(const std::vector<CVND_SurfLineObject>&, const std::vector<CVND_SurfLineObject>&);
template bool IsDataSameVector(const std::vector<CVND_SurfPointObject>&, const std::vector<CVND_SurfPointObject>&);
template bool IsDataSameVector(const std::vector<CVND_SurfPointObjectElement>&,
                               const std::vector<CVND_SurfPointObjectElement>&);

template unsigned VectorFromJsonValue(const Json::Value&, std::vector<CVND_Concload>&);
template unsigned VectorFromJsonValue(const Json::Value&, std::vector<CVND_DeckTransSegment>&);

template void VectorToJsonValue(Json::Value&, const std::vector<CVND_Concload>&);
template void VectorToJsonValue(Json::Value&, const std::vector<CVND_DeckTransSegment>&);
