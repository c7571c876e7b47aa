// The shear reinforcement of a section engine: hoops before and after
// strengthening, vertical prestressing bars, the bars and tendons that cross
// the inclined section and those of the normal section, with their
// materials; the detail report prints what was read.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "modelkeeper/material/CVNM_Material.h"
#include "modelkeeper/cases/CCodeSettings.h"
#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/cases/records/VnLongitudinalSteelAndTendon.h"
#include "codes/rules/CGuiFanP0.h"
#include "resulthub/log/CheckHelpers.h"
#include "resulthub/records/steel/TendonStageRst.h"
#include "resulthub/checks/engine/CSection_ExportEx.h"
#include "resulthub/checks/engine/CSectCheckerBase.h"
#include "resulthub/checks/sections/CVnCheckSection.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

namespace {

constexpr double SectCheckerShearTiny = 1e-30;
constexpr double SectCheckerShearMetre = 0.001;
constexpr double SectCheckerShearSquareMetre = 1e-6;
constexpr double SectCheckerShearPascal = 1e6;
constexpr double SectCheckerShearDegree = 180.0 / std::numbers::pi;
constexpr double SectCheckerShearBond = 0.02;
constexpr int SectCheckerShearPrestressedComponent = 3;
constexpr int SectCheckerShearTieHoop = 1;
constexpr int SectCheckerShearRingHoop = 2;
constexpr int SectCheckerShearSpiralHoop = 3;
constexpr unsigned SectCheckerShearNoMaterial = 0xFFFFFFFFu;
const char* const SectCheckerShearSource = "src/resulthub/sectcheckerbase";

// What one call of the fill shares with its steps.
struct SectCheckerShearContext {
    const CVnCheckSection* section;
    CSection_ExportEx* engine;
    GuiFanConst::ECalType calType;
    int elementId;
    bool isLeft;
    const char* side;
    double bond;
    const Vn::VnLongitudinalSteelAndTendon* tables;
};

// The material id of a bar material name in the checker's table; 0 when
// the table or the name is missing. The table answers all bits set for a
// name it lacks, which as a check-material id would be the largest of all
// and leave no id above it for the prestressing materials.
unsigned SectCheckerShearBarMaterial(const CVNM_Material* table, const CString& name) {
    const unsigned id = table ? table->GetMaterialID(VND_MatInfo(name, VND_MAT_BAR), "抗剪钢筋") : 0;
    return id == SectCheckerShearNoMaterial ? 0 : id;
}

class SectCheckerShearFill {
public:
    SectCheckerShearFill(const CSectCheckerBase& checker, const SectCheckerShearContext& context)
        : m_checker(checker), m_context(context) {}

    void Hoops(const std::vector<Vn::VnVerSteel>& hoops, int phase) const {
        for (std::size_t j = 0; j < hoops.size(); ++j) Hoop(hoops[j], static_cast<int>(j) + 1, phase);
    }

    void VerticalBars(const std::vector<Vn::VnVerSteel>& bars) const {
        for (std::size_t k = 0; k < bars.size(); ++k) {
            const Vn::VnVerSteel& bar = bars[k];
            Vn::VnTendon tendon;
            tendon.m_nMatID = static_cast<int>(bar.m_nMatValue);
            const int engineId = m_checker.AddPreStressMat(m_context.section, m_context.engine, bar.m_strMaterial,
                                                           CString(), tendon, m_checker.GetMaxMaterialID() + 1,
                                                           m_context.calType);
            if (engineId <= 0) continue;
            obj_vbar record;
            record.id = static_cast<int>(k) + 1;
            CSectCheckerBase::SetCheckMatID(record, engineId);
            record.phase = 0;
            record.legs = bar.m_nLegs;
            record.area = bar.m_dArea * SectCheckerShearSquareMetre;
            record.relativeLength = bar.m_dLength;
            record.spacing = bar.m_dSpacing * SectCheckerShearMetre;
            m_checker.m_mapTendonMat[engineId] = static_cast<int>(bar.m_nMatValue);
            m_context.engine->AppendVbar(record);
        }
    }

