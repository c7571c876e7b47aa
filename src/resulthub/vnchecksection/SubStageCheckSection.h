#pragma once
// The check sections of all elements of one sub-stage: both ends of every
// element and of every tendon end point by element id, the lattice
// members' sections by name, which sections are installed and which tendon
// groups grouted up to the stage. The block owns its element check
// sections and frees each once; it is never copied. The stress-section and
// section-tendon blocks built with it are stored apart and only referred
// to. Its stored form belongs to the check sections and is not built yet:
// writing or reading it fails the block.
#include <map>
#include <memory>
#include <vector>

#include "modelkeeper/stage/CVND_TendonGroup.h"
#include "modelkeeper/stage/InstallSectionInfo.h"
#include "platform/afx/CString.h"
#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/vnchecksection/ElementCheckSection.h"
#include "resulthub/vnchecksection/LatticeCheckSection.h"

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
    using DataBlock::OnPreDelete;
    // The post-processor forgets the block and the check sections it cached
    // for the stage, which point into it; true.
    bool OnPreDelete(CVnResultHub* resultHub, int stage) override;

    // Frees the element and anchor check sections and empties every map.
    void Clear();

    // The element's section of that end from the ordinary table (flag set)
    // or the tendon-anchor table; bound to the model's materials when a
    // model is given. Null when the element is absent.
    const CVnCheckSection* Find(unsigned element, bool left, const CVNM_SynModel* model, bool ordinary) const;
    // The member's section of the named lattice; null when either is absent.
    const CVnCheckSection* FindLattice(const CString& lattice, int member) const;

    std::map<unsigned, std::unique_ptr<ElementCheckSection>> m_mapElement;
    std::map<CString, LatticeCheckSection> m_mapLattice;
    // The check sections at tendon end points.
    std::map<unsigned, std::unique_ptr<ElementCheckSection>> m_mapAnchor;
    std::vector<InstallSectionInfo> m_vecInstallSection;
    std::vector<CVND_TendonGroup> m_vecGroutedTendon;
    const SubStageStressSection* m_pStressSection = nullptr;
    const VnStageSectionTendons* m_pSectionTendons = nullptr;
};

}  // namespace VnData
