#pragma once
// A lattice member of concrete-filled steel tubes (a lattice arch rib or
// column): a curve component whose lattice section holds the steel tubes as
// rings and their concrete cores as circles. Its installation builds a chain
// of chord nodes and elements along every tube at the panel points, branch
// pipes between chord nodes, and keeps the lattice section instanced along
// the member for the lattice checks.
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "modelkeeper/component/lattice/CVND_CFTBranchPipeItem.h"
#include "modelkeeper/component/lattice/CVND_CFTLayoutItem.h"
#include "modelkeeper/component/lattice/CVND_CFTRecords.h"
#include "modelkeeper/component/curve/CVND_CurveComponent.h"

class CVNF_Model;
class CVND_Section;
class CVND_SectionInst;
class CVND_SubSection;
namespace Vn {
struct LatticeSection;
}
struct CFTInstallRun;

class CVND_CFTComponent : public CVND_CurveComponent {
    DECLARE_SERIAL(CVND_CFTComponent)

public:
    CVND_CFTComponent();
    ~CVND_CFTComponent() override;

    // The curve component's design data, then version 1, the five record
    // lists, the span and the section-instance cache (each position and its
    // instance). Reading replaces the cache.
    void Serialize(CArchive& ar) override;
    // The cache form shared with the cable components: the lattice's own
    // data travels in the project archive only.
    void SerializeCacheData(CArchive& ar) override;
    // The curve component's copy, then the records, the span and deep copies
    // of the other's cached instances.
    void Copy(const CVND_Component& other) override;
    // The records, the span, then the curve component's comparison; the
    // cache takes no part. Against another kind, the curve component's.
    bool IsDataSame(const CVND_Component& other) const override;
    // The curve component's JSON form, then the records, the span and the
    // section-instance cache under their member names; JSON without them
    // keeps what the component holds.
    void ToJsonValue(Json::Value& value) const override;
    void FromJsonValue(const Json::Value& value) override;
    // Also binds the cached lattice instances.
    void SetModel(CVNM_SynModel* model) override;

    using CVND_CurveComponent::GetCompNode;
    // With a tube name, the first node at the position (global tolerance)
    // on that tube; with an empty text the base lookup.
    CVND_CompNode* GetCompNode(double distance, const CString& tubeName) const override;
    // Rebuilds the cache, the chord nodes and elements, the branch pipes,
    // their section instances and the construction segment, ids from 1.
    // Nothing changes without a lattice section at position 0; the mark is
    // cleared only once the installation ran to the end.
    void Install(const VnModelPreprocessingOptions& options) override;
    // Every element forms the one construction segment its name gives ("R"
    // after installation).
    void GetConsStageName_Inner(std::vector<std::tuple<CString, unsigned, unsigned>>& segments) const override;
    void GetConsElement_Inner(std::vector<ConsElements>& segments) const override;
    void GetElementList_Cons_Inner(std::vector<CVND_CompElement*>& elements, const CString& name,
                                   unsigned id) const override;

    // The span as stored; one not above 0 is reported.
    double GetSpanLength() const;

    // The checking sections are the positions of all checking items, sorted,
    // each once; they are numbered from 1. No item is reported at every
    // query.
    int GetCheckSectionList(std::vector<int>& numbers) const;
    // The component's point at the checking section; false for a number
    // outside the list.
    bool GetCheckSectionPoint(int number, CDblPoint3& point) const;
    // The lattice data of the checking section in the stage model: one tube
    // record per element through it that the stage model generated, keyed
    // by its finite-element id, and the branch-pipe areas by branch type.
    // False with an empty map for a stage model of no synthesis model, a
    // number outside the list or an empty cache. One process-wide lock
    // serialises every call.
    bool GetLatticeData(const CVNF_Model& stageModel, int number, Vn::LatticeSection& section) const;
    // The finite-element ids of the elements through the checking section.
    bool GetSectionRelationFemElements(const CVNF_Model& stageModel, int number, std::vector<unsigned>& ids) const;

    // Panel points of the tubes of group 1 (and of branch-pipe ends on a
    // tube whose name begins with "T"), and of all other tubes.
    std::vector<CVND_CFTLayoutItem> m_vecLayoutItem1;
    std::vector<CVND_CFTLayoutItem> m_vecLayoutItem2;
    std::vector<CVND_CFTBranchPipeItem> m_vecBranchPipe;
    std::vector<CVND_CFTCheckingSectionItem> m_vecCheckingSection;
    std::vector<CVND_CFTCableNode> m_vecCableNode;
    double m_dSpanLength = 0.0;
    // The lattice section instanced at positions along the member, owned;
    // never attached to a node or an element.
    std::vector<std::pair<double, std::unique_ptr<CVND_SectionInst>>> m_vecCacheSectionInst;

private:
    // The lattice's own records and span once, in the archive's order; their
    // forms are written from it. The cache is not in it: its forms bind the
    // instances to the component.
    static const auto& FieldTable();
    // The section instanced at the position with the component length;
    // null for a null section. The caller owns it.
    std::unique_ptr<CVND_SectionInst> createSectionInst(const VnModelPreprocessingOptions& options,
                                                        CVND_Section* section, double position,
                                                        double length);
    // The first cached instance within the global tolerance of x; null when
    // none.
    CVND_SectionInst* FindCacheSectionInst(double x) const;
    // The cached instance nearest to x, ties to the later; null when empty.
    CVND_SectionInst* getCacheSectionInst(double x) const;
    void ClearCacheSectionInst();
    // The first node of that feature name; null when none.
    CVND_CompNode* GetCompNode(const CString& featureName) const;
    // The first cable node of the group and 1-based pair number.
    bool getCableNodePos(CVND_CFTCableNode& cableNode, const CString& branchPipe, int index) const;
    void getCheckingSectionPosition(std::vector<double>& positions) const;

    // The steps of Install.
    void BuildTubeList(const CVND_Section& section, CFTInstallRun& run) const;
    void BuildPositionLists(CFTInstallRun& run) const;
    void BuildChordNodes(CFTInstallRun& run);
    bool ChordNodePoint(CFTInstallRun& run, int tube, std::size_t place, CDblPoint3& point);
    void AddChordNodeSection(CFTInstallRun& run, CVND_CompNode& node, const CVND_SubSection& ring,
                             const CVND_SubSection& core);
    void BuildChordElements(CFTInstallRun& run);
    void BuildBranchPipes(CFTInstallRun& run);
    CVND_CompNode* FindBranchEnd(const CFTInstallRun& run, const CString& tubeName, int number,
                                 const CVND_CFTBranchPipeItem& item) const;
    CDblPoint3 ReferencePoint(const std::vector<CDblPoint3>& references, std::size_t place, double cx,
                              double cy) const;
    CVND_CompElement* AddLatticeElement(CFTInstallRun& run, CVND_CompNode& left, CVND_CompNode& right);
};
