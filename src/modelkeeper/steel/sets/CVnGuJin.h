#pragma once
// The stirrups of a steel entry: runs in entry order.
#include <vector>

#include "modelkeeper/steel/sets/CVnGuJinItem.h"

class CVNM_SynModel;

class CVnGuJin {
public:
    static const int m_sVersion;

    virtual ~CVnGuJin() = default;
    virtual void Serialize(CArchive& ar);

    void GetSubItem(double a, double b, std::vector<CVnGuJinItem>& out) const;
    void UpdateMatNameID(CVNM_SynModel* model);
    CVNM_SynModel* GetModel() const { return m_pModel; }
    void SetModel(CVNM_SynModel* model) { m_pModel = model; }

    std::vector<CVnGuJinItem> m_vecItem;
    // 1 for a set applied from another component.
    int m_bReadOnly = 0;
    CVNM_SynModel* m_pModel = nullptr;
};