    // Bars and tendons crossing the inclined section; the bar counter goes
    // on with the normal section's bars.
    void InclinedItems(int& counter) const {
        const std::vector<Vn::VnSteelTendonInfo>& items = m_context.section->m_vecSteelTendonInfo;
        for (std::size_t l = 0; l < items.size(); ++l) {
            const Vn::VnSteelTendonInfo& item = items[l];
            DumpItem(item);
            if (item.m_nType != 0) {
                InclinedBar(item, counter);
            } else {
                InclinedTendon(item, static_cast<int>(l) + 1);
            }
        }
    }

    void NormalTendons() const {
        const int offset = static_cast<int>(m_context.section->m_vecSteelTendonInfo.size());
        for (const Vn::VnTendon& tendon : m_context.section->m_vecTendons) {
            const CString name = tendon.GetMatName(m_context.tables, true);
            const int engineId =
                m_checker.AddPreStressMat(m_context.section, m_context.engine, name,
                                          tendon.GetMatName(m_context.tables, false), tendon,
                                          m_checker.GetMaxMaterialID() + 1, m_context.calType);
            if (engineId == 0) VnTraceEx(SectCheckerShearSource, __LINE__, "预应力材料错误 %s", name.GetString());
            if (engineId <= 0) continue;
            if (tendon.m_nTendonValue != 0 && !IsRailwayDesignCode(m_context.calType)) continue;
            const Vn::VnLongitudinalTendon* material = tendon.GetTendonMat(m_context.tables);
            if (!material) continue;
            obj_pbar record;
            record.id = tendon.m_nID + offset;
            CSectCheckerBase::SetCheckMatID(record, engineId);
            record.phase = m_context.section->GetStageID(tendon.m_nSubSection);
            record.y = -tendon.m_Pos.x * SectCheckerShearMetre;
            record.z = tendon.m_Pos.y * SectCheckerShearMetre;
            record.area = material->m_dArea * SectCheckerShearSquareMetre;
            record.diameter = material->m_dDiameter * SectCheckerShearMetre;
            record.sigma0 = tendon.GetSigmaP0() * SectCheckerShearPascal;
            record.bondCoefficient = m_context.bond;
            record.strands = material->m_nStrands;
            record.number = tendon.m_nCount;
            record.bonded = true;
            record.bentAtCrack = BentAtCrack(tendon.m_nID);
            TraceZeroArea(*material);
            m_checker.m_mapTendonMat[engineId] = tendon.m_nMatID;
            m_context.engine->AppendPbar(record);
        }
    }

