#pragma once
// The check section of one element end at one stage: the outline and mesh,
// the sub-sections with their materials, the bars, tendons and hoops that
// cross it, bonded plates, the torsion section, corrugated webs, the
// folded-plate and steel-tube parts, the edge stress points and the
// transformed properties the code checks read.
//
// The record owns its lists, maps, mesh, parts and its section-tendon set;
// a copy duplicates all of them, its folded-plate parts pointing to the
// copy. The material table, the section instance, the finite-element model
// and the attached stress-point section are references it does not own
// and a copy refers to the same ones; only the material table, the
// stress points and nothing else are attached again after reading.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "modelkeeper/material/VND_MatInfo.h"
#include "modelkeeper/cases/records/CVnSectMesh.h"
#include "modelkeeper/cases/records/VnSectionLoopRecords.h"
#include "modelkeeper/cases/records/VnSectionRecords.h"
#include "modelkeeper/cases/records/VnSteelRecords.h"
#include "modelkeeper/cases/records/VnStressPoint.h"
#include "platform/afx/CString.h"
#include "platform/shapes/CVnPoint2D.h"
#include "resulthub/records/strengths/CorrugatedSteelWeb.h"
#include "resulthub/results/structure/SectionProperty.h"
#include "resulthub/checks/tendons/VnSectionTendon.h"
#include "resulthub/checks/sections/CVnFoldedPlateCheckSection.h"
#include "resulthub/checks/sections/CVnSteelTubeSection.h"
#include "resulthub/checks/sections/SectEdgePoints.h"
#include "resulthub/checks/sections/TorsionSection.h"
#include "resulthub/checks/sections/VolumnSteelHoopData.h"

class CVnBlockFile;
class CVnBoundingBox2D;
class CVnResultHub;
class CVND_CFTComponent;
class CVND_CurveComponent;
class CVND_SectionInst;
class CVND_SectionTorsion;
class CVND_SubSection;
class CVNF_Element;
class CVNF_Model;
class CVNM_Material;
class CVNM_SynModel;
class CVnStressPointSection;

namespace VnData {
class NormalStrength;
class SubStageCheckSection;
}

class CVnCheckSection {
public:
    enum SECT_SHAPE : int {
        SHAPE_UNKNOWN = 0,
        SHAPE_RECTANGLE = 1,
        SHAPE_I = 2,
        SHAPE_T = 3,
        SHAPE_U = 4,
        SHAPE_BOX = 5,
        SHAPE_CIRCLE = 6,
        SHAPE_RING = 7,
        SHAPE_ELLIPSE = 8,
        SHAPE_FOLDED_PLATE = 9,
        SHAPE_FOLDED_PLATES = 10,
        SHAPE_STEEL_TUBE = 11,
        SHAPE_CURVED_RECTANGLE = 12,
        SHAPE_NEAR_RECTANGLE = 13,
    };

    CVnCheckSection() = default;
    CVnCheckSection(const CVnCheckSection& other);
    CVnCheckSection& operator=(const CVnCheckSection& other);
    virtual ~CVnCheckSection();

    // The shape's report name; empty for shapes that have none.
    static const char* GetShapeName(SECT_SHAPE shape);
    // Cable and truss elements: kinds 1 to 4 and 12.
    static bool IsCableOrTrussElement(const CVNF_Element* element);

    // The reader binds the model's materials and attaches stress points to
    // sections that live in shared blocks, so both are callable on a
    // constant section; either may race with itself and stores atomically.
    void SetMaterialTable(const CVNM_Material* table) const;
    const CVNM_Material* GetMatTable() const;
    void AttachStressPoint(const CVnStressPointSection* points) const;
    const CVnStressPointSection* GetStressPoint() const;
    // Deletes the attached stress-point section, for a caller that owns it,
    // and detaches it.
    void ClearStressPoints();

    // An owned copy of the set replaces any earlier one.
    void SetSectionTendon(const VnData::VnSectionTendon& tendons);
    // False, out untouched, without a set; otherwise out is reset and takes
    // the tendon under the key, false when the set has none there.
    bool GetSectionTendon(bool key, Vn::SectionTendon& out) const;

