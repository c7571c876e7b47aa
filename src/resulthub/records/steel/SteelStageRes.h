#pragma once
// The steel and composite girder results of one combination of a stage: per
// envelope selector, per element, per end, the plate point stresses and the
// web, rib, plate-block, web-thickness and transverse-rib checks, and the
// bar, tendon and concrete stresses of the deck slabs. The steel checks fill
// them; the stage block stores them by envelope key.
#include <array>
#include <map>
#include <vector>

#include "platform/afx/CString.h"
#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/records/steel/SteelSectionRecords.h"

class CVNF_Element;
class CVNM_SynModel;
class CVnCheckSection;
class CVnResultHub;
struct _CompFemModel;

namespace Vn {
class SteelComponentInfo;
class VnStressPoint;
enum STAGE_TYPE : int;
}  // namespace Vn

namespace VnData {

class SteelPlateEnvelopStress;
class VnCompositeStressOption;
class VnStructElasticCombStress;

// The steel results of one element end for one combination.
class SteelSectRes {
public:
    // The web stability checks kept, by stress kind: coefficient or
    // permitted spacing, normal stress or diaphragm spacing, shear stress,
    // and the value whose excess over 0.1 marks the shear as effective.
    static constexpr int kWebCheckCount = 4;
    // Five values per point; the last three are A, Iy and Iz.
    using EffectSection = std::array<double, 5>;

    friend bool operator==(const SteelSectRes&, const SteelSectRes&) = default;

    // Whether any plate point holds stresses.
    bool IsValid() const { return !m_mapPointStress.empty(); }

    // The point's value of the kind, read as a maximum; false when the
    // point is absent.
    bool Find(const CString& point, int kind, double& value) const;
    // The envelope of the kind that env names over the webs (web stability)
    // or over the plate points that env's side selects: the largest with
    // max set, else the smallest. Over plate points false, env untouched,
    // without a point; over webs always true.
    bool FindEnvelop(bool max, const CString& point, int kind, SteelPlateEnvelopStress& env) const;
    // The stability of the whole composite section, kept under the empty
    // point name; 0 without it.
    double GetCompStability() const;
    // The web of the smallest thickness ratio, or of the largest rib spacing
    // scale; false without entries.
    bool GetMinWebThicknessCheck(CString& web, WebThickness& check) const;
    bool GetMaxTransRibGapCheck(CString& web, TransRibGap& check) const;
    // The governing web stability check: in the factor form the web of the
    // largest factor (factor, normal stress, shear stress), in the spacing
    // form that of the smallest permitted over diaphragm spacing (spacing,
    // diaphragm spacing, shear stress, whether the shear counts). Zeros and
    // effective set without webs; fourth is always 0.
    void GetSteelPlateWebMaxCheck(CString& web, double& first, double& second, double& shear, double& fourth,
                                  bool& effective) const;
    // The deck slab's bar stress at the position; 0, found clear, without
    // bar stresses of the slab.
    double GetBarStress(int slab, int position, bool& found) const;
    // False without concrete stresses of the slab or of the point.
    bool GetConStress(int slab, int point, double& value) const;

    // The web's rib or plate's block check entry; null without one.
    const WebRibStifness* GetRibCheck(const CString& web) const;
    const BlockChecks* GetBlockCheck(const CString& plate) const;

    // The point's value of a plate-point kind (0 to 3, 6, 7, 10, 12, 13);
    // other kinds set nothing but still give a new point its zero record.
    void AddSteelStress(const CString& point, double value, int kind);
    // The web's coefficient (4), normal stress (8), shear stress (9) or
    // shear flag value (11); other kinds are ignored.
    void AddWebCheckData(const CString& web, double value, int kind);
    void AddWebThickness(const CString& web, double thickness, double minimum);
    void AddTransRibGap(const CString& web, double gap, double maximum);
    // The stiffness of the transverse (else longitudinal) ribs of a plate,
    // or (stiffness clear) its permitted value.
    void AddRibCheck(const CString& plate, bool transverse, bool stiffness, double value);
    // A block check value of a plate (first set) or its check value.
    void AddBlockCheck(const CString& plate, int type, bool first, double value);
    // A deck bar's (tendon's) stress under its signed part id and its steel
    // position (number); a point without steel data opens only the part's
    // entry. A deck concrete point's stress under its plate (the part id
    // without sign) and its id. Nothing for a null point.
    void AddBarStress(const Vn::VnStressPoint* point, double value);
    void AddTendonStress(const Vn::VnStressPoint* point, double value);
    void AddConcreteStress(const Vn::VnStressPoint* point, double value);
    // Adds the other's normal and shear stresses to the points both hold.
    void MergeAdd(const SteelSectRes& other);