    void NormalBars(int& counter) const {
        for (const Vn::VnBar& bar : m_context.section->m_vecBars) {
            const unsigned materialId =
                SectCheckerShearBarMaterial(m_checker.m_pExternalMat, bar.GetMatName(m_context.tables, false));
            if (materialId == 0) continue;
            m_checker.CheckMaterial(m_context.section, m_context.engine, materialId, m_context.calType);
            const Vn::VnLongitudinalSteel* material = bar.GetBarMat(m_context.tables);
            if (!material) continue;
            obj_rbar record;
            record.id = ++counter;
            CSectCheckerBase::SetCheckMatID(record, static_cast<int>(materialId));
            record.phase = m_context.section->GetStageID(bar.m_nSubSection);
            record.y = -bar.m_Pos.x * SectCheckerShearMetre;
            record.z = bar.m_Pos.y * SectCheckerShearMetre;
            record.diameter = material->m_dDiameter * SectCheckerShearMetre;
            record.number = bar.m_nCount;
            record.group = material->m_nBundle;
            record.bondCoefficient = m_context.bond;
            record.weldedCage = material->m_bWelded == 1;
            record.valid = true;
            m_context.engine->AppendRbar(record);
        }
    }

private:
    void Hoop(const Vn::VnVerSteel& hoop, int id, int phase) const {
        m_checker.CheckMaterial(m_context.section, m_context.engine, hoop.m_nMatValue, m_context.calType);
        const int kind = hoop.m_nValue;
        if (kind != SectCheckerShearTieHoop && kind != SectCheckerShearRingHoop && kind != SectCheckerShearSpiralHoop) {
            return;
        }
        const int elementId = m_context.elementId;
        const char* side = m_context.side;
        if (kind == SectCheckerShearTieHoop && std::fabs(hoop.m_dDiameter) <= SectCheckerShearTiny) {
            VnError("箍筋ID=[%d]直径=0,该箍筋数据忽略,单元号=[%d]的%s截面", id, elementId, side);
            return;
        }
        if (hoop.m_dSpacing < 0.0) {
            VnError("箍筋ID=[%d]间距=%.0f<0,单元号=[%d]的%s截面", id, hoop.m_dSpacing, elementId, side);
            return;
        }
        const bool zeroSpacing = std::fabs(hoop.m_dSpacing) <= SectCheckerShearTiny;
        if (zeroSpacing) VnError("箍筋ID=[%d]的分布间距=0,单元号=[%d]的%s截面", id, elementId, side);
        // A hoop of zero spacing keeps its relative length too, clamped.
        const double relativeLength = std::max(hoop.m_dLength, 0.0);
        if (kind == SectCheckerShearTieHoop) {
            obj_tihp record;
            record.id = id;
            CSectCheckerBase::SetCheckMatID(record, static_cast<int>(hoop.m_nMatValue));
            record.phase = phase;
            record.directionY = hoop.m_nOption == 0;
            record.legs = hoop.m_nLegs;
            record.relativeLength = relativeLength;
            record.diameter = hoop.m_dDiameter * SectCheckerShearMetre;
            record.spacing = hoop.m_dSpacing * SectCheckerShearMetre;
            if (record.legs == 0) {
                VnWarn("箍筋ID=[%d]的肢数=0,单元号=[%d]的%s截面", id, elementId, side);
            } else {
                m_context.engine->AppendTihp(record);
            }
            DumpHoop("连接箍筋", id, record.matId, phase, record.legs, relativeLength, record.diameter,
                     record.spacing);
            return;
        }
        obj_sphp record;
        record.id = id;
        CSectCheckerBase::SetCheckMatID(record, static_cast<int>(hoop.m_nMatValue));
        record.phase = phase;
        record.spiral = kind == SectCheckerShearSpiralHoop;
        record.spacing = hoop.m_dSpacing * SectCheckerShearMetre;
        record.diameter = hoop.m_dDiameter * SectCheckerShearMetre;
        record.relativeLength = relativeLength;
        record.legs = zeroSpacing ? 1 : hoop.m_nLegs;
        DumpHoop(record.spiral ? "螺旋箍筋" : "环形箍筋", id, record.matId, phase, record.legs, relativeLength,
                 record.diameter, record.spacing);
        m_context.engine->AppendSphp(record);
    }

    void DumpHoop(const char* name, int id, int material, int phase, int legs, double relativeLength,
                  double diameter, double spacing) const {
        if (!m_checker.m_bDetail) return;
        m_checker.XMLPropBegin(name);
        m_checker.XMLProp("箍筋ID=\"%d\"", id);
        m_checker.XMLProp("材料ID=\"%d\"", material);
        m_checker.XMLProp("子截面ID=\"%d\"", phase);
        m_checker.XMLProp("横向肢数=\"%d\"", legs);
        m_checker.XMLProp("纵向布置的相对长度=\"%G\"", relativeLength);
        m_checker.XMLProp("直径=\"%G\"", diameter);
        m_checker.XMLProp("布置间距=\"%G\"", spacing);
        m_checker.XMLPropEnd();
    }

    void DumpItem(const Vn::VnSteelTendonInfo& item) const {
        m_checker.XMLPropBegin("钢束");
        m_checker.XMLProp("ID=\"%d\"", item.m_nKind);
        m_checker.XMLProp("是否为钢筋=\"%d\"", item.m_nType);
        m_checker.XMLProp("直径=\"%G\"", item.m_dDiameter);
        m_checker.XMLProp("材料名称=\"%s\"", item.m_strMaterial.GetString());
        m_checker.XMLProp("束数=\"%d\"", item.m_nRef1);
        m_checker.XMLProp("钢筋成束根数=\"%d\"", item.m_nRef2);
        m_checker.XMLProp("面积=\"%G\"", item.m_dArea);
        m_checker.XMLProp("是否为骨架钢筋=\"%d\"", item.m_nRef3);
        m_checker.XMLProp("是否为弯起=\"%d\"", item.m_bBent);
        m_checker.XMLProp("弯起角度=\"%G\"", item.m_dAngle);
        m_checker.XMLProp("坐标x=\"%G\"", item.m_Pos.x);
        m_checker.XMLProp("坐标y=\"%G\"", item.m_Pos.y);
        m_checker.XMLProp("纵向坐标=\"%G\"", item.m_dDistance);
        m_checker.XMLProp("与钢束起点的距离=\"%G\"", item.m_dShapePos);
        m_checker.XMLProp("子截面序号=\"%d\"", item.m_nValue);
        m_checker.XMLProp("材料ID=\"%d\"", item.m_nIndex);
        m_checker.XMLPropEnd();
    }

