#pragma once
// The design object of a component: its design data (name, construction
// segment settings, check type, setting record, id), kept by the project
// archive, and the data its installation generates (nodes, elements,
// section instances by id, the construction-segment cache), kept by the
// cache archive. Each entry of the model's component table owns one, of the
// proper kind. Segments and block instances are design data: copied,
// compared and stored with the component.
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include <json/forwards.h>

#include "modelkeeper/component/base/COMP_LENGTH_TYPE.h"
#include "modelkeeper/component/general/CVND_BlockInst.h"
#include "modelkeeper/component/base/CVND_CompElement.h"
#include "modelkeeper/component/base/CVND_CompNode.h"
#include "modelkeeper/component/base/CVND_ComponentSetting.h"
#include "modelkeeper/component/general/CVND_ConsElements.h"
#include "modelkeeper/component/general/CVND_ConsElementsLoadAge.h"
#include "modelkeeper/component/general/ConsElements.h"
#include "modelkeeper/component/general/CVND_Segment.h"
#include "modelkeeper/component/base/DComponentType.h"
#include "modelkeeper/component/base/ReferVecPoint.h"
#include "modelkeeper/material/VND_MatInfo.h"
#include "platform/afx/CObject.h"
#include "platform/afx/CString.h"
#include "codes/rules/GuiFanConst.h"

class CVND_3DPoint;
class CVND_SectionInst;
class CVNMObject;
class CVnAxis3D;
class CXmlFileWriter;
struct ReferVecPoint;
namespace Vn {
struct StabilityParam;
}
struct MutiCompSpanInfo;
struct VnModelPreprocessingOptions;
class CVNM_Component;
class CVNM_Steel;
class CVNM_SynModel;
class CVNM_Tendon;

class CVND_Component : public CObject {
    DECLARE_SERIAL(CVND_Component)

public:
    CVND_Component();
    ~CVND_Component() override;
    CVND_Component(const CVND_Component&) = delete;
    CVND_Component& operator=(const CVND_Component&) = delete;

    // The virtual operations, in their slot order.

