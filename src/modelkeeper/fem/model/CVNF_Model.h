#pragma once
// The finite-element model of one analysis stage of a synthesis model. The
// whole model (kind 100) and the earthquake models hold their nodes and
// elements; a construction, operation, impact or overload model holds only
// the ids of the whole model's nodes and elements that exist in its stage,
// with its own supports and restraints, and asks the whole model every node
// and element question. The model owns every object in its six object maps
// and its automatic rigid arms.
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "modelkeeper/fem/model/FemModelIndex.h"
#include "platform/afx/CString.h"

class CArchive;
class CVnMomentAdjust;
class CVNF_Element;
class CVNF_Node;
class CVNF_Restrain;
class CVNF_Section;
class CVNF_SpringElement;
class CVNF_Support;
class CVND_Component;
class CVND_SectionInst;
class CVNM_RigidArm;
class CVNM_SynModel;
class FemModelStorage;
class VNF_FreedomRelease;
namespace Json {
class Value;
}

// One rigid-connection group of the node numbering: the component-node keys
// that share one finite-element node, that node (0 until the first member
// asks for it) and the name of the rigid arm the group came from.
struct FemIDHepler {
    std::vector<CString> m_vecKey;
    unsigned m_nFemID = 0;
    CString m_strName;
};

class CVNF_Model {
public:
    using NameMap = std::unordered_map<CString, unsigned>;

    // Key {2, 0, 0}, empty, no synthesis model, push-over type -1.
    CVNF_Model();
    virtual ~CVNF_Model();
    CVNF_Model(const CVNF_Model&) = delete;
    CVNF_Model& operator=(const CVNF_Model&) = delete;

    // The stored record of the model in the project's cache data.
    virtual void Serialize(CArchive& ar);
    // Replaces everything by copies of the other model's objects, maps and
    // key; the synthesis model stays, the caches stay empty, the automatic
    // rigid arms are not copied and the copies' back-pointers are not set.
    virtual void Copy(const CVNF_Model& other);
    // The model has no JSON form.
    virtual void ToJsonValue(Json::Value&) const {}
    virtual void FromJsonValue(const Json::Value&) {}
    // A new model copied from this one, without a synthesis model.
    std::unique_ptr<CVNF_Model> Clone() const;

    // The synthesis model the finite-element model belongs to (not owned);
    // setting it also hands this model to every record it holds.
    void SetModel(CVNM_SynModel* model);
    CVNM_SynModel* GetModel() const { return m_pModel; }
    // Hands this model to every node, element, section, support, restraint
    // and release.
    void SetModelPointer();
    const FemModelIndex& GetFemModelIndex() const { return m_Index; }
    void SetFemModelIndex(const FemModelIndex& index) { m_Index = index; }
    // The push-over base value: 0 in a push-over model on displacement
    // hinges, 1 on strength hinges, -1 in every other model. Records that
    // take part in several models (node connections, dampers) keep their
    // finite-element ids in the slot it selects.
    int GetPushOverType() const { return m_nPushOverType; }
    void SetPushOverType(int type) { m_nPushOverType = type; }

    // Deletes every object and empties every map, list and cache; the key,
    // the synthesis model and the storage kept from an earlier model stay.
    void Clear();
    // Takes an earlier model whose nodes, elements, sections and map
    // entries the generation of this one reuses instead of making new ones:
    // each is handed out as a new one would be, and none of what it held
    // shows. What the generation leaves of it is freed with this model
    // unless it is taken back (null when there is none).
    void KeepStorageOf(std::unique_ptr<CVNF_Model> earlier);
    std::unique_ptr<FemModelStorage> TakeKeptStorage();
    // The storage kept from an earlier model; null when there is none.
    FemModelStorage* kept_storage() const { return m_pKept.get(); }
    // Keeps in the node, element and section name maps only the entries
    // whose id the model holds; the restraint names stay.
    void Purge(int unused = 0);

