#pragma once
// The model's table of components. Every query skips entries that are not
// components or have no design object.
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "modelkeeper/component/base/DComponentType.h"
#include "modelkeeper/component/base/ReferLine.h"
#include "modelkeeper/component/base/ReferVecPoint.h"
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

    // Along a chain of components (GetComponentList of the names), each
    // placed where the real lengths of those before it end. The stations of
    // the nodes with a feature name, at midspan (half the chain's length
    // when none is), at construction joints and at supports, in chain and
    // node order.
    void GetFeaturePos(const std::vector<CString>& names, std::vector<double>& out) const;
    void GetKZPos(const std::vector<CString>& names, std::vector<double>& out) const;
    void GetSGFPos(const std::vector<CString>& names, std::vector<double>& out) const;
    void GetZZPos(const std::vector<CString>& names, std::vector<double>& out) const;
    // The chain's named reference lines in plan and in elevation, each
    // component installed first (when marked modified): the start line of
    // the first component that has one, the end line of the last, the other
    // lines of later components under "entry.line"; mode 0 adds the lines
    // through the sections' reference points. Lines with fewer than two
    // points are left out.
    void GetTendonReferLine_PW(const std::vector<CString>& names, std::map<CString, ReferLine>& out, int mode) const;
    void GetTendonReferLine_SW(const std::vector<CString>& names, std::map<CString, ReferLine>& out, int mode) const;
    // The lines of the cross-section at the chain station, from the
    // component that holds it, asked at its own station.
    void GetTendonReferLine_DM(const std::vector<CString>& names, double station, std::map<CString, ReferLine>& out,
                               int mode, std::map<CString, CString>* extra = nullptr) const;
    // Per node with a section on its right: a vertical line over the
    // section's height at the node's own station, with the section's name.
    void GetTendonReferLine_Ele(const std::vector<CString>& names,
                                std::vector<std::pair<ReferLine, CString>>& out) const;
    // The elevation lines of every bar of the belly bar of that name, by
    // sub-component name; empty for any other kind.
    void GetBllyBarReferLine_SW(const CString& name, std::map<CString, std::map<CString, ReferLine>>& out,
                                int mode) const;
    // The master-plate names the chain's components give for the section,
    // each once, in the order first met.
    std::vector<CString> GetTemplateList(const std::vector<CString>& names, const CString& section) const;
    // The outlines of the master plates of the folded-plate sub-sections of
    // the section's instance in the last named component that has one.
    std::vector<CQVCurve> GetTemplateShapeList(const std::vector<CString>& names, const CString& section) const;

protected:
    // The lines through the sections' reference points along the chain.
    void GetTendonReferLine(const std::vector<CVNM_Component*>& entries, std::map<CString, ReferVecPoint>& out,
                            int mode) const;

private:
    void GetPlanOrElevationLines(const std::vector<CString>& names, std::map<CString, ReferLine>& out, int mode,
                                 bool elevation) const;
};