    // The design data; reading ends by linking what was read.
    void Serialize(CArchive& ar) override;
    // The generated data; reading replaces it and ends by linking it.
    virtual void SerializeCacheData(CArchive& ar);
    // Deep: segments, block instances, nodes, elements and section
    // instances are copied, the model and the table entry taken over;
    // nothing when the other is this one.
    virtual void Copy(const CVND_Component& other);
    // The axes of the node of that id and true; the global axes and false
    // when the component has no such node. The distance is for kinds that
    // give axes between nodes.
    virtual bool GetLocalAxis(unsigned nodeId, double distance, CVnAxis3D& axis) const;
    // The name, the segment and block-instance lists, the nodes, elements and
    // section instances; the construction-segment records, the setting, the
    // id and the check type have no keys and keep their values on reading.
    virtual void ToJsonValue(Json::Value& value) const;
    virtual void FromJsonValue(const Json::Value& value);
    // The component's part of the model export; the base exports nothing.
    virtual void ExportXmlFile(CXmlFileWriter* writer) const { (void)writer; }
    virtual DComponentType GetComponentType() const { return COMPONENT_BASE; }
    // The design data: name, construction-segment settings and cache, check
    // type and setting record. Nodes, elements, section instances and the id
    // take no part.
    virtual bool IsDataSame(const CVND_Component& other) const;
    virtual int GetRelationMoFlag(CVNMObject* object) const {
        (void)object;
        return 0;
    }
    virtual int IsPreSteel() const { return 0; }
    virtual bool CanReinforcingBar() const { return false; }
    virtual bool CanReinforcingRib() const { return false; }
    virtual bool IsCircleSection() const { return false; }
    // The reference lines of the component by name, for the mode the caller
    // hands on: through its sections' steel reference points, in elevation,
    // in plan, and in the cross-section at its own station (the extra map,
    // when given, filled with the names of outline loops by number). The base has none and empties the maps.
    virtual void GetTendonReferLine(std::map<CString, ReferVecPoint>& lines, int mode) const {
        (void)mode;
        lines.clear();
    }
    virtual void GetTendonReferLine_LM(std::map<CString, ReferVecPoint>& lines, int mode) const {
        (void)mode;
        lines.clear();
    }
    virtual void GetTendonReferLine_PM(std::map<CString, ReferVecPoint>& lines, int mode) const {
        (void)mode;
        lines.clear();
    }
    virtual void GetTendonReferLine_DM(double station, std::map<CString, ReferVecPoint>& lines, int mode,
                                       std::map<CString, CString>* extra) const {
        (void)station;
        (void)mode;
        lines.clear();
        if (extra) extra->clear();
    }
    // The node definition rows as resolved along the component and as
    // defined; the base has none and empties the list.
    virtual void GetNodeDist(std::vector<VnCompNodeData>& rows) const { rows.clear(); }
    virtual void GetNodeDataDefine(std::vector<VnCompNodeData>& rows) const { rows.clear(); }
    // The first node at the distance within the global tolerance; null when
    // none. The text is for kinds that tell nodes at one place apart.
    virtual CVND_CompNode* GetCompNode(double distance, const CString& text) const;
    // The nodes' non-empty feature names, sorted and each once.
    virtual void GetFeatureName(std::vector<CString>& names) const;
    // The section instance a kind places at the distance; the base places
    // none.
    virtual CVND_SectionInst* FindSectionInst(CVND_Component* component, double distance, int side) const {
        (void)component;
        (void)distance;
        (void)side;
        return nullptr;
    }
    // The tendon reference lines by name, of every kind, of the kinds L, P
    // and D (at the distance); the base has none and leaves the map alone.
    virtual void GetTendonReferLine(std::map<CString, ReferVecPoint>& lines) const { (void)lines; }
    virtual void GetTendonReferLine_LM(std::map<CString, ReferVecPoint>& lines) const { (void)lines; }
    virtual void GetTendonReferLine_PM(std::map<CString, ReferVecPoint>& lines) const { (void)lines; }
    virtual void GetTendonReferLine_DM(double distance, std::map<CString, ReferVecPoint>& lines) const {
        (void)distance;
        (void)lines;
    }
    // The checking flags, scales and calculation lengths of kinds that
    // have them; the outputs keep what the caller put in them.
    virtual void GetCheckFlag(int& first, int& second, int& third) const {
        (void)first;
        (void)second;
        (void)third;
    }
    virtual void GetCheckScale(double& first, double& second) const {
        (void)first;
        (void)second;
    }
    virtual void GetCalcLength(double& first, double& second) const {
        (void)first;
        (void)second;
    }
    // Rebuilds the component's nodes, elements and section instances from
    // its definition. The base defines none, so it has nothing to build.
    virtual void Install(const VnModelPreprocessingOptions& options);
    // A length of the component of the given kind (2 along its axis).
    virtual double GetLength(COMP_LENGTH_TYPE lengthKind) const {
        (void)lengthKind;
        return 0.0;
    }
    virtual double GetRealLength() const { return 0.0; }
    // The real position of a point at the distance along the component.
    virtual double GetRealPos(double distance, const CDblPoint3& point) const {
        (void)distance;
        (void)point;
        return 0.0;
    }
    // The point of the component at the distance; the base leaves it.
    virtual void GetPoint(CVND_3DPoint& point, double distance) const {
        (void)point;
        (void)distance;
    }
    // The span that holds the element, in millimetres; the cantilever flag,
    // when given, is cleared first. The base class has no spans.
    virtual double GetSpan(const CVND_CompElement* element, bool* cantilever) const {
        (void)element;
        if (cantilever) *cantilever = false;
        return 0.0;
    }
    // The spans of the component's chain; the base class has none and
    // leaves the record as the caller filled it.
    virtual void GetSpan(MutiCompSpanInfo& record) const { (void)record; }
    // The design code's component type of the check type; 0 without a model,
    // without a design code, or when the code has no such check type.
    virtual GuiFanConst::EComponentType GetECompType() const;
    virtual double GetSelfWeightCoeff() const { return 0.0; }
    virtual double GetBotLinePosLineAngle(double distance) const {
        (void)distance;
        return 0.0;
    }
    virtual double GetBendingMomentInfluCoeff(double distance) const {
        (void)distance;
        return 0.0;
    }
    virtual double GetPrestressIncCoeff(double distance) const {
        (void)distance;
        return 0.0;
    }
    // The stability parameters of kinds that check stability; the base has
    // none and leaves the list alone.
    virtual void GetStabilityParams(std::vector<Vn::StabilityParam>& params) const { (void)params; }
    // The construction segments as (name, first node id, last node id), from
    // the joints at the nodes: each runs from a joint, or the first node, to
    // the next joint, or the last node, and is named after the joint it ends
    // at (an empty name is reported and kept).
    virtual void GetConsStageName_Inner(std::vector<std::tuple<CString, unsigned, unsigned>>& segments) const;
    // The construction segments with their elements, each name once (a
    // repeat is reported and dropped), sorted by id: the id the user's
    // loading-age record of that name gives, else the running number.
    virtual void GetConsElement_Inner(std::vector<ConsElements>& segments) const;
    // The elements a joint-name expression selects over the component's
    // nodes and elements; the number takes no part.
    virtual void GetElementList_Cons_Inner(std::vector<CVND_CompElement*>& elements, const CString& expression,
                                           unsigned id) const;
    // Refreshes the plate names and ids of the component's steel sections;
    // the base has none.
    virtual void UpdateSectionPlateNameID() {}
    // Plate names of the component's steel sections: by section name, as
    // (name, id), and with their kinds; the base has none and empties the
    // output.
    virtual void GetSteelSectionPlateNames(std::map<CString, std::vector<CString>>& names) const { names.clear(); }
    virtual void GetSteelSectionPlateNames(std::vector<std::pair<CString, unsigned>>& names) const { names.clear(); }
    virtual void GetSteelSectionPlateNamesEx(std::map<CString, std::vector<std::pair<CString, int>>>& names) const {
        names.clear();
    }
    virtual void GetSteelSectionPlateNamesEx(std::vector<std::pair<CString, int>>& names) const { names.clear(); }
    // The material references the component itself holds, in order. Most
    // kinds hold none: their materials live in their sections.
    virtual std::vector<VND_MatInfo> GetUsedMaterials() const { return {}; }

