// Building a check section: from a finite-element end, from a section
// instance at a tendon anchor, from a lattice member, by taking the nearer
// of two prepared sections, and the refinement of its mesh.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "curveworks/section/CSectionMesh.h"
#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/component/general/CVND_BellyBar.h"
#include "modelkeeper/component/lattice/CVND_CFTComponent.h"
#include "modelkeeper/fem/elements/CVNF_Element.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/material/CVNM_Material.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/cases/CCodeSettings.h"
#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/section/effective/CVND_SectionValidWidth.h"
#include "modelkeeper/section/foldedplate/CVND_SubSection_FoldedPlate.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/instance/CVND_SectionalProperties.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Circle.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Rect.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Ring.h"
#include "modelkeeper/section/kinds/CVND_SubSection_SteelPlate.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "modelkeeper/stage/table/CVNM_ConstructStageTable.h"
#include "platform/shapes/VnMath.h"
#include "codes/rules/CGuiFanP0.h"
#include "platform/shapes/CVnRect2D.h"
#include "resulthub/records/steel/TendonStageRst.h"
#include "resulthub/stress/CVnStressPointSection.h"
#include "resulthub/checks/sections/CVnCheckSection.h"
#include "resulthub/checks/sections/SubStageCheckSection.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

namespace {

// Stresses and sums below this count as zero.
constexpr double CheckSectionBuildZero = 1e-30;
// Outline points within this distance of a node (per axis) are that node.
constexpr double CheckSectionBuildNodeTolerance = 1e-10;
// Stresses of the result file are in Pa; the tendons keep MPa.
constexpr double CheckSectionBuildPaToMPa = 1e-6;
// The component type code of members that are not checked.
constexpr int CheckSectionBuildNonCheckCompType = 22;
// The name of the one point a cable or truss element gets without points.
constexpr const char* CheckSectionBuildAveragePoint = "平均应力点";

bool CheckSectionBuildInstalled(const CVNF_Model* femModel, unsigned element, const CString& name) {
    return !femModel || femModel->IsSectionInstalled(element, name);
}

bool CheckSectionBuildIsFoldedPlate(const CVND_SubSection* part) {
    return dynamic_cast<const CVND_SubSection_FoldedPlate*>(part) != nullptr;
}

bool CheckSectionBuildIsSteelPlate(const CVND_SubSection* part) {
    return dynamic_cast<const CVND_SubSection_SteelPlate*>(part) != nullptr;
}

// The check type that gives the component type code: a curve component's
// or a belly-bar component's; other kinds have none.
CString CheckSectionBuildCheckType(const CVND_Component* component) {
    if (const auto* curve = dynamic_cast<const CVND_CurveComponent*>(component)) return curve->m_General.m_strCheckType;
    if (dynamic_cast<const CVND_BellyBar*>(component)) return component->check_type();
    return CString();
}

CVnCheckSection::SECT_SHAPE CheckSectionBuildShape(const CVND_SubSection* part) {
    switch (part->m_nShapeType) {
        case 0: return CVnCheckSection::SHAPE_RECTANGLE;
        case 1: return CVnCheckSection::SHAPE_CIRCLE;
        case 2: return CVnCheckSection::SHAPE_T;
        case 3: return CVnCheckSection::SHAPE_U;
        case 4: return CVnCheckSection::SHAPE_I;
        case 5: return CVnCheckSection::SHAPE_BOX;
        case 6: return CVnCheckSection::SHAPE_CURVED_RECTANGLE;
        default: break;
    }
    if (dynamic_cast<const CVND_SubSection_Circle*>(part)) return CVnCheckSection::SHAPE_CIRCLE;
    if (dynamic_cast<const CVND_SubSection_Rect*>(part)) return CVnCheckSection::SHAPE_RECTANGLE;
    if (dynamic_cast<const CVND_SubSection_Ring*>(part)) return CVnCheckSection::SHAPE_RING;
    return CVnCheckSection::SHAPE_UNKNOWN;
}

// The main sub-section's one (circle) or two (rectangle, ring) dimension
// values; false for other kinds.
bool CheckSectionBuildMainSize(const CVND_SubSection* part, std::vector<double>& size) {
    if (const auto* circle = dynamic_cast<const CVND_SubSection_Circle*>(part)) {
        size = {circle->m_r.GetValue()};
        return true;
    }
    if (const auto* rect = dynamic_cast<const CVND_SubSection_Rect*>(part)) {
        size = {rect->m_l.GetValue(), rect->m_h.GetValue()};
        return true;
    }
    if (const auto* ring = dynamic_cast<const CVND_SubSection_Ring*>(part)) {
        size = {ring->m_r.GetValue(), ring->m_t.GetValue()};
        return true;
    }
    return false;
}

int CheckSectionBuildMasonryType(int compType) {
    switch (compType) {
        case 1:
        case 8: return 1;
        case 7: return 2;
        case 25: return 3;
        case 26: return 4;
        default: return 0;
    }
}

bool CheckSectionBuildIsBeamClass(int compType) {
    static const std::set<int> beamLike{2, 3, 11, 23, 24, 27, 28};
    return beamLike.contains(compType);
}

// The loops of one sub-section: its edge lines as gross loops, its valid
// polygons as effective ones.
void CheckSectionBuildLoops(const CVND_SubSection& part, int number, int material, std::vector<Vn::VnLoop>& whole,
                            std::vector<Vn::VnLoop>& valid) {
    for (int edge = 0; edge < part.GetEdgeCount(); ++edge) {
        std::vector<CVnPoint2DEx> points;
        bool solid = true;
        if (!part.GetEdgeLineData(edge, points, solid, nullptr)) continue;
        Vn::VnLoop& loop = whole.emplace_back();
        loop.m_nKind = solid ? 1 : 0;
        loop.m_nSubSection = number;
        loop.m_nMatID = material;
        for (const CVnPoint2DEx& point : points) loop.m_vecPoint.emplace_back(point.x, point.y);
    }
    std::vector<CVnPolygon2D> polygons;
    part.GetValidPolygon2DList(polygons);
    for (const CVnPolygon2D& polygon : polygons) {
        Vn::VnLoop& loop = valid.emplace_back();
        loop.m_nKind = polygon.m_bSolid ? 1 : 0;
        loop.m_nSubSection = number;
        loop.m_nMatID = material;
        loop.m_vecPoint = polygon.m_vecPoint;
    }
}

// The web count and width from the effective-width lines of type 1 that
// meet the section's extent.
void CheckSectionBuildWebs(const CVND_SectionInst& instance, double xMin, double xMax, CVnCheckSection& section) {
    section.m_nWebCount = 0;
    double top = 0.0;
    double bottom = 0.0;
    for (const CVND_SectionValidWidth& line : instance.m_vecValidWidth) {
        if (line.m_nLineType != 1) continue;
        const auto within = [xMin, xMax](double x) { return x >= xMin && x <= xMax; };
        if (!within(line.GetTopPos()) && !within(line.GetBotPos())) continue;
        top += line.GetTopFBWidth();
        bottom += line.GetBotFBWidth();
        ++section.m_nWebCount;
    }
    if (VnMath::IsNearZero(top, CheckSectionBuildZero)) top = bottom;
    if (VnMath::IsNearZero(bottom, CheckSectionBuildZero)) bottom = top;
    section.m_dWebWidth = std::min(top, bottom);
    if (VnMath::IsNearZero(section.m_dWebWidth, CheckSectionBuildZero) && !section.m_vecCorrugatedWeb.empty()) {
        const VnData::CorrugatedSteelWeb& web = section.m_vecCorrugatedWeb.front();
        section.m_dWebWidth = web.m_tw * web.m_n;
    }
}

}  // namespace

