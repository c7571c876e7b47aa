#include "resulthub/checks/sections/CVnCheckSection.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/fem/elements/CVNF_Element.h"
#include "platform/shapes/VnMath.h"
#include "resulthub/stress/CVnStressPointSection.h"

namespace {
// A stretch shorter than this has no length to spread the hoops over.
constexpr double CheckSectionNoStretch = 1e-30;
}  // namespace

CVnCheckSection::CVnCheckSection(const CVnCheckSection& other) { *this = other; }

CVnCheckSection& CVnCheckSection::operator=(const CVnCheckSection& other) {
    if (this == &other) return *this;
    m_strName = other.m_strName;
    m_nShape = other.m_nShape;
    m_nSectionClass = other.m_nSectionClass;
    m_Mesh = other.m_Mesh;
    m_ptCentroid = other.m_ptCentroid;
    m_ptMainCentroid = other.m_ptMainCentroid;
    m_mapSubSectMat = other.m_mapSubSectMat;
    std::copy(std::begin(other.m_dCalcLength), std::end(other.m_dCalcLength), m_dCalcLength);
    std::copy(std::begin(other.m_dTurningRadius), std::end(other.m_dTurningRadius), m_dTurningRadius);
    m_nTendonCurve = other.m_nTendonCurve;
    m_dValidHeight = other.m_dValidHeight;
    m_dXMin = other.m_dXMin;
    m_dXMax = other.m_dXMax;
    m_dYMin = other.m_dYMin;
    m_dYMax = other.m_dYMax;
    m_dTheoryThickness = other.m_dTheoryThickness;
    m_nStrengthenType = other.m_nStrengthenType;
    m_bSymmetricStrengthen = other.m_bSymmetricStrengthen;
    std::copy(std::begin(other.m_dCover), std::end(other.m_dCover), m_dCover);
    m_nMasonryType = other.m_nMasonryType;
    m_bFullyCracked = other.m_bFullyCracked;
    m_dWebWidth = other.m_dWebWidth;
    m_vecCenterWidth = other.m_vecCenterWidth;
    m_dEffectIx = other.m_dEffectIx;
    m_dFullIx = other.m_dFullIx;
    m_dEffectYc = other.m_dEffectYc;
    m_dFullYc = other.m_dFullYc;
    m_nWebCount = other.m_nWebCount;
    m_nBendPlate = other.m_nBendPlate;
    m_vecWholeLoops = other.m_vecWholeLoops;
    m_vecValidLoops = other.m_vecValidLoops;
    m_vecBars = other.m_vecBars;
    m_vecTendons = other.m_vecTendons;
    m_pStressPoint = other.m_pStressPoint;
    m_vecSteelTendonInfo = other.m_vecSteelTendonInfo;
    m_vecHoopSteel = other.m_vecHoopSteel;
    m_vecHoopSteelExtra = other.m_vecHoopSteelExtra;
    m_SectionTendon =
        other.m_SectionTendon ? std::make_unique<VnData::VnSectionTendon>(*other.m_SectionTendon) : nullptr;
    m_nReferSubSection = other.m_nReferSubSection;
    m_dEc = other.m_dEc;
    m_WholeProp = other.m_WholeProp;
    m_CreepProp = other.m_CreepProp;
    m_mapSubSectProp = other.m_mapSubSectProp;
    m_vecPlasticS0 = other.m_vecPlasticS0;
    m_vecPlasticW0 = other.m_vecPlasticW0;
    m_bComposite = other.m_bComposite;
    m_CompositeProp = other.m_CompositeProp;
    m_mapFoldedPlate = other.m_mapFoldedPlate;
    // The copied parts must not point to the source, which may go first.
    PointFoldedPlatesHere();
    m_SteelTube = other.m_SteelTube;
    m_mapBondedPlate = other.m_mapBondedPlate;
    m_vecTorsion = other.m_vecTorsion;
    m_vecSubSectSize = other.m_vecSubSectSize;
    m_vecCorrugatedWeb = other.m_vecCorrugatedWeb;
    m_vecPretensionSect = other.m_vecPretensionSect;
    m_EdgePoints = other.m_EdgePoints;
    m_bPretensioned = other.m_bPretensioned;
    m_nElementID = other.m_nElementID;
    m_nStageID = other.m_nStageID;
    SetMaterialTable(other.GetMatTable());
    m_pSectionInst = other.m_pSectionInst;
    m_pFemModel = other.m_pFemModel;
    m_bDetailPrint = other.m_bDetailPrint;
    m_nMaterialSource = other.m_nMaterialSource;
    return *this;
}