    // A new deep copy of the same class; null when the class cannot be
    // created or is no component.
    CVND_Component* Clone() const;
    // The table entry's modified flag; 1 without an entry. Resetting clears
    // it and does nothing without an entry.
    int GetMCompMoFlag() const;
    void ResetMCompMoFlag();
    // Registers the entry's name with the model and its nodes' feature names
    // and its segments' names in the entry's histories; nothing without a
    // model or an entry. Installing kinds call it, and so does an edit of
    // the entry, before the histories go to the edited copy.
    void BuildNames();
    // The design object's part of a table entry's cache: a presence flag and,
    // when present, the cache form. A stored entry flagged present while the
    // entry has no design object raises the archive's error: skipping it
    // would take every later entry from the wrong place. True when a cache
    // form was written or read.
    static bool SerializeCacheEntry(CArchive& ar, CVND_Component* component);

    const CString& GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }
    // Also gives the model and this component to every section instance it
    // owns; a kind that owns more instances binds those too.
    virtual void SetModel(CVNM_SynModel* model);
    CVNM_SynModel* GetModel() const { return m_pModel; }
    // The table entry that owns this object.
    void SetComponent(CVNM_Component* component) { m_pMComponent = component; }
    CVNM_Component* GetComponent() const { return m_pMComponent; }
    unsigned id() const { return m_nID; }
    void set_id(unsigned id) { m_nID = id; }
    CString check_type() const { return m_strCheckType; }
    void set_check_type(const CString& checkType) { m_strCheckType = checkType; }
    // Restores every back-link and id link: the instances' model and
    // component, the owner of every node and element, the nodes' section
    // links from their id lists and the elements' node and section links.
    void SetComponentPointer();

    // Stores the instance under the id, which it takes as its own, and links
    // it to this component and its model; an instance held under that id is
    // deleted. Null leaves the id without an instance.
    void SetSectionInst(unsigned id, std::unique_ptr<CVND_SectionInst> section);
    // Null when the id is absent or holds no instance.
    CVND_SectionInst* GetSectionInst(unsigned id) const;
    // Appends a node or element the component owns from then on.
    CVND_CompNode* AddCompNode(std::unique_ptr<CVND_CompNode> node);
    CVND_CompElement* AddCompElement(std::unique_ptr<CVND_CompElement> element);
    void ClearSegments();
    // Prepares the segments for an installation: a component without any
    // gets "默认段" (id 1) over its length along the control line; otherwise
    // every segment is linked to the component, a distance given as a
    // formula in the length "L" becomes its value once, for good, and the
    // segments are ordered by start, stably, null entries last.
    void ReCalcSegment();
    void ClearBlockInsts();
    void ClearCompNodes();
    void ClearCompElements();
    void ClearCompSections();

    // The node of that id: through the id index, then the node at place
    // id - 1 when it has that id, then a search; null when none.
    CVND_CompNode* GetCompNode(unsigned id) const;
    // The element's left node (side non-zero) or right node (side 0).
    CVND_CompNode* GetCompNode(const CVND_CompElement& element, int side) const;
    // The component element of that id; null when the component has none.
    CVND_CompElement* GetCompElement(unsigned id) const;
    // The element between the two consecutive nodes that bracket the
    // distance (within 0.001), with the relative place along it clamped to
    // 0..1; null when no pair brackets it or the pair coincides.
    CVND_CompElement* GetCompElement(double& relative, double distance) const;
    // All nodes in order, as they stand: a const component cannot install
    // first (the non-const form below does).
    void GetNodeList(std::vector<CVND_CompNode*>& nodes) const;
    // The construction segments. GetConsElement (list), GetConsStageName and
    // GetElementList_Cons first install the component with default options,
    // so that a modified component is rebuilt, and fill the segment cache
    // when it is empty; the other queries read the cache as it is. So these
    // const queries may change the component.
    //
    // The cached segments with their elements; ids that name no element are
    // left out, and a segment left without elements is reported.
    void GetConsElement(std::vector<ConsElements>& segments) const;
    // The first cached segment that holds the element, and 1; 0 when none
    // does, the cache is empty or the element is null.
    int GetConsElement(CVND_ConsElements& segment, const CVND_CompElement* element) const;
    // The names of the cached segments in order, and their ids when asked.
    void GetConsStageName(std::vector<CString>& names, std::vector<unsigned>* ids) const;
    // The id of the first cached segment of that name; false when none.
    bool GetConsStageIdByName(const CString& name, unsigned& id) const;
    // The name of the first cached segment of that id; true without a change
    // when the name already names a cached segment; false for ids 0 and
    // 0xFFFFFFFF or when no segment has the id.
    bool GetConsStageNameById(unsigned id, CString& name) const;
    // The elements of one cached segment: the one of that id and name, else
    // the one of that name, else (when no segment has the name) the one of
    // that id; ids 0 and 0xFFFFFFFF name none. Empty when none matches.
    void GetElementList_Cons(std::vector<CVND_CompElement*>& elements, const CString& name, unsigned id) const;
    // The loading age and check type the user set for the element's segment
    // at the installation step (from 0), and 1; 0 when the element is in no
    // cached segment or the segment has no setting. A step beyond the ages
    // leaves the age at 0; beyond the check types gives the first one.
    int GetConsEleLoadAge(double& age, CString& checkType, const CVND_CompElement* element, int step) const;
    // The node of that feature name: through the feature index, else the
    // first node in order that has it; null when none.
    CVND_CompNode* GetCompNodeByFeature(const CString& featureName) const;
    // The segment of that name, else of that segment id; reported when
    // neither matches.
    CVND_Segment* GetSegment(const CString& name, unsigned id) const;
    // The first block instance of that name; null when none.
    CVND_BlockInst* GetBlockInst(const CString& name) const;

    // The element's left node (side non-zero) or right node (side 0); null
    // for a null element.
    CVND_CompNode* GetCompNode(const CVND_CompElement* element, int side) const;
    // The entry after the first node of that id; null when that node is the
    // last one or no node has the id.
    CVND_CompNode* GetNextCompNode(unsigned id) const;
    // The first element that starts (side non-zero) or ends (side 0) at the
    // node of that id; null when none.
    CVND_CompElement* GetCompElement(unsigned nodeId, int side) const;
    // Installs with the default options first, so that a component marked
    // modified is rebuilt before it is read; then all nodes (elements) in
    // order.
    void GetNodeList(std::vector<CVND_CompNode*>& nodes);
    void GetElementList(std::vector<CVND_CompElement*>& elements);
    // The instance at the start of the element at the distance; null when no
    // element holds the distance.
    CVND_SectionInst* GetSectionInstByDist(double distance) const;
    // The first element end, in element order and the start before the end,
    // that carries the instance: 1 with its id and the side (1 start, 0 end);
    // 0 with id 0 and side 1 when no element carries it or the component
    // does not hold it.
    int GetSectionElement(unsigned& elementId, int& side, const CVND_SectionInst* section) const;
    // Volume (m3) and weight of the parts made of the material: prisms where
    // an element's end sections differ in their number of parts, frustums
    // part by part where they agree. The weight scales with the kind's
    // self-weight coefficient.
    void GetSubVolumeAndWeight(const VND_MatInfo& material, double& volume, double& weight) const;
    // The model's reinforcement (tendon) entries whose bars (tendons) run
    // through this component, in table order; empty without a model.
    void GetSteelBarList(std::vector<CVNM_Steel*>& entries) const;
    void GetTendonList(std::vector<CVNM_Tendon*>& entries) const;
    // Installs with the default options first; then the names of the parts
    // of the nodes' section instances, each once, in order of appearance.
    void GetSubSectionNames(std::vector<CString>& names);