bool CVnCheckSection::From_Element(const CVNM_SynModel* model, const CVNF_Element* element, bool left,
                                   unsigned stage, CVNF_Model* femModel,
                                   const VnData::SubStageCheckSection& subStage) {
    if (!element || !model) return false;
    const CVND_SectionInst* instance = element->GetSectionInst(left ? 1 : 0);
    const CVND_Component* component = element->GetComponent();
    if (!instance || !component) return false;
    const auto* curve = dynamic_cast<const CVND_CurveComponent*>(component);
    if (curve) m_nBendPlate = curve->IsBendPlate() ? 1 : 0;
    const CVnResultHub* hub = GetModelHub(model);
    const CCodeSettings* settings = hub ? hub->GetCodeSetting() : nullptr;
    if (!settings) return false;
    const int compType = static_cast<int>(settings->GetCompGJType(CheckSectionBuildCheckType(component)));
    m_nMasonryType = CheckSectionBuildMasonryType(compType);
    if (CheckSectionBuildIsBeamClass(compType)) m_nSectionClass = 1;
    if (curve) {
        m_dCover[0] = curve->m_General.m_dStirrupCoverTop;
        m_dCover[1] = curve->m_General.m_dStirrupCoverBottom;
        m_dCover[2] = curve->m_General.m_dStirrupCoverLeft;
        m_dCover[3] = curve->m_General.m_dStirrupCoverRight;
    }

    m_pSectionInst = instance;
    if (instance->GetSubSectionCount() == 0) return false;
    const unsigned id = element->GetFemID();
    m_nElementID = left ? -static_cast<int>(id) : static_cast<int>(id);
    m_nStageID = static_cast<int>(stage);
    m_pFemModel = femModel;
    auto* editable = const_cast<CVNM_SynModel*>(model);
    SetMaterialTable(&editable->m_Material);

    if (!instance->m_vecObliquePlate.empty()) {
        m_nStrengthenType = 3;
    } else if (!instance->m_vecFiberCloth.empty()) {
        m_nStrengthenType = 4;
    }
    CVnRect2D box;
    if (instance->GetRect2D(box)) {
        m_dXMin = box.GetMinX();
        m_dXMax = box.GetMaxX();
        m_dYMin = box.GetMinY();
        m_dYMax = box.GetMaxY();
    }
    FillSubSections(editable, *instance);
    FillStrengthenState(*instance);

    const bool trussLike = IsCableOrTrussElement(element);
    const bool checked = compType != CheckSectionBuildNonCheckCompType;
    std::vector<unsigned> quakeStages;
    const bool quake = model->m_EarthQuakeTable.GetStageID(quakeStages) && !quakeStages.empty();
    if (checked && quake && stage == 0 && !trussLike && model->GetSynModelGeneral().m_General.m_bSeismic != 0) {
        instance->GetMesh(m_Mesh, true);
    }
    m_dTheoryThickness = instance->GetTheoryThickness();
    component->GetCalcLength(m_dCalcLength[0], m_dCalcLength[1]);
    m_dTurningRadius[0] = instance->GetXTurningRadius();
    m_dTurningRadius[1] = instance->GetYTurningRadius();

    std::vector<CString> pretensioned;
    FillTendons(*hub, *model, *element, left, stage, subStage, pretensioned);
    element->GetSteelBars(stage, left, m_vecBars, subStage.m_vecInstallSection);
    FillStressPoints(*element, left, stage, subStage, pretensioned);
    FillCompositeProp(*instance, *element, subStage);
    if (!m_mapBondedPlate.empty()) {
        m_nStrengthenType = 3;
        hub->SetStrengthenTableEntry(id, 3);
    }
    m_strName = instance->m_Basic.GetName();

    if (checked && !instance->IsCorrugatedSteelWebSection()) {
        for (int k = 0; k < instance->GetSubSectionCount(); ++k) {
            CVnFoldedPlateCheckSection plate;
            if (plate.From(model, element, left, stage, k)) m_mapFoldedPlate[k + 1] = plate;
        }
        PointFoldedPlatesHere();
    }
    if (instance->IsCorrugatedSteelWebSection()) {
        m_vecCorrugatedWeb.clear();
        for (const CVND_CorrugatedSteelWeb& definition : instance->m_vecCorrugatedWeb) {
            m_vecCorrugatedWeb.emplace_back().From(definition, editable);
        }
    }
    if (!m_mapFoldedPlate.empty()) {
        m_nShape = instance->GetSubSectionCount() == 1 ? SHAPE_FOLDED_PLATE : SHAPE_FOLDED_PLATES;
    }
    if (!trussLike && checked) FillOutlineLoops(*instance);

    if (m_SteelTube.FromElement(model, element, left, stage, femModel) && m_SteelTube.IsValid()) {
        m_SteelTube.FillKd_Element(hub, element, left, curve);
        m_nShape = SHAPE_STEEL_TUBE;
    }
    GetTorsionSection(&instance->m_Torsion);
    if (!m_vecTorsion.empty()) hub->SetHaveTorsionSection();
    FillVerticalTendon(*hub, editable, *element, left, curve, stage);
    CheckSectionBuildWebs(*instance, m_dXMin, m_dXMax, *this);
    return true;
}

