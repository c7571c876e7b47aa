#pragma once
// The classes and records that the mechanics result reader's queries name,
// declared only: a source that reads or fills one includes its own header.
class CCodeSettings;
class CInfSurfVN_Vrnl3d;
struct InfSurf_Vrnl3d;
class CVnCheckSection;
class CVnDataIndex;
class CVND_EarthQuakeStage;
class CVnFoldedPlateCheckSection;
class CVnStressPointSection;
class CVNF_Element;
class CVNM_SynModel;
class DataBlock;
struct ResultHubCalcFlag;

namespace Vn {
class VnStressPoint;
struct SectionProp;
}

namespace VnData {
class ActedLoad;
struct DispInfluenceIndex;
class EnumCrackWidth;
class EnumNormalStrength;
struct ForceInflenceIndex;
class Infp_ElementValue;
class Infp_MomentValue;
struct LiveLoadDistributeIndex;
struct SupportForceInfluenceIndex;
class DispPair;
class Displace;
class ElementEffect;
struct ElementNormalStrength;
class ElementResults;
class ElementSimpleEffect;
class NormalStrength;
struct CrackPair;
class Force;
class ForcePair;
class NodeEffect;
class ReactionRst;
class VnStructElasticSingleStress;
struct MainStressPair;
class SteelBarSectElasticStress;
class Stress;
class StressPair;
class VnStructSelfStress;
class VnStructTorsionStress;
class SectionPropBase;
class SectionProperty;
class SubStageCheckSection;
class SubStageStressSection;
class StressPair;
struct VnPointAssistStressAll;
class VnPointSelfStress;
class VnPointTorsionStress;
class VnPointWrapStress;
class VnWrapElementEffect;
class VnElementSectTendon;
class VnStageSectionTendons;
struct ElementEccentricity;
class VnAdjustCombFactor;
class VnAdjustCombFactors;
struct LatticeSubSectSumRes;
class VnEnvelopCrackStressPair;
class VnSubStageCrackStress;
class VnElementElasticCombStress;
class VnPointElasticCombStress;
class VnPointElasticStressPair;
class VnStructElasticCombStress;
class VnStructWrapStress;
struct VnSupportDisEngaging;
struct AllowedRotatePoints;
class DisplaceEnvelop;
class PlasticRotation;
struct PushStepData;
class StageEffect;
class VnHingeResults;
}  // namespace VnData

// The records of the other result queries.
namespace VnData {
class ElementNeturalShearStress;
struct MainStressPairWithName;
class NodeSimpleEffect;
struct VnOverTurnPierRes;
struct VnOverTurnRes;
}  // namespace VnData

// The records of the tendon-effect queries.
namespace VnData {
class ElementTendonStress;
struct PcSteelRate;
class TendonPointRst;
class TendonProp;
class TendonStageRst;
class TendonStress;
}  // namespace VnData

// The records of the hinge, constraint, cable, overturning, modal and
// reinforcement-ratio lookups.
namespace VnData {
struct AngleCheckItems;
class AxisLoadMoment;
class CableShapeRes;
struct HingeShear;
struct MomentPhaiParams;
struct PMCurve;
class StressCombFactor;
struct ElementSteelRate;
struct VnOverAxisRst;
class VnOverTurnCof;
}  // namespace VnData

// The records of the displacement checks and hinge deformations.
namespace VnData {
struct HorizontalDisplaceCheck;
class MaxAbsLocalDisplace;
class MaxNodeDisplace;
}  // namespace VnData

// The records of the steel-plate, lattice, cable, strengthening, deflection,
// layer-shear and connector queries.
namespace VnData {
class CableAssistResult;
class ConnectorEleResult;
struct ElementShearStrength;
class LiveLoadLineDatas;
class MainCableAssistResult;
class SteelPlateEnvelopStress;
struct SteelPlateStress;
class SteelSectRes;
class SteelStageRes;
struct TransRibGap;
class VnPointEnvelopStress;
struct WebThickness;
}  // namespace VnData
