#pragma once
// The transverse stiffeners of a steel entry: runs in entry order.
#include <vector>

#include "modelkeeper/steel/sets/CVnJiaJinLeiItem.h"

class CVNM_Component;
class CVNM_SynModel;

class CVnJiaJinLei {
public:
    static const int m_sVersion;

    virtual ~CVnJiaJinLei() = default;
    virtual void Serialize(CArchive& ar);

    void GetSubItem(double a, double b, std::vector<CVnJiaJinLeiItem>& out) const;
    // Checks the items with a position in [a, b) against the section's plates.
    void CheckData(double a, double b, const CString& section, const std::vector<CString>& plates) const;
    // Parent plates found by name take the current number; found only by
    // number, the current name.
    void UpdateNameID(CVNM_Component* component);
    CVNM_SynModel* GetModel() const { return m_pModel; }
    void SetModel(CVNM_SynModel* model) { m_pModel = model; }

    std::vector<CVnJiaJinLeiItem> m_vecItem;
    int m_bReadOnly = 0;
    CVNM_SynModel* m_pModel = nullptr;
};
