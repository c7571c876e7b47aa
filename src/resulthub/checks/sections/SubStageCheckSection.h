#pragma once
// The check sections of all elements of one sub-stage: both ends of every
// element and the sections at the two anchors of every tendon, by id, and
// the lattice members' sections by component name; while it is built also
// which sections are installed, which tendon groups grouted before the
// stage, and the stress-section and section-tendon blocks built with it.
// The block owns its element check sections and frees each once; it is
// never copied.
//
// Stored form: the element sections (64-bit count, then per entry in id
// order the id, 32-bit, and the element section), the anchor sections in
// the same form, then the lattice sections (64-bit count, then per entry in
// name order the component name and the lattice section). What is only
// needed while building is not stored.
#include <map>
#include <memory>
#include <vector>

#include "modelkeeper/stage/records/CVND_TendonGroup.h"
#include "modelkeeper/stage/records/InstallSectionInfo.h"
#include "platform/afx/CString.h"
#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/checks/sections/ElementCheckSection.h"
#include "resulthub/checks/sections/LatticeCheckSection.h"

class _CompFemModel;
class OrderedBlockWriter;
class CVnResultHub;
class CVnSteelTubeSection;
class CVNF_Element;
class CVNF_Model;
class CVNM_SynModel;

namespace VnData {

class SubStageStressSection;
class VnStageSectionTendons;

class SubStageCheckSection : public DataBlock {
public:
    SubStageCheckSection() = default;
    SubStageCheckSection(const SubStageCheckSection&) = delete;
    SubStageCheckSection& operator=(const SubStageCheckSection&) = delete;
    ~SubStageCheckSection() override;

    static CVnDataBlock* createSubStageCheckSection() { return new SubStageCheckSection; }

    void GetDataType(CString& type) const override { type = "SubStageCheckSection"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;
    // The report of every element's sections in id order.
    using DataBlock::Print;
    void Print(CString& text) const override;
    using DataBlock::OnPreDelete;
    // The post-processor forgets the block and the check sections it cached
    // for the stage, which point into it; true.
    bool OnPreDelete(CVnResultHub* resultHub, int stage) override;

    // Builds every check section of the stage (0 the operation stage, k the
    // construction stage k) with the stress-point sections and the
    // vertical-tendon layout, which go to the result file. False without hub
    // or model; a cancelled run keeps and writes what it built.
    bool SerialCalc(const CVnResultHub* hub, int stage);
    // The same, the two blocks handed to the writer, which stores them (and
    // sets them as the hub's buffers) in its turn.
    bool SerialCalc(const CVnResultHub* hub, int stage, OrderedBlockWriter& writer);
    // The installed sub-sections of the stage's elements, from the given
    // stage model or the stage's own.
    void RecalcInstallSection(const CVnResultHub* hub, int stage, const CVNF_Model* femModel);
    // The tendon groups grouted in the stages before this one (every
    // construction stage for the operation stage).
    void RecalcTendonGroup(const CVnResultHub* hub, int stage);

    // The element's section of that end from the element table (flag set)
    // or the tendon-anchor table; bound to the model's materials when a
    // model is given. Null when the element or that side is absent.
    const CVnCheckSection* Find(unsigned element, bool left, const CVNM_SynModel* model, bool ordinary) const;
    // The member's section of the named lattice; null when either is absent.
    const CVnCheckSection* FindLattice(const CString& lattice, int member) const;
    // The steel-tube part of a lattice section named "component_id" as
    // GetLatticeSectionList writes it: the name splits at its last "_", so
    // that a component name holding "_" is found too. Null when the name
    // has no "_", the id is no whole number, or either is absent.
    const CVnSteelTubeSection* FindByCompSectName(const CString& name) const;
    // "component_id" of every lattice section, in map order.
    void GetLatticeSectionList(std::vector<CString>& out) const;
    // "Tendon_n_L" and "Tendon_n_R" of every anchored tendon n, in order.
    void GetTendonAnchorSectionList(std::vector<CString>& out) const;
    // Takes the element section over: an id already present keeps its entry
    // and the new one is deleted. False then, and for a null section.
    bool AddSection(unsigned id, ElementCheckSection* section);
    bool IsHavePlateSection() const;

    // Frees the element check sections and empties their map.
    void Clear();

    std::map<unsigned, std::unique_ptr<ElementCheckSection>> m_mapElement;
    std::map<CString, LatticeCheckSection> m_mapLattice;
    // The check sections at the anchors of each tendon.
    std::map<unsigned, std::unique_ptr<ElementCheckSection>> m_mapTendonAnchor;
    std::vector<InstallSectionInfo> m_vecInstallSection;
    std::vector<CVND_TendonGroup> m_vecGroutedTendon;
    // Built by SerialCalc and handed to the result file; not owned after.
    SubStageStressSection* m_pStressSection = nullptr;
    VnStageSectionTendons* m_pSectionTendons = nullptr;

private:
    // The steps of SerialCalc for one component, and one element of a group.
    void CalcLattices(const CVnResultHub& hub, int stage, const CString& name, const _CompFemModel& component);
    void CalcTendonAnchors(const CVnResultHub& hub, int stage, const CString& name, const _CompFemModel& component);
    void CalcElements(const CVnResultHub& hub, int stage, const CString& name, const _CompFemModel& component,
                      CVNF_Model* femModel);
    void CalcElement(const CVnResultHub& hub, int stage, const CVNF_Element& element, CVNF_Model* femModel);
};

}  // namespace VnData
