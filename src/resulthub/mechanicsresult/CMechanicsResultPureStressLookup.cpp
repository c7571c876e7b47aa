// The single-case stress of a named stress point at both element ends, as
// the pure-stress query takes it off its assist stresses. It reads ordinary
// points only: a tendon point names no tendon here, so its stress is left
// as it was and the point still counts as found.
#include "modelkeeper/resulthubcenter/VnMessage.h"
#include "resulthub/mechanicsresult/CMechanicsResult.h"
#include "resulthub/results/CVnDataIndex.h"
#include "resulthub/stress/CVnStressPointSection.h"
#include "resulthub/stress/StressPair.h"
#include "resulthub/vnelasticstress/VnStructElasticSingleStress.h"

namespace {

// The factor of the element's end: the first or second of exactly two.
double EndImpactFactor(const VnData::VnElementElasticSingleStress& stresses, bool left) {
    if (stresses.m_vecImpactFactor.size() != 2) return 1.0;
    return left ? stresses.m_vecImpactFactor[0] : stresses.m_vecImpactFactor[1];
}

// The stress of point id (its place in the end's point list, from 1).
bool ReadPointStress(const VnData::VnStructElasticSingleStress& block, const CVnStressPointSection& points,
                     unsigned element, int id, bool left, bool impact, VnData::Stress& out) {
    if (id < 1 || id > static_cast<int>(points.m_vecPoint.size())) return false;
    const VnData::VnElementElasticSingleStress* stresses = block.GetAt(static_cast<int>(element));
    if (!stresses) return false;
    if (points.m_vecPoint[static_cast<std::size_t>(id - 1)].IsTendonPoint()) return true;
    const VnData::VnPointElasticSingleStress* point =
        (left ? stresses->m_LeftPoints : stresses->m_RightPoints).GetAt(id);
    if (!point || !point->IsSingleStress()) return false;
    point->GetSingleStress(out);
    if (impact) {
        const double factor = EndImpactFactor(*stresses, left);
        for (int i = 0; i < out.GetDataSize(); ++i) out[i] *= factor;
    }
    return true;
}

}  // namespace

bool CMechanicsResult::GetElementStress(unsigned element, const Vn::LoadCase& loadCase, int subSection,
                                        const CString& point, VnData::StressPair& out) const {
    // Sub-section 0 searches every sub-section of the point tables.
    if (subSection == 0) VnTrace("应力点[%s]所在的子截面序号为0,修改成默认值1", point.GetString());
    const int stage = static_cast<int>(loadCase.m_nStageNo);
    CVnDataIndex path;
    path.SetSingleStress(loadCase);
    const VnData::VnStructElasticSingleStress* block = GetSectionStress(path);
    if (!block) {
        out.first.SetDataSize(false);
        out.second.SetDataSize(false);
        return false;
    }
    const bool impact = loadCase.m_eLoadProp == Vn::LOAD_LIVE_EFFECT_IMPACT;
    bool any = false;
    for (bool left : {true, false}) {
        CString name = point;
        if (point == "TOP" || point == "BOT") {
            CString top, bottom;
            int topId = 0, bottomId = 0;
            if (GetBotAndTopStressPoint(element, left, static_cast<unsigned>(stage), top, bottom, topId, bottomId,
                                        subSection)) {
                name = point == "TOP" ? top : bottom;
            }
        }
        const int id = GetStressPointID(element, left, name, subSection, stage);
        const CVnStressPointSection* points = GetStressPointSection(element, left, false, stage);
        if (id <= 0 || !points) continue;
        any = true;
        ReadPointStress(*block, *points, element, id, left, impact, left ? out.first : out.second);
    }
    return any;
}