protected:
    static double getLength(const CDblPoint3& first, const CDblPoint3& second);
    // The frustum of end areas first and second over the length.
    static double getVolume(double first, double second, double length);

public:

    CString m_strName;
    std::vector<std::unique_ptr<CVND_Segment>> m_vecSegment;
    std::vector<std::unique_ptr<CVND_BlockInst>> m_vecBlockInst;
    std::vector<CVND_ConsElementsLoadAge> m_vecConsElementsLoadAge;
    // Generated by the installation, in order along the component. The node
    // indexes point into the node list: replace or empty it through
    // ClearCompNodes (or a stored form), never by hand, once they are built.
    std::vector<std::unique_ptr<CVND_CompNode>> m_vecCompNode;
    std::vector<std::unique_ptr<CVND_CompElement>> m_vecCompElement;
    // Generated by the installation, keyed by the instances' ids; a key may
    // hold no instance.
    std::map<unsigned, std::unique_ptr<CVND_SectionInst>> m_mapCompSection;
    std::vector<CVND_ConsElements> m_vecConsElements;
    CString m_strCheckType;
    CVND_ComponentSetting m_Setting;

protected:
    // Every old node (element) is destroyed and the new ones, which the
    // component owns from then on, take their place, in their order; the
    // node indexes go with the old nodes. The kinds that rebuild their nodes
    // and elements at installation hand them over this way.
    void CompNodeBestMatching(std::vector<std::unique_ptr<CVND_CompNode>> nodes);
    void CompElementBestMatching(std::vector<std::unique_ptr<CVND_CompElement>> elements);
    // Gives every node the section instances of the elements beside it: an
    // inner node the end of the element before it on its left and the start
    // of the element after it on its right, an end node its one adjacent
    // instance on both sides.
    void UpdateNodeSectionInst();
    // Rebuilds the id and feature indexes of the nodes; a later node with an
    // id or (for curve components and main cables) a feature name already
    // indexed replaces the earlier one, a repeated feature name reported.
    void BuildNodeIndexMap();
    // The nodes, elements, section instances and construction-segment
    // cache in their cache form, without the version and trailer around
    // them; reading replaces them and links them.
    void SerializeGeneratedData(CArchive& ar);

    CVNM_SynModel* m_pModel = nullptr;
    CVNM_Component* m_pMComponent = nullptr;
    unsigned m_nID = 0;

private:
    friend struct ComponentFieldTables;

    // Installs with default options and fills an empty segment cache.
    void RefreshConsElements() const;
    void FillConsElementsCache() const;
    void CachedElements(const CVND_ConsElements& segment, std::vector<CVND_CompElement*>& elements) const;
    void ClearNodeIndexMaps();

    std::unordered_map<std::string, CVND_CompNode*> m_mapFeatureNode;
    // Each node id once with the last node of that id, in id order: a list
    // keeps its memory from one installation to the next, where a hash map
    // would free and make a bucket entry for every node.
    std::vector<std::pair<unsigned, CVND_CompNode*>> m_vecIdNode;
};