void CVnCheckSection::FillSubSections(CVNM_SynModel* model, const CVND_SectionInst& instance) {
    const CVNM_Material* table = GetMatTable();
    for (int index = 0; index < instance.GetSubSectionCount(); ++index) {
        const CVND_SubSection* part = instance.GetSubSection(index);
        if (!part) continue;
        const int number = index + 1;
        const int material = static_cast<int>(part->GetMaterialID(model));
        m_mapSubSectMat[number] = CheckSectionBuildIsFoldedPlate(part) ? -material : material;
        if (part->IsMainSection()) {
            part->GetCentroid(m_ptMainCentroid.x, m_ptMainCentroid.y, true);
            m_nShape = CheckSectionBuildShape(part);
            std::vector<double> size;
            if (CheckSectionBuildMainSize(part, size)) m_vecSubSectSize = size;
        } else if (const auto* plate = dynamic_cast<const CVND_SubSection_SteelPlate*>(part)) {
            Vn::LengthwaySlab slab;
            slab.From(*plate);
            slab.m_nID = static_cast<unsigned>(m_mapBondedPlate.size()) + 1;
            const CVND_Material* grade = table ? table->GetMaterial(part->m_MatInfo, m_strName) : nullptr;
            slab.m_nMatID = grade ? grade->id() : 0;
            slab.m_nSubSectID = static_cast<unsigned>(number);
            m_mapBondedPlate[static_cast<int>(slab.m_nID)] = slab;
        } else {
            m_nShape = SHAPE_NEAR_RECTANGLE;
            m_vecSubSectSize = {m_dXMax - m_dXMin, m_dYMax - m_dYMin};
        }
    }
}

