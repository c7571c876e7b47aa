#pragma once
// The parametric section template: its variables, position variables and
// basic data, and the evaluation of the formulas of everything that belongs
// to it. Two evaluators stand side by side: DoEval for section formulas
// (the variables and the built-in outline values) and DoEval_Pos for
// position formulas (the position variables and "x"). Each caches the
// compiled formulas per template, with their variables bound by address to
// the entries of its value table, so that a formula is compiled once and
// then sees new values at once. Entries are never erased while a cache holds
// parsers: tables and caches are emptied together, in ClearMapParser only.
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include <json/forwards.h>

#include "modelkeeper/section/template/CVND_CorrugatedSteelWeb.h"
#include "modelkeeper/section/template/CVND_Rib.h"
#include "modelkeeper/section/template/CVND_SectPosVariable.h"
#include "modelkeeper/section/template/CVND_SectVariable.h"
#include "modelkeeper/section/template/CVND_SectionBasic.h"
#include "modelkeeper/section/template/CVND_SectionFeaturePoints.h"
#include "modelkeeper/section/instance/CVND_SectionIsotherm.h"
#include "modelkeeper/section/template/CVND_SectionScript.h"
#include "modelkeeper/section/template/CVND_SectionStrengthening.h"
#include "modelkeeper/section/template/CVND_SectionTorsion.h"
#include "modelkeeper/section/effective/CVND_SectionValidWidth.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "modelkeeper/section/subsection/CVND_SubSectionInstall.h"
#include "platform/afx/CObject.h"
#include "platform/afx/CString.h"

namespace mu {
class Parser;
}

class CVND_SectionInst;
class CVNM_Section;
class CXmlFileWriter;

class CVND_Section : public CObject {
    DECLARE_DYNCREATE(CVND_Section)

public:
    using ValueTable = std::unordered_map<CString, double>;
    // A formula's compiled parser; none for a formula that only names a
    // table entry, which is read from the table.
    using ParserCache = std::unordered_map<CString, std::unique_ptr<mu::Parser>>;

    CVND_Section();
    // Default construction, then Copy: the copy starts with empty tables.
    CVND_Section(const CVND_Section& other);
    CVND_Section& operator=(const CVND_Section& other);
    ~CVND_Section() override;

    void Serialize(CArchive& ar) override;
    // Copies the template's data; the value tables and caches stay this
    // template's own.
    virtual void Copy(const CVND_Section& other);
    virtual void ExportXml(CXmlFileWriter* writer) const { (void)writer; }

