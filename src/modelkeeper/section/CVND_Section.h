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
#include <memory>
#include <unordered_map>
#include <vector>

#include "modelkeeper/section/CVND_SectPosVariable.h"
#include "modelkeeper/section/CVND_SectVariable.h"
#include "modelkeeper/section/CVND_SectionBasic.h"
#include "platform/afx/CObject.h"
#include "platform/afx/CString.h"

namespace mu {
class Parser;
}

class CVND_Section : public CObject {
    DECLARE_DYNCREATE(CVND_Section)

public:
    using ValueTable = std::unordered_map<CString, double>;
    using ParserCache = std::unordered_map<CString, std::unique_ptr<mu::Parser>>;

    CVND_Section();
    // Default construction, then Copy: the copy starts with empty tables.
    CVND_Section(const CVND_Section& other);
    CVND_Section& operator=(const CVND_Section& other);
    ~CVND_Section() override;

    CVND_Section* Clone() const;
    // Copies the template's data; the value tables and caches stay this
    // template's own.
    virtual void Copy(const CVND_Section& other);

    // Rebuilds both value tables from the variables and empties both caches.
    void InitVarList();
    // Empties both value tables and deletes every cached parser.
    void ClearMapParser();

    // The value of a section formula; 0 for an empty, blank or failing one.
    // A non-empty context leads every message, followed by a comma.
    double DoEval(const CString& formula, const CString& context);
    // The same against the position table.
    double DoEval_Pos(const CString& formula, const CString& context);
    // The value of a number text or of the name of one position variable;
    // false, value untouched, for anything else or a failing evaluation.
    bool DoEval_Pos(const CString& text, double& value);

    std::vector<CVND_SectVariable> m_VarList;
    std::vector<CVND_SectPosVariable> m_PosVarList;
    CVND_SectionBasic m_Basic;

    ValueTable m_mapVarValue;
    ParserCache m_mapParser;
    ValueTable m_mapPosVarValue;
    ParserCache m_mapPosParser;
};
