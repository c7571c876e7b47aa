#pragma once
// The vertical prestressing tendons of a component (in its webs): runs in
// entry order, each naming its tendon material and the lengths by which it
// stops short of the top and the bottom edge.
#include <vector>

#include "modelkeeper/tendon/CVnVerticalTendonItem.h"

class CVNM_SynModel;

class CVnVerticalTendon {
public:
    static const int m_sVersion;

    virtual ~CVnVerticalTendon() = default;
    virtual void Serialize(CArchive& ar);

    void GetSubItem(double a, double b, std::vector<CVnVerticalTendonItem>& out) const;
    void UpdateMatNameID(CVNM_SynModel* model);
    CVNM_SynModel* GetModel() const { return m_pModel; }
    void SetModel(CVNM_SynModel* model) { m_pModel = model; }

    std::vector<CVnVerticalTendonItem> m_vecItem;
    int m_bReadOnly = 0;
    CVNM_SynModel* m_pModel = nullptr;
};