    CVND_Section* Clone() const;
    // Empties the lists (sub-sections and ribs deleted), the basic data, the
    // script texts, the torsion data and the maps; the kind, the id, the
    // owner, the label and the evaluation tables stay.
    void Clear();
    void ClearSubSections() { m_vecSubSection.clear(); }
    void ClearRibs() { m_vecRib.clear(); }
    // Every stored field, sub-sections and ribs of the same classes holding
    // the same data, but the id, which names the template rather than what
    // it holds.
    bool IsDataSame(const CVND_Section& other) const;
    // Reports duplicate construction joints, a strengthened main
    // sub-section and isotherms of more than one heating or cooling set;
    // only a template of a table entry of a model is checked.
    void Check() const;

    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);

    // Copies the template into the instance: alignment words resolved, the
    // centroid and alignment seats added, stress points handed to the
    // sub-sections they name, default install records when there are none.
    void Transfer(CVND_SectionInst* instance);
    void Transfer_StressPoint(CVND_SectionInst* instance);

    // Null for the ids 0 and 0xFFFFFFFF and when no record has the id.
    CVND_SectionSeat* GetSeatById(unsigned id);
    CVND_SectionCableAnchorPoint* GetCableAnchorPointById(unsigned id);
    CVND_SectionSteelReferPoint* GetSteelReferPointById(unsigned id);
    CVND_SectionStressPoint* GetStressPointById(unsigned id);
    CVND_SectionValidWidth* GetValidWidthById(unsigned id);
    CVND_CorrugatedSteelWeb* GetCorrugatedSteelWebById(unsigned id);

    // The section-table entry that owns the template.
    CVNM_Section* GetSection() const { return m_pSectionEntry; }
    void SetSection(CVNM_Section* entry) { m_pSectionEntry = entry; }
    unsigned id() const { return m_nId; }
    void set_id(unsigned id) { m_nId = id; }

    // Rebuilds both value tables from the variables and empties both caches.
    void InitVarList();
    // Empties both value tables and deletes every cached parser.
    void ClearMapParser();

    // The value of a section formula; 0 for an empty, blank or failing one.
    // A non-empty context leads every message, followed by a comma.
    double DoEval(const CString& formula, const CString& context);
    // The same for a value the section cannot do without (a point or a
    // measure of its outline): an empty or blank formula is an error then,
    // as a failing one is, for the 0 read in its place would give the
    // section another outline.
    double DoEvalRequired(const CString& formula, const CString& context);
    // The same against the position table.
    double DoEval_Pos(const CString& formula, const CString& context);
    // The value of a number text or of the name of one position variable;
    // false, value untouched, for anything else or a failing evaluation.
    bool DoEval_Pos(const CString& text, double& value);

    using TextMap = std::map<CString, CString>;

    std::vector<CVND_SectVariable> m_VarList;
    std::vector<CVND_SectPosVariable> m_PosVarList;
    std::vector<std::unique_ptr<CVND_SubSection>> m_vecSubSection;
    CVND_SectionBasic m_Basic;
    std::vector<CVND_SectionSeat> m_vecSeat;
    std::vector<CVND_SectionCableAnchorPoint> m_vecAnchorPoint;
    std::vector<CVND_SectionSteelReferPoint> m_vecSteelReferPoint;
    std::vector<CVND_SectionStressPoint> m_vecStressPoint;
    std::vector<CVND_SectionValidWidth> m_vecValidWidth;
    std::vector<CVND_SubSectionInstall> m_vecSubSectionInstall;
    CVND_SectionScript m_Script;
    std::vector<std::unique_ptr<CVND_Rib>> m_vecRib;
    CVND_SectionTorsion m_Torsion;
    std::vector<CVND_ObliqueSectionSteelPlate> m_vecObliqueSteelPlate;
    std::vector<CVND_BondingFiberClothStrengthen> m_vecFiberCloth;
    std::vector<CVND_PastedSection> m_vecPastedSection;
    std::vector<CVND_SectionIsotherm> m_vecIsotherm;
    std::vector<CVND_CorrugatedSteelWeb> m_vecCorrugatedSteelWeb;
    bool m_bCorrugatedWebSection = false;
    std::vector<CVND_SectionConsPoint> m_vecConsPoint;
    // User-given properties by property word ("面积A", "惯性矩Ix", ...), used
    // by instances of the kind -999.
    TextMap m_mapProperty;
    // Stored, copied and cleared only.
    std::map<int, TextMap> m_mapIdTexts;
    std::map<CString, TextMap> m_mapNameTexts;
    // -999 a numerical cross-section whose properties are the user's.
    int m_nSectionKind = 7;

    ValueTable m_mapVarValue;
    ParserCache m_mapParser;
    ValueTable m_mapPosVarValue;
    ParserCache m_mapPosParser;

    // What a component's section layout calls the section at the position
    // it instances next; never stored.
    CString m_strPosLabel;

private:
    // The fields, in the archive's order around the user-given properties,
    // and all of them; defined where the stored forms are.
    static const auto& FieldsBeforeProperties();
    static const auto& FieldsAfterProperties();
    static const auto& FieldTable();
    void SerializePropertyMap(CArchive& ar, int version);

    CVNM_Section* m_pSectionEntry = nullptr;
    unsigned m_nId = 0;
};
