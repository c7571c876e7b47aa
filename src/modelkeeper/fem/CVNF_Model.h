#pragma once
// A finite-element model: its nodes, elements and sections by
// finite-element id. The model owns them.
#include <map>
#include <memory>
#include <vector>

#include "modelkeeper/fem/FemModelIndex.h"
#include "platform/afx/CString.h"

class CVnMomentAdjust;
class CVNF_Element;
class CVNF_Node;
class CVNF_Restrain;
class CVNF_Section;
class CVNF_SpringElement;
class CVNF_Support;
class CVND_Component;
class CVND_SectionInst;
class CVNM_SynModel;

class CVNF_Model {
public:
    CVNF_Model();
    virtual ~CVNF_Model();
    CVNF_Model(const CVNF_Model&) = delete;
    CVNF_Model& operator=(const CVNF_Model&) = delete;

    // The synthesis model the finite-element model was generated from; not
    // owned.
    void SetModel(CVNM_SynModel* model) { m_pModel = model; }
    CVNM_SynModel* GetModel() const { return m_pModel; }
    // Which analysis stage the model is of.
    const FemModelIndex& GetFemModelIndex() const { return m_Index; }
    void SetFemModelIndex(const FemModelIndex& index) { m_Index = index; }
    // The push-over base value: 0 in a push-over model on displacement
    // hinges, 1 on strength hinges, -1 in every other model. Records that
    // take part in several models (node connections, dampers) keep their
    // finite-element ids in the slot it selects.
    int GetPushOverType() const { return m_nPushOverType; }
    void SetPushOverType(int type) { m_nPushOverType = type; }
    // A deep copy: nodes, elements and sections of its own, the same index,
    // kind and synthesis model.
    std::unique_ptr<CVNF_Model> Clone() const;
    // Replaces the nodes, sections and elements by copies of the other
    // model's; index, kind and synthesis model stay.
    void CopyPartsFrom(const CVNF_Model& other);
    // With the model's moment reduction ("是否考虑弯矩折减") on, the
    // adjustment's supports become those of the components' support nodes;
    // otherwise it is left as it is.
    void GetMomentAdjust(CVnMomentAdjust& adjust) const;
    // Binds the internal links after filling; they are bound as the parts
    // are added, so nothing is left to do.
    void SetModelPointer() {}
    // The model keeps no derived caches beyond its maps yet.
    void BuildCache() {}
    // The design object of the synthesis model's component of that name and
    // id, which elements and sections lead back to; null at any missing link.
    CVND_Component* FindDesignComponent(const CString& name, unsigned id) const;

    // The finite-element node and element generated for a component node or
    // element, by the component's name and the object's id; 0 for an empty
    // name or one the model did not generate.
    unsigned GetFemNodeID(const CString& componentName, unsigned nodeId) const;
    unsigned GetFemElementID(const CString& componentName, unsigned elementId) const;
    // The finite-element section generated for a component's section
    // instance, by the component's name and the instance's id; a stage
    // model (kinds 1 to 3 and 5) asks the whole model when there is one.
    // 0 for an empty name or one the model did not generate.
    unsigned GetFemSectionID(const CString& componentName, unsigned id) const;
    // The node registered under a key of its own, such as a support seat's
    // (the model's own map, no delegation); 0 when absent.
    unsigned GetFemNodeID_Support(const CString& key) const;
    // The key of those maps: name and id joined by "@".
    static CString ComponentObjectKey(const CString& componentName, unsigned id);

    // Finite-element ids by ComponentObjectKey, filled by the generation.
    std::map<CString, unsigned> m_mapCompNodeFemID;
    std::map<CString, unsigned> m_mapCompEleFemID;
    std::map<CString, unsigned> m_mapCompSectionFemID;

    // Takes the node or element; one with an id already present replaces it.
    CVNF_Node* AddFemNode(std::unique_ptr<CVNF_Node> node);
    CVNF_Element* AddFemElement(std::unique_ptr<CVNF_Element> element);

    // Null when absent.
    CVNF_Element* GetFemElement(unsigned id) const;
    CVNF_Node* GetFemNode(int id) const;
    // The id of the plastic-hinge element made from the hinge of that name;
    // 0 when the model has none.
    int GetHingeFemID(const CString& hingeName) const;
    // Fills the map with the elements by id.
    void GetMapElement(std::map<unsigned, CVNF_Element*>& out) const;
    // The elements of the component of that name, by id; the list is
    // replaced.
    void GetComponentElements(const CString& componentName, std::vector<CVNF_Element*>& out) const;
    // The largest element id; 0 without elements.
    unsigned GetMaxElementID() const { return m_mapElement.empty() ? 0 : m_mapElement.rbegin()->first; }