CVnCheckSection::~CVnCheckSection() = default;

void CVnCheckSection::PointFoldedPlatesHere() {
    for (auto& [index, part] : m_mapFoldedPlate) part.m_pOwnerSection = this;
}

const char* CVnCheckSection::GetShapeName(SECT_SHAPE shape) {
    switch (shape) {
        case SHAPE_UNKNOWN: return "未知";
        case SHAPE_RECTANGLE: return "矩形";
        case SHAPE_I: return "工字形";
        case SHAPE_T: return "T形";
        case SHAPE_U: return "U形";
        case SHAPE_BOX: return "箱形";
        case SHAPE_CIRCLE: return "圆形";
        case SHAPE_RING: return "圆环形";
        case SHAPE_ELLIPSE: return "椭圆形";
        case SHAPE_FOLDED_PLATE: return "折板形";
        case SHAPE_CURVED_RECTANGLE: return "带有曲线的矩形";
        case SHAPE_NEAR_RECTANGLE: return "近似矩形";
        default: return "";
    }
}

bool CVnCheckSection::IsCableOrTrussElement(const CVNF_Element* element) {
    if (!element) return false;
    const int kind = element->GetKind();
    return (kind >= 1 && kind <= 4) || kind == 12;
}

void CVnCheckSection::SetMaterialTable(const CVNM_Material* table) const {
    std::atomic_ref<const CVNM_Material*>(m_pMatTable).store(table, std::memory_order_relaxed);
}

const CVNM_Material* CVnCheckSection::GetMatTable() const {
    return std::atomic_ref<const CVNM_Material*>(m_pMatTable).load(std::memory_order_relaxed);
}

void CVnCheckSection::AttachStressPoint(const CVnStressPointSection* points) const {
    std::atomic_ref<const CVnStressPointSection*>(m_pStressPoint).store(points, std::memory_order_release);
}

const CVnStressPointSection* CVnCheckSection::GetStressPoint() const {
    return std::atomic_ref<const CVnStressPointSection*>(m_pStressPoint).load(std::memory_order_acquire);
}

void CVnCheckSection::ClearStressPoints() {
    delete m_pStressPoint;
    m_pStressPoint = nullptr;
}

void CVnCheckSection::SetSectionTendon(const VnData::VnSectionTendon& tendons) {
    m_SectionTendon = std::make_unique<VnData::VnSectionTendon>(tendons);
}

bool CVnCheckSection::GetSectionTendon(bool key, Vn::SectionTendon& out) const {
    return m_SectionTendon && FindSectionTendon(*m_SectionTendon, key, out);
}

void CVnCheckSection::FillVerSteel(double from, double to, const CVND_CurveComponent* component) {
    const double low = std::min(from, to);
    const double high = std::max(from, to);
    for (std::size_t kind = 0; kind < m_vecHoopSteel.size(); ++kind) {
        std::vector<Vn::VnVerSteel>& hoops = m_vecHoopSteel[kind];
        hoops.clear();
        if (component) component->GetHoopingSteel(low, high, hoops, kind == 1);
        if (VnMath::IsNearZero(high - low, CheckSectionNoStretch)) continue;
        for (Vn::VnVerSteel& hoop : hoops) hoop.m_dLength /= high - low;
    }
}
