#pragma once
// The vibration-analysis definition of the operation stage: an integer
// setting, the vibration loads (each a named set of added nodal and
// distributed masses) and texts kept with it. It is stored, copied,
// compared and follows renamed components; nothing is computed from it.
#include <vector>

#include "modelkeeper/loads/earthquake/CVND_AddedMass.h"
#include "platform/afx/CString.h"

class CArchive;
class CVNM_ComponentTable;
class CVNM_SynModel;

class CVND_VibrationLoad {
public:
    virtual ~CVND_VibrationLoad() = default;

    // Version 1, then the name, both mass lists and the id.
    virtual void Serialize(CArchive& ar);
    // Name and masses; the id is not compared.
    bool IsDataSame(const CVND_VibrationLoad& other) const;

    unsigned id() const { return m_nID; }
    void set_id(unsigned id) { m_nID = id; }

    CString m_strName;
    std::vector<CVND_NodeQuality> m_vecNodeQuality;
    std::vector<CVND_CompQuality> m_vecComponentQuality;
    unsigned m_nID = 0;
};

class CVND_Vibration {
public:
    virtual ~CVND_Vibration() = default;

    // Version 1, the setting, the loads and the texts. It has no JSON form.
    virtual void Serialize(CArchive& ar);
    bool IsDataSame(const CVND_Vibration& other) const;

    void ReplaceStageComponent(const CString& oldName, const CString& newName, unsigned id);
    void ReplaceStageComponentConsNames(const CVNM_SynModel* model, const CString& component, const CString& oldName,
                                        const CString& newName, unsigned id);
    void ReplaceStageComponentNodeFeature(const CString& component, const CString& oldName, const CString& newName);
    // The masses of a removed component stay with their loads.
    void RemoveStageInvalidComponentName(const CVNM_ComponentTable* table) { (void)table; }

    int m_nVibrationFlag = 0;
    std::vector<CVND_VibrationLoad> m_vecVibrationLoad;
    std::vector<CString> m_vecText;
};