    // The stored form: the web-check form, then every map, tendons after
    // the concrete.
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    // The tagged report of every map that holds entries.
    void Print() const;

    // 1: web stability as coefficient, normal and shear stress; 0: as
    // permitted and diaphragm spacing.
    int m_nWebCheckForm = 1;
    std::map<CString, SteelPointStress> m_mapPointStress;
    std::array<std::map<CString, double>, kWebCheckCount> m_mapWebCheck;
    std::map<CString, EffectSection> m_mapEffectSection;
    std::map<CString, WebRibStifness> m_mapRibCheck;
    std::map<CString, BlockChecks> m_mapBlockCheck;
    // By deck-slab id.
    std::map<int, CompBarSteelStress> m_mapBarStress;
    std::map<int, CompBarSteelStress> m_mapTendonStress;
    std::map<int, CompConcreteStress> m_mapConcreteStress;
    // By web name.
    std::map<CString, WebThickness> m_mapWebThickness;
    std::map<CString, TransRibGap> m_mapTransRibGap;

private:
    void PrintWebStability() const;
};

class SteelElementRes {
public:
    friend bool operator==(const SteelElementRes&, const SteelElementRes&) = default;

    // Whether an element whose second-stage start the hub gives as start is
    // checked as a composite section at the stage (0 the operation stage):
    // a start of 0 never, -1 in the operation stage only, n from
    // construction stage n on and in the operation stage.
    static bool IsCompositeStage(int start, unsigned stage);

    // Both ends of the element for the combination's envelope index: a
    // composite component's element at its composite stages group by group
    // through the section checker, every other one through the folded-plate
    // stress check. Whether an end holds stresses; false without a hub or
    // its design code.
    bool CalcData_Comb(CVnResultHub* hub, unsigned stage, CVNF_Element* element, const CString& checkType,
                       const CString& combination, Vn::STAGE_TYPE stageType, const Vn::SteelComponentInfo& info,
                       int envelopeIndex, bool composite);
    // One pure steel end; true also when the check found nothing, false
    // only without a section.
    bool CalcSteelStress(CVnResultHub* hub, const CVnCheckSection* section, Vn::SteelComponentInfo& info,
                         SteelSectRes& result, int stage, bool left);
    // One composite end; false without groups or a folded-plate part, else
    // whether the last group's check held.
    bool CalcCompSteelStress(CVnResultHub* hub, CVNF_Element* element, const CVnCheckSection* section,
                             const VnCompositeStressOption& option, SteelSectRes& result);

    bool IsValid() const { return m_resLeft.IsValid() || m_resRight.IsValid(); }

    const SteelSectRes& GetSection(bool left) const { return left ? m_resLeft : m_resRight; }
    double GetCompStability(bool left) const { return GetSection(left).GetCompStability(); }
    // Both ends are asked; true when either has the point.
    bool Find(const CString& point, int kind, double& left, double& right) const;
    // The chosen end's envelope replaces env when it found one and env has
    // none yet or the end's is beyond it; env then orders by value exactly
    // when the end is in the factor form. Always true.
    bool FindEnvelop(bool left, bool max, const CString& point, int kind, SteelPlateEnvelopStress& env) const;

    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print() const;

    SteelSectRes m_resLeft;
    SteelSectRes m_resRight;
};

class SteelStructRes {
public:
    friend bool operator==(const SteelStructRes&, const SteelStructRes&) = default;

