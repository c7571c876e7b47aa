#pragma once
// The model's table of components. Every query skips entries that are not
// components or have no design object.
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "modelkeeper/component/DComponentType.h"
#include "modelkeeper/core/CVNMTableObject.h"

class CVNM_Component;

class CVNM_ComponentTable : public CVNMTableObject {
    DECLARE_SERIAL(CVNM_ComponentTable)

public:
    CVNM_ComponentTable() = default;
    ~CVNM_ComponentTable() override = default;

    // The entries, then the table's own version.
    void Serialize(CArchive& ar) override;
    void SerializeCacheData(CArchive& ar) override;

    // By id when the id is a real one (neither 0 nor all bits set), else or
    // when no entry has it by name (exact text); the id wins over the name.
    // Null when nothing matches.
    CVNM_Component* GetComponent(const CString& name, unsigned id) const;
    // The component of the chain of those names that holds the station: the
    // first whose running sum of lengths along the axis reaches it (within
    // the default tolerance); null beyond the chain.
    CVNM_Component* GetComponent(const std::vector<CString>& names, double station) const;
    // The entries with a design object whose name is one of the names, each
    // once, in table order; all of them when the list is empty or holds at
    // least as many names as the table has entries.
    void GetComponentList(std::vector<CVNM_Component*>& out, const std::vector<CString>& names) const;
    // Every entry with a design object under its name; of two with the same
    // name the later one stays.
    void GetAllComponents(std::unordered_map<std::string, CVNM_Component*>& out) const;
    // The entries whose design object is (not) of the kind, in table order;
    // the list is emptied first.
    void GetAllTypeComponent(std::vector<CVNM_Component*>& out, DComponentType kind) const;
    void GetNonTypeComponent(std::vector<CVNM_Component*>& out, DComponentType kind) const;
    // Material id to name of every material reference the components hold
    // themselves, by the model's material table; a reference without a
    // material is entered under 0xFFFFFFFF, and a later name replaces an
    // earlier one of the same id. Empty without a model.
    void GetUsedMaterialInfo(std::map<unsigned, CString>& used) const;
    // Draws the section instances of the named component at the listed
    // component nodes, right-hand sides on the layers "<node>_R" and
    // left-hand sides on "<node>_L", and writes the drawing as a DXF file.
    // The side flag chooses the sides of interior nodes. A node number
    // outside the component is reported and writes no file; an empty path,
    // an unknown component or empty lists do nothing.
    void ExportSectionFile(const CString& componentName, const CString& featureNames, const CString& numbersText,
                           int sideFlag, const CString& dxfPath) const;
};