    // Each takes the object under the id, replacing one held there, and
    // makes this model its owner; the object stored is returned.
    CVNF_Node* AddNode(unsigned id, std::unique_ptr<CVNF_Node> node);
    CVNF_Element* AddElement(unsigned id, std::unique_ptr<CVNF_Element> element);
    CVNF_Section* AddSection(unsigned id, std::unique_ptr<CVNF_Section> section);
    CVNF_Support* AddSupport(unsigned id, std::unique_ptr<CVNF_Support> support);
    CVNF_Restrain* AddRestrain(unsigned id, std::unique_ptr<CVNF_Restrain> restrain);
    // AddElement of an element that already points at this model, which is
    // put in without being read or written: one made on another core need
    // not be fetched.
    void AddElementPointingHere(unsigned id, std::unique_ptr<CVNF_Element> element);
    // Name-map entries; an entry held under the key is replaced.
    void AddCompNodeFemID(const CString& key, unsigned id) { m_mapCompNodeFemID[key] = id; }
    void AddCompElementFemID(const CString& key, unsigned id) { m_mapCompElementFemID[key] = id; }
    void AddCompSectionFemID(const CString& key, unsigned id) { m_mapCompSectionFemID[key] = id; }
    void AddCompRestrainFemID(const CString& key, unsigned id) { m_mapCompRestrainFemID[key] = id; }
    // The key of the name maps: name and number joined by "@".
    static CString ComponentObjectKey(const CString& componentName, unsigned id);

    // Lookups by id, answered by the whole model for a stage model. Inside
    // the range of the caches BuildCache made, the cached slot is the answer,
    // null included; beyond it the maps are asked. Null when absent.
    CVNF_Node* GetFemNode(unsigned id) const;
    CVNF_Element* GetFemElement(unsigned id) const;
    CVNF_Section* GetFemSection(unsigned id) const;
    // The section instance behind the section of that id; null when the
    // section or its instance is absent.
    CVND_SectionInst* GetFemSectionInst(unsigned id) const;
    // The model's own first support, in id order, on that node; null when
    // none.
    CVNF_Support* GetSupport(unsigned femNodeId) const;
    // The largest id, answered by the whole model for a stage model; 0 when
    // there is none.
    unsigned GetMaxNodeID() const;
    unsigned GetMaxElementID() const;
    unsigned GetMaxSectionID() const;
    // The largest id of the model's own restraints; 0 without any. Stage
    // models keep sparse ids, so the count would not do.
    unsigned GetMaxRestrainID() const;

    // Lookups by component name and number ("%s@%u"), answered by the whole
    // model for a stage model; 0 for an empty name or an absent key.
    unsigned GetFemNodeID(const CString& componentName, unsigned nodeId) const;
    unsigned GetFemElementID(const CString& componentName, unsigned elementId) const;
    unsigned GetFemSectionID(const CString& componentName, unsigned id) const;
    // The model's own restraint registered under "%s@%u@%u"; 0 for an empty
    // name or an absent key.
    unsigned GetFemRestrainID(const CString& name, unsigned first, unsigned second) const;
    // The node or element registered under a key of its own, such as a
    // support seat's, in the model's own map; 0 when absent.
    unsigned GetFemNodeID_Support(const CString& key) const;
    unsigned GetFemElementID_Support(const CString& key) const;

    // The nodes or elements the model answers for, by id: its own, or for a
    // stage model the whole model's of the stage's ids. Replaces the output.
    void GetMapNode(std::map<unsigned, CVNF_Node*>& out) const;
    void GetMapElement(std::map<unsigned, CVNF_Element*>& out) const;
    // The same elements in id order; a stage model gives one entry per id of
    // the stage, null where the whole model has none.
    void GetMapElementV(std::vector<CVNF_Element*>& out) const;
    // Copies of the model's own supports and restraints.
    void GetMapSupport(std::map<unsigned, CVNF_Support*>& out) const;
    void GetMapRestrain(std::map<unsigned, CVNF_Restrain*>& out) const;
    // Copies of the model's own name maps; the element map of a model
    // without entries of its own is the whole model's.
    void GetMapCompNodeFemID(NameMap& out) const { out = m_mapCompNodeFemID; }
    void GetMapCompElementFemID(NameMap& out) const;
    void GetMapCompElementFemID(std::map<CString, unsigned>& out) const;
    void GetMapCompSectionFemID(NameMap& out) const { out = m_mapCompSectionFemID; }
    void GetMapCompRestrainFemID(NameMap& out) const { out = m_mapCompRestrainFemID; }
    // The model's own maps, for the generators.
    NameMap& getMapCompNodeFemID() { return m_mapCompNodeFemID; }
    NameMap& getMapCompElementFemID() { return m_mapCompElementFemID; }
    NameMap& getMapCompSectionFemID() { return m_mapCompSectionFemID; }
    NameMap& getMapCompRestrainFemID() { return m_mapCompRestrainFemID; }
    const std::map<unsigned, std::unique_ptr<CVNF_Node>>& getMapNode() const { return m_mapNode; }
    const std::map<unsigned, std::unique_ptr<CVNF_Element>>& getMapElement() const { return m_mapElement; }
    const std::map<unsigned, std::unique_ptr<CVNF_Section>>& getMapSection() const { return m_mapSection; }
    const std::map<unsigned, std::unique_ptr<CVNF_Support>>& getMapSupport() const { return m_mapSupport; }
    const std::map<unsigned, std::unique_ptr<CVNF_Restrain>>& getMapRestrain() const { return m_mapRestrain; }
    const std::map<unsigned, std::unique_ptr<VNF_FreedomRelease>>& getMapFreedomRelease() const {
        return m_mapFreedomRelease;
    }
    // Copies of the whole model's per-stage records (stage number from 1).
    void GetMapConsStageNodeFemID(std::map<unsigned, std::vector<unsigned>>& out) const { out = m_mapConsStageNodeFemID; }
    void GetMapConsStageElementFemID(std::map<unsigned, std::vector<unsigned>>& out) const {
        out = m_mapConsStageElementFemID;
    }
    void GetMapConsStageRestrainID(std::map<unsigned, std::vector<unsigned>>& out) const {
        out = m_mapConsStageRestrainID;
    }
    void GetVecFemIDHelper(std::vector<FemIDHepler>& out) const { out = m_vecFemIDHelper; }
    const std::vector<std::unique_ptr<CVNM_RigidArm>>& autogen_rigid_arms() const { return m_vecAutoGenRigidArm; }
    // Takes a rigid arm the generation made; it lives until the model is
    // cleared.
    void AddAutoGenRigidArm(std::unique_ptr<CVNM_RigidArm> arm);
    // Releases are archived and copied but never made, so there is nothing
    // to hand out: the output is left as it is.
    void GetFreedomRelease(std::map<unsigned, VNF_FreedomRelease*>&) const {}