    void InclinedBar(const Vn::VnSteelTendonInfo& item, int& counter) const {
        const unsigned materialId = SectCheckerShearBarMaterial(m_checker.m_pExternalMat, item.m_strMaterial);
        // A bar whose material the model lacks has nothing to resist with.
        if (materialId == 0) return;
        m_checker.CheckMaterial(m_context.section, m_context.engine, materialId, m_context.calType);
        const int phase = m_context.section->GetStageID(item.m_nValue);
        if (item.m_bBent) {
            for (int bundle = 0; bundle < item.m_nRef1; ++bundle) {
                m_checker.CheckMaterial(m_context.section, m_context.engine, materialId, m_context.calType);
                obj_bbar record;
                record.id = ++counter;
                CSectCheckerBase::SetCheckMatID(record, static_cast<int>(materialId));
                record.phase = phase;
                record.number = item.m_nRef2;
                record.diameter = item.m_dDiameter * SectCheckerShearMetre;
                record.angle = item.m_dAngle * SectCheckerShearDegree;
                m_context.engine->AppendBbar(record);
            }
            return;
        }
        obj_rbar record;
        record.id = ++counter;
        CSectCheckerBase::SetCheckMatID(record, static_cast<int>(materialId));
        record.phase = phase;
        record.y = -item.m_Pos.x * SectCheckerShearMetre;
        record.z = item.m_Pos.y * SectCheckerShearMetre;
        record.diameter = item.m_dDiameter * SectCheckerShearMetre;
        record.number = item.m_nRef1;
        record.group = item.m_nRef2;
        record.bondCoefficient = m_context.bond;
        record.weldedCage = item.m_nRef3 == 1;
        record.valid = false;
        m_context.engine->AppendRbar(record);
    }

    // The tendon's stresses at this section, MPa; false when unknown.
    bool SectionStress(int tendon, VnData::TendonPointRst& out) const {
        const CVnResultHub* hub = m_checker.m_pResultHub;
        return hub && hub->GetTendonSectStress(0, static_cast<unsigned>(m_context.elementId), m_context.isLeft,
                                               static_cast<unsigned>(tendon), out, nullptr);
    }

    void InclinedTendon(const Vn::VnSteelTendonInfo& item, int id) const {
        Vn::VnTendon tendon;
        tendon.m_nID = item.m_nKind;
        tendon.m_nMatID = item.m_nIndex;
        const Vn::VnLongitudinalTendon* material = tendon.GetTendonMat(m_context.tables);
        if (!material) return;
        const int engineId =
            m_checker.AddPreStressMat(m_context.section, m_context.engine, item.m_strMaterial, material->m_strTypeName,
                                      tendon, m_checker.GetMaxMaterialID() + 1, m_context.calType);
        if (engineId == 0) {
            VnTraceEx(SectCheckerShearSource, __LINE__, "预应力材料错误 %s", item.m_strMaterial.GetString());
        }
        if (engineId <= 0) return;
        m_checker.m_mapTendonMat[engineId] = item.m_nIndex;
        const int phase = m_context.section->GetStageID(item.m_nValue);
        // A tendon's area is that of its strands together.
        const double area = item.m_dArea * SectCheckerShearSquareMetre;
        const double angle = item.m_dAngle * SectCheckerShearDegree;
        VnData::TendonPointRst stresses;
        if (material->m_bExternal) {
            double stress = material->m_dExternalLimit * SectCheckerShearPascal;
            const CCodeSettings* settings = m_checker.m_pResultHub ? m_checker.m_pResultHub->GetCodeSetting() : nullptr;
            // Where the section stresses are unknown the material's stress
            // stands.
            if (m_context.calType == GuiFanConst::CAL_JTG_3362_2018 && settings &&
                settings->GetElementGJType(m_checker.m_pElement) == SectCheckerShearPrestressedComponent &&
                SectionStress(item.m_nKind, stresses)) {
                stress = stresses.pe * SectCheckerShearPascal;
            }
            if (std::fabs(stress) <= SectCheckerShearTiny) return;
            obj_pext record;
            record.id = id;
            CSectCheckerBase::SetCheckMatID(record, engineId);
            record.phase = phase;
            record.stress = stress;
            record.number = item.m_nRef1;
            record.area = area;
            record.angle = angle;
            m_context.engine->AppendPext(record);
        } else if (item.m_bBent) {
            obj_pint record;
            record.id = id;
            CSectCheckerBase::SetCheckMatID(record, engineId);
            record.phase = phase;
            record.number = item.m_nRef1;
            record.area = area;
            record.angle = angle;
            const CVnResultHub* hub = m_checker.m_pResultHub;
            record.effectivePrestress =
                (hub ? hub->GetEffectStress(m_checker.m_pCompModel, item.m_dDistance, item.m_nKind, item.m_dShapePos)
                     : 0.0) *
                SectCheckerShearPascal;
            record.compressed = false;
            m_context.engine->AppendPint(record);
        }
        // A straight tendon resists through the ratio P and h0 of the
        // normal section, which holds every tendon through it: the crossing
        // adds none of its area a second time, nor that of a tendon that
        // stops short of the section.
    }

