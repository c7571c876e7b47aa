#pragma once
// What ordinary bars and tendons have in common as the steel object of a
// table entry: the components they run through. The bar and tendon kinds
// derive from it; their items, layout and shapes come with their own
// classes.
#include <vector>

#include "platform/afx/CString.h"

class CVnSteel {
public:
    CVnSteel() = default;
    CVnSteel(const CVnSteel&) = default;
    CVnSteel& operator=(const CVnSteel&) = default;
    virtual ~CVnSteel() = default;

    // The names of the components the steel runs through, in order; the
    // list is replaced.
    virtual void GetComponentList(std::vector<CString>& names) const;
    void SetComponentList(const std::vector<CString>& names) { m_vecComponentName = names; }

protected:
    std::vector<CString> m_vecComponentName;
};