    // The dense lookup tables by id of the nodes, elements, sections,
    // supports and restraints. A map whose ids lie far beyond its size gets
    // no table and is looked up in the map.
    void BuildCache();

    // The id under which the generation makes the finite-element node of a
    // component node: a node of a rigid connection shares the id of the one
    // made first (node then set to it); otherwise, or for the first member,
    // the largest node id plus one (node set to null). 0 for an empty name.
    unsigned GenFemNodeID(const CString& componentName, unsigned compNodeId, CVNF_Node** node) const;
    // The names of the rigid-connection groups that hold the component node
    // and share the finite-element node; the list is replaced.
    void GetRigidArmInfo(const CString& componentName, unsigned compNodeId, unsigned femNodeId,
                         std::vector<CString>* names) const;

    // With the model's moment reduction ("是否考虑弯矩折减") on, the
    // adjustment's supports become those of the components' support nodes;
    // otherwise it is left as it is.
    void GetMomentAdjust(CVnMomentAdjust& adjust) const;
    // The design object of the synthesis model's component of that name and
    // id, which elements and sections lead back to; null at any missing link.
    CVND_Component* FindDesignComponent(const CString& name, unsigned id) const;
    // The id of the plastic-hinge element made from the hinge of that name;
    // 0 when the model has none.
    int GetHingeFemID(const CString& hingeName) const;
    // The elements of the component of that name in the component's order,
    // for a stage model those installed in the stage; by the elements'
    // component name, in id order, for a name that is no component. The
    // list is replaced; an empty name or no synthesis model leaves it empty.
    void GetComponentElements(const CString& componentName, std::vector<CVNF_Element*>& out) const;
    // The same for result queries: a form traveller in a construction stage
    // where it is in use adds its elements (which may so appear twice). An
    // empty name leaves the list as it is.
    void GetComponentElements_Query(const CString& componentName, std::vector<CVNF_Element*>& out) const;

    // The model's own first support, in id order, of that name; null when
    // none.
    CVNF_Support* GetSupport(const CString& name) const;
    // The names of the model's own supports in id order.
    void GetRigidSupportNameList(std::vector<CString>& out) const;
    // Those names, then the origin names of the springs made for supports
    // (origin types 0, 2 and 3), each name once at its first place.
    void GetSupportNameList(std::vector<CString>& out) const;
    // "start-end" node ids of every spring element of the model's own.
    void GetElasticSupportNameList(std::vector<CString>& out) const;
    // The first spring element the model answers for whose support has
    // that name; null when none.
    CVNF_SpringElement* GetElasticSupport(const CString& name) const;
    // The nodes of the model's own supports in id order, then the start
    // node and a different end node of each of its own spring elements; an
    // id may come more than once.
    void GetSupportNodeList(std::vector<unsigned>& out) const;
    // Every spring element of GetMapElement, by id; the map is replaced.
    void GetMapSpringElement(std::map<unsigned, CVNF_SpringElement*>& out) const;
    // The ids of the user-defined elements; the whole and earthquake models
    // leave form-traveller elements out. The list is replaced.
    void GetOriginalElement(std::vector<unsigned>& out) const;
    // The span (mm) of the component that holds the element; 0 when the
    // element or its component is missing.
    double GetElementSpan(unsigned elementId) const;
    // Copies of the nodes the model answers for, by id, their element
    // references kept only to the model's own elements. Nodes held in the
    // map before are deleted; the caller owns the copies.
    void GetFemNodeListByElementList(std::map<unsigned, CVNF_Node*>& out) const;
    // A model of the same key holding only the named components' elements
    // and sections, their nodes, the supports and restraints on those nodes
    // (renumbered from 1 in id order) and the node connections between
    // them, with every name map and stage record; no caches. The flag is not
    // used.
    std::unique_ptr<CVNF_Model> CreateModel(const std::vector<CString>& componentNames, bool unused = false) const;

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
    // The element is installed in this stage model and the sub-section of
    // that name (exact text) is among its installed ones.
    bool IsSectionInstalled(unsigned elementId, const CString& subSectionName) const;