    // The section's corrugated steel web (its first, should a file give
    // more); null when the section has none.
    void SetCorrugatedSteelWeb(const VnData::CorrugatedSteelWeb& web) { m_vecCorrugatedWeb = {web}; }
    const VnData::CorrugatedSteelWeb* GetCorrugatedSteelWeb() const {
        return m_vecCorrugatedWeb.empty() ? nullptr : &m_vecCorrugatedWeb.front();
    }

    // The record of the start (left set) or end of a finite element in the
    // stage: shape, sizes, materials, covers, bars, tendons and their
    // prestress, stress points, outline loops, bonded plates, folded-plate
    // and steel-tube parts, torsion, vertical prestress and webs. Without a
    // finite-element model every sub-section counts as installed. False,
    // with what was set kept, when the element, its section instance or
    // sub-sections, its component, the post-processor with code settings
    // or the material table is missing.
    bool From_Element(const CVNM_SynModel* model, const CVNF_Element* element, bool left, unsigned stage,
                      CVNF_Model* femModel, const VnData::SubStageCheckSection& subStage);
    // Bars and tendons of that end straight from the instance (no element,
    // every sub-section installed), then the properties; for the sections
    // at tendon anchors.
    bool From_Section(int stage, const CVNM_SynModel* model, const CVND_SectionInst* inst, bool left,
                      const VnData::SubStageCheckSection& subStage);
    // A lattice member's section of a concrete-filled tube component: the
    // tube part with its lattice data, lengths and factors. False, traced,
    // when the lattice data hold no element; else the tube part's validity.
    bool From_Lattice(const CVnResultHub* hub, int stage, const CVND_CFTComponent* component,
                      const CVNF_Model* femModel, int latticeId);
    // A copy of a, or of b when t lies above one half (1 included); nothing
    // is interpolated.
    void FromInterpolate(const CVnCheckSection& a, const CVnCheckSection& b, double t);
    // The gross outline re-triangulated so that no triangle covers more
    // than the mesh area over the divisor. False, reported, the mesh as it
    // was, for a divisor not above 0, an empty mesh or outline, or when the
    // mesher fails.
    bool MeshRefine(double divisor);
    // The one torsion section of a rectangle or box section; none for any
    // other type or invalid data.
    void GetTorsionSection(const CVND_SectionTorsion* torsion);

    // The hoops of the component over the stretch between the two positions
    // (mm, either order) replace those of the section, each length taken per
    // millimetre of the stretch; without a component the section has none.
    void FillVerSteel(double from, double to, const CVND_CurveComponent* component);

    void Write(CVnBlockFile* file) const;
    // False, the block failed, for a damaged block; the folded-plate parts
    // read point to this section.
    bool Read(CVnBlockFile* file);

    // Gross properties from the initial-modulus sub-section records, full
    // (flag set) or effective: sub-section -1 sums the whole section as
    // transformed by each record's modulus ratio (cracked records, of
    // negative ratio, left out; J left 0), any other number gives that
    // sub-section's own, with its shear area x, Iy, centroid x and shear
    // centre x always of the full section. False without records; out is
    // reset first.
    bool CalcGrossSectionProp(bool full, Vn::SectionProp& out, int subSection) const;

    // The transformed properties of the section at the stage with the
    // initial moduli, or the creep moduli when asked: the whole-section
    // record, the sub-section records, the reference modulus, the gross
    // centroid, the edge points, the effective heights and, with an element,
    // the cracking state and the composite-beam Ix. False, nothing
    // transformed, without section instance, sub-sections, design code,
    // post-processor or a reference modulus.
    bool UpdateCalcEffectProp(int stage, const CVNM_SynModel* model, const CVNF_Element* element, bool creep);
    // yc and Ix of the effective (whole clear) or full section with every
    // installed part at its elastic modulus ratio, cracked concrete kept.
    // Outputs untouched without design code or sub-sections.
    void UpdateCalcEffectProp_Ix(bool whole, int stage, const CVNM_SynModel* model, const CVNF_Element* element,
                                 double& yc, double& Ix) const;

