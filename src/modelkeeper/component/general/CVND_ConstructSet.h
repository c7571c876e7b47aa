#pragma once
// A set of component elements named by a text expression: a component,
// optionally one of its segments, and a list of element numbers or of
// construction-segment names, written "component@segment@elements|kind".
// The set keeps the expression and its cached parts and resolves the
// expression anew against a component table at every call, so that it
// survives reinstallations and renamings.
#include <vector>

#include <json/forwards.h>

#include "platform/afx/CString.h"

class CArchive;
class CVND_CompElement;
class CVND_Component;
class CVND_Segment;
class CVNF_Model;
class CVNM_Component;
class CVNM_ComponentTable;

class CVND_ConstructSet {
public:
    CVND_ConstructSet() = default;
    virtual ~CVND_ConstructSet() = default;
    CVND_ConstructSet(const CVND_ConstructSet&) = default;
    CVND_ConstructSet& operator=(const CVND_ConstructSet&) = default;

    // Only the expression. Reading it empties the cached parts and ids, so
    // that the set resolves through the expression read and not through
    // what it named before.
    virtual void ToJsonValue(Json::Value& value) const;
    virtual void FromJsonValue(const Json::Value& value);

    // Every member equal, texts exactly.
    bool IsDataSame(const CVND_ConstructSet& other) const;
    // Version 1, then every member in order; the version read is not used.
    void Serialize(CArchive& ar);

    // Writes the expression, the display text and the cached parts and
    // kind; the ids are left as they are.
    void SetExpression(const CString& component, const CString& segment, const CString& elements, int elementKind);
    // The parts from the cache when it names a component, else parsed from
    // the expression (missing parts empty, a missing kind 0).
    void SplitExpression(CString& component, CString& segment, CString& elements, int& elementKind) const;
    // The cached component name, else the component part of the expression.
    CString GetComponentName() const;
    // The display text when there is one, else the expression: what every
    // message shows of the set.
    CString GetUserExpression() const;

    // The table entry of the set's component; null, reported with the
    // caller's prefix, when the set names nothing or the table has no such
    // entry. Null without a table.
    CVNM_Component* GetComponent(const CVNM_ComponentTable* table, const CString& prefix) const;
    // The elements the expression names, in element order. kind 0 takes any
    // component, another value only a component of that design-code
    // component type (silently nothing otherwise). Failures are reported
    // with the caller's prefix, unless the prefix is kSilentPrefix, and give
    // an empty list.
    void Func_GetElementList(std::vector<CVND_CompElement*>& elements, const CVNM_ComponentTable* table, int kind,
                             const CString& prefix) const;
    void GetElementList(std::vector<CVND_CompElement*>& elements, const CVNM_ComponentTable* table,
                        const CString& prefix) const {
        Func_GetElementList(elements, table, 0, prefix);
    }
    // The finite-element elements of the set's elements in the stage model.
    void GetFemElementIdList(std::vector<unsigned>& ids, const CVNM_ComponentTable* table, const CVNF_Model& model,
                             const CString& prefix) const;
    // 1 when the finite-element element is among the set's.
    int IsContained(const CVNM_ComponentTable* table, unsigned femElementId, const CVNF_Model& model,
                    const CString& prefix) const;
    // 1 when the set names at least one element of the table, found
    // silently; 0 without a table.
    int IsValidComponent(const CVNM_ComponentTable* table) const;
    // Whether the cached parts name the construction segment of the
    // component; the expression is not consulted, so a set read from JSON
    // never equals.
    bool IsEqual(const CString& component, const CString& consName) const;

    // A set naming the old component names the new one and takes the id
    // unless it is 0 or 0xFFFFFFFF.
    void ReplaceComponentName(const CString& oldName, const CString& newName, unsigned id);
    // A set of construction-segment names of the component follows the
    // renaming of one of them; true when the set changed.
    bool ReplaceStageComponentConsNames(const CVNM_ComponentTable* table, const CString& component,
                                        const CString& oldName, const CString& newName, unsigned id);

    const CString& component_name() const { return m_strComponentName; }
    void set_component_name(const CString& value) { m_strComponentName = value; }
    unsigned component_id() const { return m_nComponentID; }
    void set_component_id(unsigned value) { m_nComponentID = value; }
    const CString& segment_name() const { return m_strSegmentName; }
    void set_segment_name(const CString& value) { m_strSegmentName = value; }
    unsigned segment_id() const { return m_nSegmentID; }
    void set_segment_id(unsigned value) { m_nSegmentID = value; }
    const CString& element_list() const { return m_strElementList; }
    void set_element_list(const CString& value) { m_strElementList = value; }
    int select_type() const { return m_bConsName; }
    void set_select_type(int value) { m_bConsName = value; }

    // The prefix under which a resolution reports nothing: the clean-up of
    // sets whose component has gone asks with it.
    static const char* const kSilentPrefix;

    CString m_strExpression;
    CString m_strDisplay;
    CString m_strComponentName;
    unsigned m_nComponentID = 0;
    CString m_strSegmentName;
    unsigned m_nSegmentID = 0;
    CString m_strElementList;
    // 1: the list holds construction-segment names, 0: element numbers.
    int m_bConsName = 0;

private:
    // Whether resolution messages go to the host under this prefix.
    static bool Reports(const CString& prefix);
    // The elements the text names on the segment, or on the whole component
    // without one.
    void SelectElements(const CVND_Component& component, const CVND_Segment* segment, const CString& text,
                        int elementKind, std::vector<CVND_CompElement*>& elements) const;
};