void CVnCheckSection::FillStrengthenState(const CVND_SectionInst& instance) {
    bool anyStrengthened = false;
    bool asymmetric = false;
    for (int index = 0; index < instance.GetSubSectionCount(); ++index) {
        const CVND_SubSection* part = instance.GetSubSection(index);
        if (!part) continue;
        anyStrengthened = anyStrengthened || part->m_nStrengthenType > 0;
        asymmetric = asymmetric || part->m_nStrengthenType == 1;
    }
    if (m_nStrengthenType == 0 && anyStrengthened) m_nStrengthenType = 2;
    if (m_nStrengthenType != 0) m_bSymmetricStrengthen = asymmetric ? 0 : 1;
}

void CVnCheckSection::FillTendons(const CVnResultHub& hub, const CVNM_SynModel& model, const CVNF_Element& element,
                                  bool left, unsigned stage, const VnData::SubStageCheckSection& subStage,
                                  std::vector<CString>& pretensioned) {
    element.GetTendons(stage, left, m_vecTendons, subStage.m_vecInstallSection, subStage.m_vecGroutedTendon);
    const unsigned id = element.GetFemID();
    const CVND_SectionInst& instance = *m_pSectionInst;
    const auto notInstalled = [&](int index) {
        const CVND_SubSection* part = instance.GetSubSection(index);
        return part && !CheckSectionBuildInstalled(m_pFemModel, id, part->m_strName);
    };
    const auto stressOf = [&](const Vn::VnTendon& tendon, VnData::TendonPointRst& out) {
        return hub.GetTendonSectStress(stage, id, left, static_cast<unsigned>(tendon.m_nID), out);
    };
    m_bPretensioned = 0;
    for (int index = 0; index < instance.GetSubSectionCount() && m_bPretensioned == 0; ++index) {
        if (!notInstalled(index)) continue;
        const auto first = std::find_if(m_vecTendons.begin(), m_vecTendons.end(),
                                        [index](const Vn::VnTendon& t) { return t.m_nSubSection == index + 1; });
        VnData::TendonPointRst stress;
        if (first == m_vecTendons.end() || !stressOf(*first, stress)) continue;
        if (!VnMath::IsNearZero(stress.p0 * CheckSectionBuildPaToMPa, CheckSectionBuildZero)) m_bPretensioned = 1;
    }
    // Each tendon carries its own stresses: a sub-section's tendons differ.
    if (model.GetSynModelGeneral().m_General.m_bPreStress != 0) {
        const Vn::VnLongitudinalSteelAndTendon* table = hub.GetLongiSteelAndTendon();
        for (Vn::VnTendon& tendon : m_vecTendons) {
            if (!tendon.GetTendonMat(table)) continue;
            VnData::TendonPointRst stress;
            if (!stressOf(tendon, stress)) stress = VnData::TendonPointRst();
            tendon.SetSigmaP0andEf(stress.p0 * CheckSectionBuildPaToMPa, stress.pe * CheckSectionBuildPaToMPa);
        }
    }
    m_vecPretensionSect.clear();
    pretensioned.clear();
    for (int index = 0; index < instance.GetSubSectionCount(); ++index) {
        if (!notInstalled(index)) continue;
        const bool stressed = std::any_of(m_vecTendons.begin(), m_vecTendons.end(), [index](const Vn::VnTendon& t) {
            return t.m_nSubSection == index + 1 && t.GetSigmaEf() > 0.0;
        });
        if (!stressed) continue;
        m_vecPretensionSect.push_back(index + 1);
        pretensioned.push_back(instance.GetSubSection(index)->m_strName);
    }
}