    // The sub-section's bars and tendons transformed to the reference
    // modulus less the host material they displace: area and centroid
    // height. False without post-processor, design code, the sub-section's
    // grade in the code, or when the sub-section is not installed.
    bool GetAssistProperty(const CVNM_SynModel* model, int subSection, double& area, double& y) const;
    // The first moment of that transformed steel about the level y0.
    double GetAssistStaticMomentEx(const CVNM_SynModel* model, int subSection, double y0) const;
    // The first moment about the axis of the transformed steel above (upper
    // set) or below a horizontal cut (vertical set), or left (upper set) or
    // right of a vertical one; steel on the cut counts on both sides.
    double GetAssistStaticMoment(const CVNM_SynModel* model, bool vertical, bool upper, double cut,
                                 double axis) const;
    // S / I x 1000 of the concrete part of a composite beam; 0 without one.
    double GetLengthDirShearFactor(const CVNM_SynModel* model) const;
    // The equivalent plastic hinge length (m) of a member of length (m) by
    // the design code's seismic rule, across the width (horizontal set) or
    // the height.
    double GetPlasticHingeLength(double length, const CVnResultHub* hub, bool horizontal) const;
    // A circular section's zero covers become the least cover of its bars.
    void UpdateCValue(const CVnResultHub* hub);
    // The volumetric ratio of the confining hoops.
    double CalcVolumnSteelRate(const VolumnSteelHoopData& hoops) const;

    // The points' coordinates about the centroid, moduli and shear
    // parameters, and the stress-point section's data, when stress points
    // are attached.
    void UpdateShearCalcParam(const CVnResultHub* hub, const CVNF_Element* element) const;

    // The report of the section, line by line through the message output.
    void Print() const;
    // The summary of the outline, properties, tendons and bars, x mirrored.
    void Print(CString& text) const;
    // The outline, mesh, tendons and bars as a drawing, x negated when
    // mirror is set. False, with a message, when the file cannot be written.
    bool ExportDxfFile(const std::string& path, bool mirror) const;
    // The outline points of every gross loop numbered from 1 in order.
    void CollectNodes(std::map<unsigned, std::pair<double, double>>& nodes) const;