    // The whole model's record of what the generation made per
    // construction stage (stage number from 1): node, element and
    // restraint ids.
    std::map<unsigned, std::vector<unsigned>> m_mapConsStageNodeFemID;
    std::map<unsigned, std::vector<unsigned>> m_mapConsStageElementFemID;
    std::map<unsigned, std::vector<unsigned>> m_mapConsStageRestrainID;
    // The element ids added for the stage; a stage model asks its whole
    // model and, without one, leaves the list untouched.
    void GetConsStageNewAddedElement(std::vector<unsigned>& out, unsigned stage) const;
    // The restraint ids this model records for the stage; empty when none.
    void GetConsStageRestrain(std::vector<unsigned>& out, unsigned stage) const;
    // The spring elements the model answers for that are flagged as launch
    // bearings, by id; the map is replaced.
    void GetLaunchSpringElement(std::map<unsigned, CVNF_SpringElement*>& out) const;
    // The link elements that hang on the installed elements (all of the
    // model's when the list is empty or the filter is off): plastic hinges,
    // node connections, nonlinear supports and springs on their nodes, by
    // id. With the filter on, hinges of the installed components and
    // springs tied by a restraint to those nodes widen the node set first.
    // A stage model answers with its whole model's result, filter off; out
    // stays as it was when there is none.
    void GetRelatedNewAddedElement(std::vector<unsigned>& out, const std::vector<unsigned>& installedIds,
                                   bool filter) const;

private:
    friend class FemModelStorage;

    // The synthesis model's whole model that a stage model of kinds 1, 2, 3
    // and 5 forwards to; null for other kinds, without one, or when this is
    // that model.
    CVNF_Model* WholeModelOfStage() const;
    // The rigid-connection groups of the synthesis model's rigid arms, with
    // overlapping groups merged.
    void BuildFemIDHelper() const;
    void SerializeMaps(CArchive& ar, int version);

    FemModelIndex m_Index;
    std::map<unsigned, std::unique_ptr<CVNF_Node>> m_mapNode;
    std::map<unsigned, std::unique_ptr<CVNF_Element>> m_mapElement;
    std::map<unsigned, std::unique_ptr<CVNF_Section>> m_mapSection;
    std::map<unsigned, std::unique_ptr<CVNF_Support>> m_mapSupport;
    std::map<unsigned, std::unique_ptr<CVNF_Restrain>> m_mapRestrain;
    std::map<unsigned, std::unique_ptr<VNF_FreedomRelease>> m_mapFreedomRelease;
    std::map<unsigned, unsigned> m_mapStageNode;
    std::map<unsigned, unsigned> m_mapStageElement;
    std::map<unsigned, std::vector<CString>> m_mapInstalledSection;
    NameMap m_mapCompNodeFemID;
    NameMap m_mapCompElementFemID;
    NameMap m_mapCompSectionFemID;
    NameMap m_mapCompRestrainFemID;
    mutable std::vector<FemIDHepler> m_vecFemIDHelper;
    CVNM_SynModel* m_pModel = nullptr;
    std::vector<CVNF_Node*> m_vecNodeCache;
    std::vector<CVNF_Element*> m_vecElementCache;
    std::vector<CVNF_Section*> m_vecSectionCache;
    std::vector<CVNF_Support*> m_vecSupportCache;
    std::vector<CVNF_Restrain*> m_vecRestrainCache;
    std::vector<std::unique_ptr<CVNM_RigidArm>> m_vecAutoGenRigidArm;
    int m_nPushOverType = -1;
    std::unique_ptr<FemModelStorage> m_pKept;
};