void CVnCheckSection::FillStressPoints(const CVNF_Element& element, bool left, unsigned stage,
                                       const VnData::SubStageCheckSection& subStage,
                                       const std::vector<CString>& pretensioned) {
    // The builder attaches a section of its own to fill.
    auto* points = const_cast<CVnStressPointSection*>(m_pStressPoint);
    if (!points) return;
    // The element's own records are all its stress points need: a copy of
    // the whole stage's list for every element end grew as the square of
    // the elements.
    std::vector<InstallSectionInfo> installed;
    for (const InstallSectionInfo& info : subStage.m_vecInstallSection) {
        if (info.m_nElementID == element.GetFemID()) installed.push_back(info);
    }
    for (const CString& name : pretensioned) {
        InstallSectionInfo& info = installed.emplace_back();
        info.m_nElementID = element.GetFemID();
        info.m_strLeftSubSection = name;
        info.m_strRightSubSection = name;
        info.m_nKind = 0;
    }
    element.GetStressPoints(stage, left, Vn::POINT_ALL, points->m_vecPoint, installed, m_vecPretensionSect);
    points->SetPartCount(m_pSectionInst->GetSubSectionCount());
    for (const Vn::VnStressPoint& point : points->m_vecPoint) points->RegisterPoint(point);
    if (IsCableOrTrussElement(&element) && points->m_vecPoint.empty()) {
        points->m_vecPoint.emplace_back(1, CString(CheckSectionBuildAveragePoint), 1);
        points->SetPartCount(1);
        points->RegisterPoint(points->m_vecPoint.back());
    }
}

