#pragma once
// The shear connectors of a steel entry: runs in entry order.
#include <vector>

#include "modelkeeper/steel/sets/CVnKangJianItem.h"

class CVNM_SynModel;

class CVnKangJian {
public:
    static const int m_sVersion;

    virtual ~CVnKangJian() = default;
    virtual void Serialize(CArchive& ar);

    void GetSubItem(double a, double b, std::vector<CVnKangJianItem>& out) const;
    CVNM_SynModel* GetModel() const { return m_pModel; }
    void SetModel(CVNM_SynModel* model) { m_pModel = model; }

    std::vector<CVnKangJianItem> m_vecItem;
    int m_bReadOnly = 0;
    CVNM_SynModel* m_pModel = nullptr;
};
