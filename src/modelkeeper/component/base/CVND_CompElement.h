#pragma once
// An element of a component between two of its nodes: the nodes' ids and
// positions, the section instances at its two ends, its construction
// segment, the kind of finite element it becomes and cable data. Every link
// has an id twin; a query uses the link when it is set and otherwise
// resolves the id through the owning component, so an element restored from
// the cache answers the same.
#include <cstddef>
#include <vector>

#include <json/forwards.h>

#include "modelkeeper/component/base/COMP_LENGTH_TYPE.h"
#include "modelkeeper/component/base/DComponentType.h"
#include "modelkeeper/component/base/VND_Section3D.h"
#include "platform/afx/CString.h"
#include "platform/numerics/CDblPoint.h"
#include "platform/shapes/CVnPoint3D.h"

class CArchive;
class CVND_CompNode;
class CVND_Component;
class CVND_SectionInst;
class CVNF_Model;
class CVNM_ComponentTable;

class CVND_CompElement {
public:
    CVND_CompElement() = default;
    CVND_CompElement(unsigned id, unsigned leftNode, unsigned rightNode)
        : m_nID(id), m_LeftNode(leftNode), m_RightNode(rightNode) {}
    // Copies every member except the node and section links, which keep
    // theirs; the owner is copied.
    CVND_CompElement(const CVND_CompElement& other) { Copy(other); }
    CVND_CompElement& operator=(const CVND_CompElement& other) {
        Copy(other);
        return *this;
    }
    virtual ~CVND_CompElement() = default;

    void Copy(const CVND_CompElement& other);
    void Serialize(CArchive& ar);
    virtual void ToJsonValue(Json::Value& value) const;
    virtual void FromJsonValue(const Json::Value& value);

    unsigned GetID() const { return m_nID; }
    void SetComponent(CVND_Component* component) { m_pComponent = component; }
    CVND_Component* GetComponent() const { return m_pComponent; }
    // The owner's name; empty without an owner.
    CString GetComponentName() const;
    bool IsAComponent(DComponentType kind) const;

    // The link when set, else the owner's node of the stored id.
    CVND_CompNode* GetLeftCompNode() const;
    CVND_CompNode* GetRightCompNode() const;
    // Side non-zero the left end, 0 the right end: the link when set, else
    // the owner's instance of the stored id.
    CVND_SectionInst* GetSectionInst(int side) const;
    // Sets the link; a non-null instance also gives the end its id.
    void set_left_section(CVND_SectionInst* section);
    void set_right_section(CVND_SectionInst* section);
    CVND_SectionInst* left_section() const { return m_pLeftSection; }
    CVND_SectionInst* right_section() const { return m_pRightSection; }
    // The links only; the node ids are left as they are.
    void set_left_node(CVND_CompNode* node) { m_pLeftNode = node; }
    void set_right_node(CVND_CompNode* node) { m_pRightNode = node; }

    unsigned GetFemID(const CVNF_Model& model) const;

    // The global point of a section-local point at an end (side 1 left, 0
    // right), as the owner's kind places its sections; the start value
    // (0, x, y) when the owner cannot place it.
    CDblPoint3 GetGlobalPoint(const CDblPoint& point, int side) const;
    // The same at a distance along a curve component, between the ends or,
    // extended, beyond them; the length kind takes no part.
    CDblPoint3 GetGlobalPoint(const CDblPoint& point, double distance, COMP_LENGTH_TYPE kind) const;
    CDblPoint3 GetGlobalPointWithExtend(const CDblPoint& point, double distance, COMP_LENGTH_TYPE kind) const;
    // The point at the distance from the start (end) node's real position
    // and the offsets across the section; the node point for offsets all
    // below 1e-6. The int and the table take no part.
    CDblPoint3 GetPointToStart(int unused, double distance, double dy, double dz,
                               const CVNM_ComponentTable* table) const;
    CDblPoint3 GetPointToEnd(int unused, double distance, double dy, double dz,
                             const CVNM_ComponentTable* table) const;
    // The unit vector from the left node to the right one; zero without both.
    CVnPoint3D GetElementVector() const;
    // The force the latest construction stage gives the element's cable; 0
    // when none does, without an owner or without a model.
    double GetF() const;

    // The outlines of the section at one end in global points, one record
    // per sub-section (of that name only, when a name is given); empty for
    // owners that do not place outlines.
    void GetSection_3DPolygon(std::vector<VND_Section3D>& out, bool left) const;
    void GetSection_3DPolygonSub(std::vector<VND_Section3D>& out, bool left, const CString& name) const;
    // The valid polygons of the sub-sections, solids counter-clockwise and
    // holes clockwise by their first three points, one record per group.
    void GetSection_3DPolygon_Valid(std::vector<VND_Section3D>& out, bool left) const;

    // The frustum volume between the net areas of the two end sections
    // (mm³), of all of them or of one sub-section. The owner is refreshed
    // first, which may replace its elements: the answer comes from the
    // element of this id in the refreshed list, never from a replaced one.
    double GetVolume() const;
    double GetSubVolume(size_t index) const;
    // The self-weight of the element from its sections' materials, less the
    // deductions its end nodes give it.
    double GetWeight() const;

    const CString& check_type() const { return m_strCheckType; }
    void set_check_type(const CString& checkType) { m_strCheckType = checkType; }
    const CString& segment_name() const { return m_strSegmentName; }
    void set_segment_name(const CString& name) { m_strSegmentName = name; }
    double section_beta() const { return m_dSectionBeta; }
    void set_section_beta(double beta) { m_dSectionBeta = beta; }
    double GetCableArea() const { return m_dCableArea; }
    void SetCableArea(double area) { m_dCableArea = area; }

    unsigned m_nID = 0;
    unsigned m_LeftNode = 0;
    unsigned m_RightNode = 0;
    // The ends' positions along the component, millimetres.
    double m_dLeftPos = 0;
    double m_dRightPos = 0;
    unsigned m_LeftSection = 0;
    unsigned m_RightSection = 0;
    CString m_sFeatureName;
    CString m_sConsStageName;
    // 0 beam, 1 truss, 2 main cable, 9 spring; stay cables and elastic
    // links give their own kinds.
    int m_nElementType = 0;
    CString m_strCableGroup;
    CString m_strCableNumber;
    double m_dCableArea = 0;
    // The unstressed length of a cable element.
    double m_dNonStrsL = 0;
    // Handed to the spring elements generated from the element.
    CString m_strOriginName;
    int m_bBranchPipe = 0;
    CString m_strTubeName;
    int m_nBranchType = 0;
    unsigned m_nFemID = 0;
    // Degrees.
    double m_dSectionBeta = 0;
    CString m_strCheckType;
    CString m_strSegmentName;

private:
    CVND_Component* m_pComponent = nullptr;
    CVND_CompNode* m_pLeftNode = nullptr;
    CVND_CompNode* m_pRightNode = nullptr;
    CVND_SectionInst* m_pLeftSection = nullptr;
    CVND_SectionInst* m_pRightSection = nullptr;
};
