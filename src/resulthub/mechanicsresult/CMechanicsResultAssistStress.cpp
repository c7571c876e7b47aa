// The assist stresses of a load case that the stress calculation stores
// beside the ordinary section stresses (warping, self-equilibrating and
// torsion shear stresses), the pure stress of a point that takes the first
// two off its ordinary stress, and the warping effect of an element.
#include "resulthub/mechanicsresult/CMechanicsResult.h"
#include "resulthub/records/stresses/VnPointAssistStressAll.h"
#include "resulthub/records/effects/VnWrapStageEffect.h"
#include "resulthub/results/file/CVnDataIndex.h"
#include "resulthub/stress/StressPair.h"

namespace {

// Traffic live loads carry impact factors that the assist blocks keep per
// element end.
bool IsImpactCase(const Vn::LoadCase& loadCase) { return loadCase.m_eLoadProp == Vn::LOAD_LIVE_EFFECT_IMPACT; }

// The result kinds of the warping effects, total and increment.
constexpr int kWarpingTotal = 3;
constexpr int kWarpingIncrement = 4;

// The stress of the asked end, found at both ends by the block's search.
template <class Point, class Search>
bool TakeEnd(bool left, Point& out, Search search) {
    Point atLeft;
    Point atRight;
    if (!search(atLeft, atRight)) return false;
    out = left ? atLeft : atRight;
    return true;
}

// Both ends through the point form, each converted; a missing end converts
// its default record.
template <class Point, class PointForm>
bool FillPair(VnData::StressPair& out, PointForm pointForm) {
    bool any = false;
    for (bool left : {true, false}) {
        Point point;
        any = pointForm(left, point) || any;
        point.ToStress(left ? out.first : out.second);
    }
    return any;
}

// The id of the named point at the end. "TOP" and "BOT" name the end's top
// and bottom points, as the ordinary stress that the pure stress starts
// from resolves them: left unresolved they would name no point, and the
// pure stress would keep its assist stresses.
int EndPointID(const CMechanicsResult& reader, unsigned element, bool left, const Vn::LoadCase& loadCase,
               int subSection, const CString& point) {
    const unsigned stage = loadCase.m_nStageNo;
    CString name = point;
    if (point == "TOP" || point == "BOT") {
        CString top, bottom;
        int topId = 0, bottomId = 0;
        if (reader.GetBotAndTopStressPoint(element, left, stage, top, bottom, topId, bottomId, subSection)) {
            name = point == "TOP" ? top : bottom;
        }
    }
    return reader.GetStressPointID(element, left, name, subSection, static_cast<int>(stage));
}

}  // namespace

bool CMechanicsResult::GetElementWrapStress(unsigned element, bool left, const Vn::LoadCase& loadCase, int pointId,
                                            VnData::VnPointWrapStress& out,
                                            const VnData::VnStructWrapStress* block) const {
    if (!block) {
        CVnDataIndex path;
        path.SetElementWrapStress(loadCase);
        block = GetElementWrapStress(path);
    }
    if (!block) return false;
    return TakeEnd(left, out, [&](VnData::VnPointWrapStress& l, VnData::VnPointWrapStress& r) {
        return block->Find(IsImpactCase(loadCase), static_cast<int>(element), pointId, l, r);
    });
}

bool CMechanicsResult::GetElementWrapStress(unsigned element, bool left, const Vn::LoadCase& loadCase,
                                            int subSection, const CString& point, VnData::VnPointWrapStress& out,
                                            const VnData::VnStructWrapStress* block) const {
    const int id = EndPointID(*this, element, left, loadCase, subSection, point);
    return GetElementWrapStress(element, left, loadCase, id, out, block);
}

bool CMechanicsResult::GetElementWrapStress(unsigned element, const Vn::LoadCase& loadCase, int subSection,
                                            const CString& point, VnData::StressPair& out) const {
    return FillPair<VnData::VnPointWrapStress>(out, [&](bool left, VnData::VnPointWrapStress& stress) {
        return GetElementWrapStress(element, left, loadCase, subSection, point, stress, nullptr);
    });
}

bool CMechanicsResult::GetElementSelfStress(unsigned element, bool left, const Vn::LoadCase& loadCase, int pointId,
                                            VnData::VnPointSelfStress& out,
                                            const VnData::VnStructSelfStress* block) const {
    if (!loadCase.IsGenSelfStress()) return false;
    if (!block) {
        CVnDataIndex path;
        path.SetElementSelfStress(loadCase);
        block = GetElementSelfStress(path);
    }
    if (!block) return false;
    return TakeEnd(left, out, [&](VnData::VnPointSelfStress& l, VnData::VnPointSelfStress& r) {
        return block->FindSelfStress(static_cast<int>(element), pointId, l, r);
    });
}