void CVnCheckSection::FillCompositeProp(const CVND_SectionInst& instance, const CVNF_Element& element,
                                        const VnData::SubStageCheckSection& subStage) {
    const unsigned id = element.GetFemID();
    bool anyInstalled = false;
    for (int index = 0; index < instance.GetSubSectionCount(); ++index) {
        const CVND_SubSection* part = instance.GetSubSection(index);
        anyInstalled = anyInstalled || (part && CheckSectionBuildInstalled(m_pFemModel, id, part->m_strName));
    }
    if (!anyInstalled || !instance.IsCompositeSection()) return;
    std::vector<InstallSectionInfo> own;
    for (const InstallSectionInfo& info : subStage.m_vecInstallSection) {
        if (info.m_nElementID == id) own.push_back(info);
    }
    const int index = CVND_SectionInst::GetMaxInstallStageIndex(instance, m_pFemModel, own);
    const CVND_SectionalProperties* props = instance.GetConstructStageSectionalProperties(index);
    if (!props) return;
    m_bComposite = 1;
    m_CompositeProp.p0 = props->m_fArea;
    m_CompositeProp.p1 = props->m_fShearAreaY;
    m_CompositeProp.p2 = props->m_fShearAreaZ;
    m_CompositeProp.p3 = props->m_fIy;
    m_CompositeProp.p4 = props->m_fIz;
    m_CompositeProp.p5 = props->m_fJ;
    m_CompositeProp.p6 = props->m_fxC;
    m_CompositeProp.p7 = props->m_fyC;
    m_CompositeProp.p8 = props->m_fIww;
    m_CompositeProp.p10 = -props->m_fXs;
    m_CompositeProp.p11 = props->m_fYs;
    m_CompositeProp.p9 = instance.GetTheoryThickness();
}

void CVnCheckSection::FillOutlineLoops(const CVND_SectionInst& instance) {
    std::vector<Vn::VnLoop> whole;
    std::vector<Vn::VnLoop> valid;
    const unsigned id = static_cast<unsigned>(GetElementID());
    for (int index = 0; index < instance.GetSubSectionCount(); ++index) {
        const CVND_SubSection* part = instance.GetSubSection(index);
        if (!part || CheckSectionBuildIsSteelPlate(part) || CheckSectionBuildIsFoldedPlate(part)) continue;
        if (!CheckSectionBuildInstalled(m_pFemModel, id, part->m_strName)) continue;
        CheckSectionBuildLoops(*part, index + 1, GetSubSectionMatID(index + 1), whole, valid);
    }
    m_vecWholeLoops = std::move(whole);
    m_vecValidLoops = std::move(valid);
}

void CVnCheckSection::FillVerticalTendon(const CVnResultHub& hub, CVNM_SynModel* model, const CVNF_Element& element,
                                         bool left, const CVND_CurveComponent* curve, unsigned stage) {
    if (!curve) return;
    const double position = hub.GetElementPosition(&element, left);
    std::vector<CVND_Component*> installed;
    model->GetConsStageTable().GetInstallComponents_ConsSelf(installed, static_cast<int>(stage));
    if (std::find(installed.begin(), installed.end(), curve) == installed.end()) return;
    Vn::SectionTendon tendon;
    if (!curve->GetPlaneTendons(position, true, tendon)) return;
    VnData::VnSectionTendon set;
    CopySectionTendon(set, true, tendon);
    SetSectionTendon(set);
}

