#pragma once
// The table entry of one component: its name record, the design object
// that does the real work, which the entry owns (it may have none), and the
// names its nodes and construction segments have had.
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "modelkeeper/core/CVNM_Basic.h"
#include "platform/numerics/CDblPoint.h"

class CVND_Component;

class CVNM_Component : public CVNMObject {
    DECLARE_SERIAL(CVNM_Component)

public:
    // A segment's key: the data numbers of its first and last node, all
    // bits set for "no number".
    using SegmentKey = std::pair<unsigned, unsigned>;
    static constexpr unsigned kNoNumber = 0xFFFFFFFFu;

    CVNM_Component();
    ~CVNM_Component() override;

    // The name, the design object, the name histories and the point pairs.
    // The design object has no stored form yet, so an entry that holds one
    // refuses to be stored (reported, raising the archive's error) instead
    // of losing it, and a stored entry holding one is refused on loading.
    // A loaded entry is marked modified, so that the next recalculation
    // installs it again.
    void Serialize(CArchive& ar) override;
    CString GetName() const override { return m_Basic.GetName(); }
    // Renames the design object too.
    void SetName(const CString& name) override;
    // The incoming edit of this entry receives its name histories and point
    // pairs, so that they survive the edit.
    void PreUpdate(const CVNMObject* newData) override;
    // With an owning model and a design object: gives the design object the
    // entry's name, the model and the link back to this entry.
    void SetRelationPointer() override;

    CVND_Component* GetComponent() const { return m_pComponent.get(); }
    // Takes the design object, deleting the one held, links it back to this
    // entry and binds it as SetRelationPointer does.
    void SetComponent(std::unique_ptr<CVND_Component> component);

    // Appends the feature name a node of that data number carries, once;
    // nothing for an empty name or the number 0.
    void AddNodeName(unsigned dataNumber, const CString& featureName);
    // Appends the segment's name under its key, once. Nothing when either
    // number is 0, nor when both are "no number" and the two end texts are
    // empty or equal (the key would not tell the segment).
    void AddConsName(const SegmentKey& key, const CString& startText, const CString& endText, const CString& name);

    CVNM_Basic m_Basic;
    // The names node features and construction segments have had, oldest
    // first, until the model replays them over the stages.
    std::map<unsigned, std::vector<CString>> m_mapNodeFeatureNames;
    std::map<SegmentKey, std::vector<CString>> m_mapConsNames;
    // Kept, stored and carried for the host.
    std::map<int, std::pair<CDblPoint3, CDblPoint3>> m_mapPointPairs;

private:
    void SerializeHistories(CArchive& ar, int version);

    std::unique_ptr<CVND_Component> m_pComponent;
};