    // Every element of the steel and composite components for the
    // envelope index, serially or in the hub's parallel groups. Whether an
    // element result was stored; false without model, hub or code
    // settings. The combined stresses are not used.
    bool CalcStructComb(CVNM_SynModel* model, CVnResultHub* hub, unsigned stage, const CString& combination,
                        Vn::STAGE_TYPE stageType, int envelopeIndex,
                        const std::map<CString, _CompFemModel>& components,
                        const VnStructElasticCombStress* combStress);

    bool IsValid() const;

    // Each asks the element's result; false, 0 or null without the element.
    bool Find(unsigned element, const CString& point, int kind, double& left, double& right) const;
    bool FindEnvelop(unsigned element, bool left, bool max, const CString& point,
                     SteelPlateEnvelopStress& env) const;
    double GetCompStability(unsigned element, bool left) const;
    const SteelSectRes* GetSteelPlateCheck(unsigned element, bool left) const;

    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print() const;

    std::map<unsigned int, SteelElementRes> m_mapElement;
};

class SteelStageRes : public DataBlock {
public:
    static CVnDataBlock* createSteelStageRes() { return new SteelStageRes; }

    void GetDataType(CString& type) const override { type = "SteelStageRes"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;
    // Worth writing once any structure result holds a plate stress.
    bool IsDataValid() const override;
    // Each envelope key's name tags, with the key's results between them
    // when they hold any.
    using DataBlock::Print;
    void Print() const override;
    void Print(int key) const;

    // The names of the stress kinds 0 to 4; other kinds leave the name.
    static void GetStressName(int kind, CString& name);

    // The structure results of the envelope keys 1, 2, 11 and 12; a key
    // whose calculation fails is left out. Whether any key holds results;
    // false without a hub.
    bool CalcStress(CVNM_SynModel* model, CVnResultHub* hub, unsigned stage, Vn::STAGE_TYPE stageType,
                    const CString& combination, const std::map<CString, _CompFemModel>& components);
    // The combinations of every steel stress kind at the stage type, a
    // name once per naming; of one kind (0 to 4); false when empty.
    static bool GetCombList(CVnResultHub* hub, Vn::STAGE_TYPE stageType, std::vector<CString>& combinations);
    static bool GetCombList(CVnResultHub* hub, int kind, Vn::STAGE_TYPE stageType, std::vector<CString>& combinations);
    // The check-type names of the steel and composite component types.
    static void GetCompCheckTypeName(CVnResultHub* hub, std::vector<CString>& names);
    // The finite-element ids of the steel and composite components that the
    // combination filters at the stage.
    void GetElementList(CVnResultHub* hub, Vn::STAGE_TYPE stageType, unsigned stage, const CString& combination,
                        std::vector<unsigned>& elements, bool clear) const;

    // The structure result of the key; null when absent.
    const SteelStructRes* Find(int key) const;
    // The point's normal, shear, equivalent, stability and initial stresses
    // at the chosen end under the key; true when any was found.
    bool Find(unsigned element, int key, const CString& point, bool left, SteelPlateStress& out) const;
    // An empty point name: the envelope over every key, the largest for an
    // odd selector, else the smallest. A named point: the key equal to the
    // selector. False when nothing was found.
    bool FindEnvelop(unsigned element, bool left, int selector, const CString& point,
                     SteelPlateEnvelopStress& env) const;
    const SteelSectRes* GetSteelCheck(int key, unsigned element, bool left) const;
    // The smallest over the keys, an element missing under a key counting
    // as 0; 0 for an empty block.
    double GetCompStability(unsigned element, bool left) const;

    // The combination, kept in memory only.
    CString m_strCombName;
    // Envelope selector (1, 2, 11 and 12 are computed) to its results.
    std::map<unsigned char, SteelStructRes> m_mapStruct;
    // The combined elastic stresses the calculation may use; not owned.
    const VnStructElasticCombStress* m_pCombStress = nullptr;
};

}  // namespace VnData
