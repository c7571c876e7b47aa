#pragma once
// One position across a reference plane with the names of the reference
// lines that stand there, in the order they were found; a list of them,
// ordered along the plane, is the bindings of a block copy member.
#include <vector>

#include "platform/afx/CString.h"

class CArchive;

class RefLineLocation {
public:
    RefLineLocation() = default;
    RefLineLocation(double position, const CString& name) : m_dPosition(position), m_vecNames{name} {}
    virtual ~RefLineLocation() = default;
    RefLineLocation(const RefLineLocation&) = default;
    RefLineLocation& operator=(const RefLineLocation&) = default;

    // Version 1 (read and ignored), position, name count, names.
    virtual void Serialize(CArchive& ar);

    // Positions within 1e-6 and the same names in the same order.
    bool IsSame(const RefLineLocation& other) const;
    bool Contains(const CString& name) const;

    double m_dPosition = 0;
    std::vector<CString> m_vecNames;

private:
    // Every stored field once, in the archive's order; the archive and the
    // comparison are written from it.
    static const auto& FieldTable();
};

using RefLineBindings = std::vector<RefLineLocation>;