bool CMechanicsResult::GetElementSelfStress(unsigned element, bool left, const Vn::LoadCase& loadCase,
                                            int subSection, const CString& point,
                                            VnData::VnPointSelfStress& out) const {
    const int id = EndPointID(*this, element, left, loadCase, subSection, point);
    return GetElementSelfStress(element, left, loadCase, id, out);
}

bool CMechanicsResult::GetElementSelfStress(unsigned element, const Vn::LoadCase& loadCase, int subSection,
                                            const CString& point, VnData::StressPair& out) const {
    return FillPair<VnData::VnPointSelfStress>(out, [&](bool left, VnData::VnPointSelfStress& stress) {
        return GetElementSelfStress(element, left, loadCase, subSection, point, stress);
    });
}

bool CMechanicsResult::GetElementTorsionStress(unsigned element, bool left, const Vn::LoadCase& loadCase,
                                               int pointId, VnData::VnPointTorsionStress& out,
                                               const VnData::VnStructTorsionStress* block) const {
    if (!block) {
        CVnDataIndex path;
        path.SetElementTorsionStress(loadCase);
        block = GetElementTorsionStress(path);
    }
    if (!block) return false;
    return TakeEnd(left, out, [&](VnData::VnPointTorsionStress& l, VnData::VnPointTorsionStress& r) {
        return block->FindTorsionStress(IsImpactCase(loadCase), static_cast<int>(element), pointId, l, r);
    });
}

bool CMechanicsResult::GetElementTorsionStress(unsigned element, bool left, const Vn::LoadCase& loadCase,
                                               int subSection, const CString& point,
                                               VnData::VnPointTorsionStress& out) const {
    const int id = EndPointID(*this, element, left, loadCase, subSection, point);
    return GetElementTorsionStress(element, left, loadCase, id, out);
}

bool CMechanicsResult::GetElementTorsionStress(unsigned element, const Vn::LoadCase& loadCase, int subSection,
                                               const CString& point, VnData::StressPair& out) const {
    return FillPair<VnData::VnPointTorsionStress>(out, [&](bool left, VnData::VnPointTorsionStress& stress) {
        return GetElementTorsionStress(element, left, loadCase, subSection, point, stress);
    });
}

bool CMechanicsResult::GetElementAssistStress(unsigned element, bool left, const Vn::LoadCase& loadCase,
                                              int subSection, const CString& point,
                                              VnData::VnPointAssistStressAll& out) const {
    // A kind the case does not store leaves its member as it was: the checks
    // take the three together and ask no answer of each.
    GetElementWrapStress(element, left, loadCase, subSection, point, out.m_Wrap, nullptr);
    GetElementSelfStress(element, left, loadCase, subSection, point, out.m_Self);
    GetElementTorsionStress(element, left, loadCase, subSection, point, out.m_Torsion);
    return true;
}

bool CMechanicsResult::GetElementPureStress(unsigned element, const Vn::LoadCase& loadCase, int subSection,
                                            const CString& point, VnData::StressPair& out) const {
    if (!GetElementStress(element, loadCase, subSection, point, out)) return false;
    VnData::StressPair warping;
    if (GetElementWrapStress(element, loadCase, subSection, point, warping)) out -= warping;
    VnData::StressPair self;
    if (GetElementSelfStress(element, loadCase, subSection, point, self)) out -= self;
    return true;
}

bool CMechanicsResult::GetElementWrapEffect(unsigned element, const Vn::LoadCase& loadCase,
                                            VnData::VnWrapElementEffect& out) const {
    Vn::LoadCase warping = OperationRead(loadCase);
    warping.m_nSubIndex = loadCase.m_nSubIndex != 0 ? kWarpingIncrement : kWarpingTotal;
    CVnDataIndex path;
    if (!DataIndexString(warping, path, true, true)) return false;
    CString type;
    const DataBlock* block = nullptr;
    // A path the file names but whose block cannot be read is a failure,
    // as is a block of another class: neither holds a warping effect.
    if (!ReadTypedBlock(path, type, block, false)) return false;
    const auto* effects = dynamic_cast<const VnData::VnWrapStageEffect*>(block);
    VnData::VnWrapElementEffect found;
    if (!effects || !effects->Find(static_cast<int>(element), found)) return false;
    if (IsImpactCase(loadCase)) {
        double positive = 1.0;
        double negative = 1.0;
        GetTrafficImpactFactor(loadCase, positive, negative);
        found *= positive;
    }
    out = found;
    return true;
}