    // Queries; the neutral answer when the data are missing.
    int GetElementID() const { return m_nElementID < 0 ? -m_nElementID : m_nElementID; }
    bool IsLeftSide() const { return m_nElementID < 0; }
    // The extent of the bounding rectangle: vertical (flag set) or
    // horizontal.
    double GetHeight(bool vertical) const;
    void GetBound(CVnBoundingBox2D& box) const;
    // The gross loops when asked or when there are no effective ones.
    const std::vector<Vn::VnLoop>& GetEdgeData(bool whole) const;
    // The 1-based position of the sub-section's first loop; 0 when none.
    int GetLoopID(int subSection, bool effective) const;
    // The instance's sub-section at a 0-based index; null without one.
    const CVND_SubSection* GetSubSection(int index) const;
    // The model material id of the sub-section (numbered from 1); 1 when
    // the section does not list the sub-section.
    int GetSubSectionMatID(int subSection) const;
    // 1 for a base part, 2 for a strengthening part; 1 when unknown.
    int GetStageID(int subSection) const;
    // The number of the first sub-section of the material type; -1 when none.
    int GetFirstSectIDByMatType(VND_MatType type) const;
    // Structural steel: the first folded-plate key; other types: the first
    // sub-section of that type; 0 when none.
    int GetCompositeIndex(VND_MatType type) const;
    // The sub-section's effective (flag set) or full properties; false, out
    // untouched, when unknown. By number the last record in name order wins.
    bool FindSubSectProp(const CString& name, bool effective, VnData::SectionPropBase& out) const;
    bool FindSubSectProp(const CString& name, VnData::SectionProperty& out) const;
    bool FindSubSectProp(int subSection, bool effective, VnData::SectionPropBase& out) const;
    // The sub-section's check type; out untouched when the sub-section is
    // not listed. True when out is not empty.
    bool GetSubSectionCheckType(int subSection, CString& out) const;
    bool GetSubSectionCheckType(const CString& name, CString& out) const;
    // The non-empty check types in name order; true when any.
    bool GetSubSectionCheckTypes(std::vector<CString>& out) const;
    // The grade names of the concrete sub-sections in name order; the list
    // stays untouched without material table.
    void GetConcreteTypes(std::vector<CString>& out) const;
    // The grade names (names set) or second texts of the bars' materials,
    // then the tendons' grade names; the integer is not used.
    void GetSteelTypes(const CVNM_SynModel* model, bool names, int unused, std::vector<CString>& out) const;
    // Kind 0 the first concrete grade, kind 1 the first bar's grade.
    bool GetMaterialName(const CVNM_SynModel* model, int kind, CString& out) const;
    bool IsPlainBar(const CVnResultHub* hub) const;
    bool IsFrameBar(const CVnResultHub* hub) const;
    bool IsEpoxyCoatedBar(const CVnResultHub* hub) const;
    bool IsHaveAntiBendSteel() const { return !m_vecBars.empty() || !m_vecTendons.empty(); }
    bool IsHaveAntiShearSteel() const;
    bool IsHaveTorsionSection() const { return !m_vecTorsion.empty(); }
    // The first bar or tendon with the id; false, out untouched, when none.
    bool FindSteelPoint(unsigned bar, Vn::VnBar& out) const;
    bool FindTendonPoint(unsigned tendon, Vn::VnTendon& out) const;
    // Forwarded to the attached stress points; false without them.
    bool GetStressPoints(std::vector<Vn::VnStressPoint>& out, Vn::PointType kind) const;
    bool FindStressPoint(int subSection, const CString& name, Vn::VnStressPoint& out) const;
    bool FindStressPoint(int id, Vn::VnStressPoint& out) const;
    bool GetSteelBarPoint(int unused, Vn::STEEL_POSITION position, Vn::VnStressPoint& out) const;
    bool IsSteelHavePoint(unsigned bar) const;
    bool GetTendonPoint(int tendon, Vn::VnStressPoint& out) const;
    // The first folded-plate part; null when the section has none.
    const CVnFoldedPlateCheckSection* GetPlateCheckSection() const;
    // The points of the first folded-plate part's sub-section; nothing
    // without parts or points.
    void GetPlateSectionStressPoint(std::vector<Vn::VnStressPoint>& out, const CVnStressPointSection* points) const;
    // The plate's points, and every point of the section in the second list.
    void GetPlateSectionStressPointEx(std::vector<Vn::VnStressPoint>& plate, std::vector<Vn::VnStressPoint>& all,
                                      const CVnStressPointSection* points) const;
    CString GetSectionName() const;
    // The centroid of the full (flag set) or effective whole section; 0, 0
    // when that section is missing.
    void GetStressPointOrg(bool full, double& x, double& y) const;
    // The summed width of the sub-sections at the level (horizontal set) or
    // height at the abscissa; 0 without instance.
    double GetWidth(double at, bool horizontal) const;
    // 2 S0 / W0 with the top (flag set) or the bottom in tension; 0 unless
    // both lists hold two values and W0 is not 0.
    double GetPlaticGama(bool topInTension) const;
    bool IsShapeType(SECT_SHAPE shape) const;

    // The effective depth h0 with the top (positive set) or bottom edge in
    // compression, vertical; with the right or left edge, horizontal. A
    // depth of 0 gives the opposite edge's of the same direction.
    double GetValidHeight(bool positive, bool vertical) const;
    // The top and bottom stress points: part 0 gives the whole section's,
    // any other that sub-section's stored names, true only when both are
    // stored. The stress points are not used.
    bool GetBotAndTopStressPoint(CString& top, CString& bottom, int& topPart, int& bottomPart,
                                 const CVnStressPointSection* points, int part) const;