bool CVnCheckSection::From_Section(int stage, const CVNM_SynModel* model, const CVND_SectionInst* inst, bool left,
                                   const VnData::SubStageCheckSection& subStage) {
    m_pSectionInst = inst;
    if (!inst) return false;
    const CGuiFanP0* code = model ? model->GetGuiFan() : nullptr;
    const bool checkInside = code && code->m_bSkipBarsOutsideEffective != 0;
    m_vecBars.clear();
    m_vecTendons.clear();
    std::set<CString> grouted;
    for (const CVND_TendonGroup& group : subStage.m_vecGroutedTendon) grouted.insert(group.m_strTendonGroup);
    for (int index = 0; index < inst->GetSubSectionCount(); ++index) {
        const CVND_SubSection* part = inst->GetSubSection(index);
        if (!part || !CheckSectionBuildInstalled(m_pFemModel, static_cast<unsigned>(GetElementID()), part->m_strName)) {
            continue;
        }
        for (const CVND_SubSectionSteel& record : left ? part->m_ThroughtSteels : part->m_ThroughtSteels2) {
            if (record.m_bInclined != 0) continue;
            Vn::VnBar& bar = m_vecBars.emplace_back();
            bar.m_nID = record.m_nInstance;
            bar.m_nMatID = record.m_nBarLineID;
            bar.m_Pos = CVnPoint2D(record.m_Point.x, record.m_Point.y);
            bar.m_nCount = record.m_nOverlapCount;
            bar.m_nSubSection = index + 1;
            bar.m_nRef = static_cast<unsigned>(record.m_nMaterialId);
            const bool inside = part->PointInSection(record.m_Point.x, record.m_Point.y, part->IsValidPolygonSameAsWhole());
            bar.m_bInSection = !checkInside || inside ? 1 : 0;
            bar.m_nBarValue2 = record.m_nSectionCode;
        }
        for (const CVND_SubSectionTendon& record : left ? part->m_ThroughtTendons : part->m_ThroughtTendons2) {
            Vn::VnTendon& tendon = m_vecTendons.emplace_back();
            tendon.m_nID = record.m_nInstance;
            tendon.m_nMatID = record.m_nMaterialID;
            tendon.m_Pos = CVnPoint2D(record.m_Point.x, record.m_Point.y);
            tendon.m_nCount = record.m_nCount;
            tendon.m_nSubSection = index + 1;
            tendon.m_nRef = static_cast<unsigned>(record.m_nSteelKind);
            tendon.m_dValue = record.m_dTendonPos;
            tendon.m_nTendonValue = record.m_nInclined;
            tendon.SetTendonsStatus(true, true);
            if (record.m_bPreTension != 0) continue;
            CString name = record.m_strTendonGroup;
            const int comma = name.Find(',');
            if (comma >= 0) name = name.Left(comma);
            if (!grouted.contains(name)) tendon.SetTendonsStatus(false, true);
        }
    }
    return UpdateCalcEffectProp(stage, model, nullptr, false);
}

bool CVnCheckSection::From_Lattice(const CVnResultHub* hub, int stage, const CVND_CFTComponent* component,
                                   const CVNF_Model* femModel, int latticeId) {
    if (!component) return false;
    m_SteelTube.m_Lattice = Vn::LatticeSection();
    const bool read = femModel && component->GetLatticeData(*femModel, latticeId, m_SteelTube.m_Lattice);
    if (!read || m_SteelTube.m_Lattice.m_mapTube.empty()) {
        VnTrace("格构验算截面ID=[%d]对应的单元个数为0,可能是截面的位置=[%G]不合理",
                      latticeId, m_SteelTube.m_Lattice.m_dDistance);
        return false;
    }
    m_SteelTube.m_strCompName = component->GetName();
    m_SteelTube.m_nLatticeSectID = latticeId;
    m_SteelTube.UpdateLatticeData(hub, const_cast<CVNF_Model*>(femModel), static_cast<unsigned>(stage));
    m_dCalcLength[0] = m_SteelTube.m_Lattice.m_dLy;
    m_dCalcLength[1] = m_SteelTube.m_Lattice.m_dLz;
    m_SteelTube.FillKd_Lattice(hub, component);
    return m_SteelTube.IsValid();
}

void CVnCheckSection::FromInterpolate(const CVnCheckSection& a, const CVnCheckSection& b, double t) {
    const bool takeB = !VnMath::IsNearZero(t, CheckSectionBuildZero) &&
                       (VnMath::IsNearZero(t - 1.0, CheckSectionBuildZero) || t > 0.5);
    const CVnCheckSection& source = takeB ? b : a;
    if (&source != this) *this = source;
}