    // Whether the crack crosses the normal section's tendon where it is bent:
    // its area is then the bent tendons' Apb, not the ratio's Ap.
    bool BentAtCrack(int tendon) const {
        const std::vector<Vn::VnSteelTendonInfo>& items = m_context.section->m_vecSteelTendonInfo;
        return std::any_of(items.begin(), items.end(), [tendon](const Vn::VnSteelTendonInfo& item) {
            return item.m_nType == 0 && item.m_bBent != 0 && item.m_nKind == tendon;
        });
    }

    static void TraceZeroArea(const Vn::VnLongitudinalTendon& material) {
        if (std::fabs(material.m_dArea) <= SectCheckerShearTiny) {
            VnTraceEx(SectCheckerShearSource, __LINE__, "钢束的面积=0");
        }
    }

    const CSectCheckerBase& m_checker;
    const SectCheckerShearContext& m_context;
};

}  // namespace

void CSectCheckerBase::FillShearSteel(bool strengthened, const CVnCheckSection* section, CSection_ExportEx* engine,
                                      GuiFanConst::ECalType calType, int elementId, bool isLeft) const {
    if (!section || !engine) return;
    const double codeBond = m_pGuiFan ? m_pGuiFan->m_SectCheck.m_dBarBondCoefficient : 0.0;
    const SectCheckerShearContext context{
        section,
        engine,
        calType,
        elementId,
        isLeft,
        isLeft ? "左" : "右",
        std::fabs(codeBond) > SectCheckerShearTiny ? codeBond : SectCheckerShearBond,
        m_pResultHub ? m_pResultHub->GetLongiSteelAndTendon() : nullptr};
    const SectCheckerShearFill fill(*this, context);

    XMLPrint("<抗剪钢筋和钢束>\n");
    XMLPrint("<箍筋>\n");
    if (strengthened) XMLPrint("<%s>\n", "加固前");
    fill.Hoops(section->m_vecHoopSteel[0], 1);
    if (strengthened) {
        XMLPrint("</%s>\n", "加固前");
        XMLPrint("<%s>\n", "加固后");
        fill.Hoops(section->m_vecHoopSteel[1], 2);
        XMLPrint("</%s>\n", "加固后");
    }
    XMLPrint("</箍筋>\n");

    const std::vector<Vn::VnVerSteel>& verticalBars = section->m_vecHoopSteelExtra;
    if (!verticalBars.empty()) XMLPrint("<竖向预应力>\n");
    fill.VerticalBars(verticalBars);
    if (!verticalBars.empty()) XMLPrint("</竖向预应力>\n");

    XMLPrint("<斜截面内钢筋和钢束>\n");
    int counter = 0;
    fill.InclinedItems(counter);
    XMLPrint("</斜截面内钢筋和钢束>\n");

    if (!section->m_vecTendons.empty()) XMLPrint("<正截面钢束>\n");
    fill.NormalTendons();
    if (!section->m_vecTendons.empty()) XMLPrint("</正截面钢束>\n");

    if (!section->m_vecBars.empty()) XMLPrint("<正截面钢筋>\n");
    fill.NormalBars(counter);
    if (!section->m_vecBars.empty()) XMLPrint("</正截面钢筋>\n");
    XMLPrint("</抗剪钢筋和钢束>\n");

    if (!m_bPrintMat) PrintCheckMatTable();
}