    // The four effective heights from the tension steel of the counted
    // sub-sections: the distance from the compressed edge to the centroid of
    // the steel beyond the section's centroid, the full extent without such
    // steel; 1.6 r for a circle. Nothing without the model's post-processor
    // or design code. The reference modulus is not used.
    void CalcValidHeight(int stage, const CVNM_SynModel* model, double referenceModulus,
                         const std::vector<int>& counted);
    // The permitted compression-zone heights of the result: the smallest ξb
    // the design code gives for the section's steels in its first concrete,
    // times the result's heights; unchanged when the code gives none.
    void GetMaxPressHeight(const CVNM_SynModel* model, VnData::NormalStrength& strength) const;
    // The top and bottom edge points among the main points, of the whole
    // section (part 0) or of one sub-section: the highest and the lowest, of
    // points level with them the one nearest the effective centroid's
    // abscissa (the smaller abscissa of two as near). False without points.
    bool CalcBotAndTopStressPoint(CString& top, CString& bottom, int& topPart, int& bottomPart,
                                  const CVnStressPointSection* points, int part) const;

    CString m_strName;
    SECT_SHAPE m_nShape = SHAPE_UNKNOWN;
    // 1 for the component types of beam-like concrete checks, else 0.
    int m_nSectionClass = 0;
    CVnSectMesh m_Mesh;
    CVnPoint2D m_ptCentroid;
    CVnPoint2D m_ptMainCentroid;
    // Sub-section number (from 1) to its model material id, negated for a
    // folded-plate sub-section.
    std::map<int, int> m_mapSubSectMat;
    // The component's two calculation lengths here (m).
    double m_dCalcLength[2] = {0.0, 0.0};
    double m_dTurningRadius[2] = {0.0, 0.0};
    // While non-zero the tendons' material curves go to the section engines.
    int m_nTendonCurve = 1;
    // Effective depths h0 with the top, the bottom, the right and the left
    // edge in compression (mm).
    std::array<double, 4> m_dValidHeight{0.0, 0.0, 0.0, 0.0};
    // The bounding rectangle of the section instance (mm).
    double m_dXMin = 0.0;
    double m_dXMax = 0.0;
    double m_dYMin = 0.0;
    double m_dYMax = 0.0;
    double m_dTheoryThickness = 0.0;
    // 0 not strengthened, 2 strengthening sub-sections, 3 bonded steel
    // plates, 4 bonded fibre sheets.
    int m_nStrengthenType = 0;
    // 1 when no sub-section strengthens asymmetrically.
    int m_bSymmetricStrengthen = 0;
    // Concrete cover on the top, bottom, left and right side.
    double m_dCover[4] = {0.0, 0.0, 0.0, 0.0};
    // 1 masonry concrete, 2 masonry or concrete composite, 3 and 4 two
    // further masonry kinds, 0 not masonry.
    int m_nMasonryType = 0;
    int m_bFullyCracked = 0;
    // The total web width (mm); 0 when not set.
    double m_dWebWidth = 0.0;
    // The widths at the section centre, horizontal and vertical, when the
    // section has them.
    std::vector<double> m_vecCenterWidth;
    // Ix and centroid height of the effective and the full section of a
    // composite beam.
    double m_dEffectIx = 0.0;
    double m_dFullIx = 0.0;
    double m_dEffectYc = 0.0;
    double m_dFullYc = 0.0;
    int m_nWebCount = 1;
    int m_nBendPlate = 1;
    std::vector<Vn::VnLoop> m_vecWholeLoops;
    std::vector<Vn::VnLoop> m_vecValidLoops;
    std::vector<Vn::VnBar> m_vecBars;
    std::vector<Vn::VnTendon> m_vecTendons;
    // Not owned, not stored.
    mutable const CVnStressPointSection* m_pStressPoint = nullptr;
    std::vector<Vn::VnSteelTendonInfo> m_vecSteelTendonInfo;
    // The hoops of the stretch around the section: [0] those of the
    // component's main parts, [1] those of its other parts.
    std::array<std::vector<Vn::VnVerSteel>, 2> m_vecHoopSteel;
    // Copied, not stored.
    std::vector<Vn::VnVerSteel> m_vecHoopSteelExtra;

private:
    // Owned; copied with the section, not stored.
    std::unique_ptr<VnData::VnSectionTendon> m_SectionTendon;

public:
    int m_nReferSubSection = 1;
    double m_dEc = 0.0;
    VnData::SectionProperty m_WholeProp;
    VnData::SectionProperty m_CreepProp;
    // By sub-section name: [0] with the initial moduli, [1] the creep ones.
    std::array<std::map<CString, VnData::SectionProperty>, 2> m_mapSubSectProp;
    // Plastic coefficients; index 0 top in tension, 1 bottom in tension.
    std::vector<double> m_vecPlasticS0;
    std::vector<double> m_vecPlasticW0;
    int m_bComposite = 0;
    VnData::SectionPropBase m_CompositeProp;
    // By 1-based sub-section index; each part points back to this section.
    std::map<int, CVnFoldedPlateCheckSection> m_mapFoldedPlate;
    CVnSteelTubeSection m_SteelTube;
    std::map<int, Vn::LengthwaySlab> m_mapBondedPlate;
    // At most one.
    std::vector<Vn::TorsionSection> m_vecTorsion;
    std::vector<double> m_vecSubSectSize;
    std::vector<VnData::CorrugatedSteelWeb> m_vecCorrugatedWeb;
    // Sub-sections not yet installed whose tendons already carry prestress.
    std::vector<int> m_vecPretensionSect;
    SectEdgePoints m_EdgePoints;
    int m_bPretensioned = 0;
    // Negative for the left (start) end, positive for the right, 0 not
    // installed.
    int m_nElementID = 0;
    int m_nStageID = 0;

private:
    // Not owned, not stored.
    mutable const CVNM_Material* m_pMatTable = nullptr;

public:
    // Not owned, not stored.
    const CVND_SectionInst* m_pSectionInst = nullptr;
    const CVNF_Model* m_pFemModel = nullptr;
    int m_bDetailPrint = 0;
    // Where the section checks take concrete and bar materials from: 1 the
    // model, 0 the engines' built-in test materials. Copied, not stored.
    int m_nMaterialSource = 1;

private:
    void PointFoldedPlatesHere();
    // The steps of From_Element, in its order.
    void FillSubSections(CVNM_SynModel* model, const CVND_SectionInst& instance);
    void FillStrengthenState(const CVND_SectionInst& instance);
    void FillTendons(const CVnResultHub& hub, const CVNM_SynModel& model, const CVNF_Element& element, bool left,
                     unsigned stage, const VnData::SubStageCheckSection& subStage,
                     std::vector<CString>& pretensioned);
    void FillStressPoints(const CVNF_Element& element, bool left, unsigned stage,
                          const VnData::SubStageCheckSection& subStage, const std::vector<CString>& pretensioned);
    void FillCompositeProp(const CVND_SectionInst& instance, const CVNF_Element& element,
                           const VnData::SubStageCheckSection& subStage);
    void FillOutlineLoops(const CVND_SectionInst& instance);
    void FillVerticalTendon(const CVnResultHub& hub, CVNM_SynModel* model, const CVNF_Element& element, bool left,
                            const CVND_CurveComponent* curve, unsigned stage);
    // A tendon's stress effect and initial stress at the stage (MPa), 0 when
    // negative or without post-processor. The first value is not used.
    double GetEffectStress(const CVnResultHub* hub, double unused, unsigned tendon, int stage,
                           double distance) const;
    double GetSigmaP0(const CVnResultHub* hub, double unused, unsigned tendon, int stage, double distance) const;
    // The model's post-processor: during a run, the one asking; null without.
    static const CVnResultHub* GetModelHub(const CVNM_SynModel* model);
};
