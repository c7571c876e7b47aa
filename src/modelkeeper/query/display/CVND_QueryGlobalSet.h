#pragma once
// Everything that governs how query results are presented: output units
// and precision, graph and table display settings and, per model, one entry
// for each component. The project's global draw settings bind their set
// through Init; each model's query table holds one that is never bound.
#include <map>

#include "modelkeeper/query/display/CVND_QueryGraphSet.h"
#include "modelkeeper/query/display/CVND_QueryOutputUnitPrec.h"
#include "platform/afx/CString.h"
#include "platform/numerics/CDblPoint.h"

class CArchive;
class CVNM_GlobalDrawSetting;

// The host's data of one component in the query settings.
struct QueryCompItem {
    bool m_bFlag = true;
    double m_dValue = 0.0;
    CString m_strText;
    CDblPoint3 m_ptPosition;
};

class CVND_QueryGlobalSet {
public:
    // Binds the set to its owner and loads the query settings file.
    bool Init(CVNM_GlobalDrawSetting* owner);
    // Loads "%sconfig\\QuerySetFile.txt" of the application folder: its
    // unit block replaces the unit items, its graph block sets the graph
    // settings it names; without the file both parts go back to their
    // defaults. Always 0.
    int GetDefaultSet();
    // Gives every synthesis model's own query settings an entry for each of
    // its components that has none; does nothing unless bound to the draw
    // settings of a project. Always true.
    bool GetCompNames();
    // Writes version 3; reads versions 1 to 3, merging the component
    // entries into those held. Another version raises the archive's error.
    void Serialize(CArchive& ar);

    CVNM_GlobalDrawSetting* m_pDrawSetting = nullptr;
    void* m_pHostData = nullptr;
    int m_nState = 0;
    CVND_QueryOutputUnitPrec m_UnitPrec;
    CVND_QueryGraphSet m_GraphSet;
    // Model name to component name to its entry.
    std::map<CString, std::map<CString, QueryCompItem>> m_mapCompNames;
    bool m_bOption = false;
};