    // Takes the section under the id and makes this model its owner; a
    // section held under that id is deleted. Null is ignored.
    void AddSection(unsigned id, std::unique_ptr<CVNF_Section> section);
    // Null when absent.
    CVNF_Section* GetFemSection(unsigned id) const;
    // The section instance behind the section of that id; null when the
    // section or its instance is absent.
    CVND_SectionInst* GetFemSectionInst(unsigned id) const;
    // The model's own sections, for the elements' end sections.
    const std::map<unsigned, std::unique_ptr<CVNF_Section>>& getMapSection() const { return m_mapSection; }

    // Empties the model: nodes, elements, sections, supports, restraints,
    // the stage sets, the installed-section record, the name maps and the
    // per-stage lists. The key and the synthesis model stay.
    void Clear();
    // The nodes by id, for those who walk them in id order.
    const std::map<int, std::unique_ptr<CVNF_Node>>& GetNodes() const { return m_mapNode; }

    // A stage model's installed elements, each with the names of the
    // sub-sections installed on it (replacing those it had); the whole
    // model installs none.
    void AddStageElement(unsigned id, std::vector<CString> installedSections);
    // A stage model's nodes: ids of the whole model's nodes that exist in
    // the stage.
    void AddStageNode(unsigned id) { m_mapStageNode[id] = id; }
    const std::map<unsigned, unsigned>& GetStageNodes() const { return m_mapStageNode; }
    const std::map<unsigned, unsigned>& GetStageElements() const { return m_mapStageElement; }
    // The names installed on the element; null for an element the record
    // does not hold.
    const std::vector<CString>* GetInstalledSections(unsigned elementId) const;

    // Supports by key and master-slave restraints by id, owned; a record
    // under a key already held replaces it, null is ignored.
    void AddSupport(unsigned key, std::unique_ptr<CVNF_Support> support);
    void AddRestrain(unsigned id, std::unique_ptr<CVNF_Restrain> restrain);
    const std::map<unsigned, std::unique_ptr<CVNF_Support>>& GetSupports() const { return m_mapSupport; }
    const std::map<unsigned, std::unique_ptr<CVNF_Restrain>>& GetRestrains() const { return m_mapRestrain; }

    // The whole model's record of what the generation made per
    // construction stage (stage number from 1): element ids and restraint
    // ids.
    std::map<unsigned, std::vector<unsigned>> m_mapConsStageElementFemID;
    std::map<unsigned, std::vector<unsigned>> m_mapConsStageRestrainID;
    // The element ids added for the stage; a stage model asks its whole
    // model and, without one, leaves the list untouched.
    void GetConsStageNewAddedElement(std::vector<unsigned>& out, unsigned stage) const;
    // The restraint ids this model records for the stage; empty when none.
    void GetConsStageRestrain(std::vector<unsigned>& out, unsigned stage) const;
    // The spring elements flagged as launch bearings, by id; the map is
    // replaced.
    void GetLaunchSpringElement(std::map<unsigned, CVNF_SpringElement*>& out) const;
    // The element is installed in this stage model and the sub-section of
    // that name (exact text) is among its installed ones.
    bool IsSectionInstalled(unsigned elementId, const CString& subSectionName) const;

private:
    // The synthesis model's whole model (kind 100) that a stage model of
    // kinds 1 to 3 and 5 asks for its ids; null for other kinds, without
    // one, or when this is that model.
    const CVNF_Model* WholeModelOfStage() const;

    CVNM_SynModel* m_pModel = nullptr;
    FemModelIndex m_Index;
    int m_nPushOverType = -1;
    std::map<int, std::unique_ptr<CVNF_Node>> m_mapNode;
    std::map<unsigned, std::unique_ptr<CVNF_Element>> m_mapElement;
    std::map<unsigned, std::unique_ptr<CVNF_Section>> m_mapSection;
    std::map<unsigned, std::unique_ptr<CVNF_Support>> m_mapSupport;
    std::map<unsigned, std::unique_ptr<CVNF_Restrain>> m_mapRestrain;
    std::map<unsigned, unsigned> m_mapStageNode;
    std::map<unsigned, unsigned> m_mapStageElement;
    std::map<unsigned, std::vector<CString>> m_mapInstalledSection;
};