bool CVnCheckSection::MeshRefine(double divisor) {
    if (!(divisor > 0.0)) {
        VnError("截面网格细分的份数[%G]必须大于0", divisor);
        return false;
    }
    std::map<unsigned, std::pair<double, double>> collected;
    CollectNodes(collected);
    if (m_Mesh.m_vecTriangle.empty() || collected.empty()) {
        VnError("截面\"%s\"没有网格或外轮廓,不能细分", m_strName.GetString());
        return false;
    }
    std::map<int, CSectionMesh::node> nodes;
    for (const auto& [number, point] : collected) {
        nodes[static_cast<int>(number)] = CSectionMesh::node{static_cast<std::int32_t>(number), point.first, point.second};
    }
    const auto nodeOf = [&nodes](const CVnPoint2D& point) {
        for (const auto& [number, node] : nodes) {
            if (std::fabs(node.y - point.x) <= CheckSectionBuildNodeTolerance &&
                std::fabs(node.z - point.y) <= CheckSectionBuildNodeTolerance) {
                return number;
            }
        }
        return -1;
    };
    std::vector<int> boundary;
    std::vector<std::vector<int>> holes;
    for (const Vn::VnLoop& loop : m_vecWholeLoops) {
        if (loop.m_vecPoint.empty()) continue;
        std::vector<int>& target = loop.m_nKind == 1 ? boundary : holes.emplace_back();
        for (const CVnPoint2D& point : loop.m_vecPoint) target.push_back(nodeOf(point));
    }
    // The mesher takes a triangle count: the area over the count is the
    // largest triangle, rounded up so that none exceeds the target.
    const int count = static_cast<int>(std::ceil(divisor));
    std::map<int, CSectionMesh::ele> triangles;
    CSectionMesh mesher;
    if (!mesher.Mesh(nodes, boundary, holes, count, triangles, true)) {
        VnError("截面\"%s\"的网格细分失败", m_strName.GetString());
        return false;
    }
    m_Mesh.m_vecNode.clear();
    m_Mesh.m_vecTriangle.clear();
    for (const auto& [number, node] : nodes) m_Mesh.m_vecNode.push_back(node);
    for (const auto& [number, triangle] : triangles) m_Mesh.m_vecTriangle.push_back(triangle);
    return true;
}

void CVnCheckSection::GetTorsionSection(const CVND_SectionTorsion* torsion) {
    m_vecTorsion.clear();
    if (!torsion) return;
    if (torsion->m_nType != Vn::TorsionSection::SECTION_RECTANGLE && torsion->m_nType != Vn::TorsionSection::SECTION_BOX) {
        return;
    }
    const bool box = torsion->m_nType == Vn::TorsionSection::SECTION_BOX;
    Vn::TorsionSection section;
    section.m_nType = torsion->m_nType;
    section.m_dHeight = torsion->m_Height.GetValue();
    section.m_dWidth = torsion->m_Width.GetValue();
    section.m_dTopThickness = box ? torsion->m_TopThickness.GetValue() : 0.0;
    section.m_dBottomThickness = box ? torsion->m_BottomThickness.GetValue() : 0.0;
    section.m_dWebThickness = box ? torsion->m_WebThickness.GetValue() : 0.0;
    section.m_dCoreWidth = torsion->m_CoreWidth.GetValue();
    section.m_dCoreHeight = torsion->m_CoreHeight.GetValue();
    section.m_Material = torsion->m_LongBarMat;
    section.m_HoopMaterial = torsion->m_StirrupMat;
    section.m_dHoopDiameter = torsion->m_StirrupDia.GetValue();
    section.m_dHoopSpacing = torsion->m_StirrupSpace.GetValue();
    for (const SectionCoorValue& value : torsion->m_vecLongBarDia) section.m_vecValue1.push_back(value.GetValue());
    for (const SectionCoorValue& value : torsion->m_vecLongBarNum) section.m_vecValue2.push_back(value.GetValue());
    if (section.IsValid()) m_vecTorsion.push_back(section);
}
