#pragma once
// The table entry of one component: its name record and the design object
// that does the real work, which the entry owns (it may have none).
#include <map>
#include <memory>
#include <vector>

#include "modelkeeper/core/CVNM_Basic.h"

class CVND_Component;

class CVNM_Component : public CVNMObject {
    DECLARE_SERIAL(CVNM_Component)

public:
    CVNM_Component();
    ~CVNM_Component() override;

    // The name; the design object has no stored form yet, so an entry that
    // holds one refuses to be stored (reported, raising the archive's
    // error) instead of losing it, and a stored entry holding one is refused
    // on loading.
    void Serialize(CArchive& ar) override;
    CString GetName() const override { return m_Basic.GetName(); }
    // Renames the design object too.
    void SetName(const CString& name) override;
    // With an owning model and a design object: gives the design object the
    // entry's name, the model and the link back to this entry.
    void SetRelationPointer() override;

    CVND_Component* GetComponent() const { return m_pComponent.get(); }
    // Takes the design object, deleting the one held, links it back to this
    // entry and binds it as SetRelationPointer does.
    void SetComponent(std::unique_ptr<CVND_Component> component);

    CVNM_Basic m_Basic;
    // The names its node features and its construction segments have had,
    // oldest first, until the model replays them over the stages.
    std::map<CString, std::vector<CString>> m_mapNodeFeatureNames;
    std::map<CString, std::vector<CString>> m_mapConsNames;

private:
    std::unique_ptr<CVND_Component> m_pComponent;
};
