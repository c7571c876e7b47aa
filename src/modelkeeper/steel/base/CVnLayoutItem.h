#pragma once
// One layout of a bar or tendon item: one instance placed by a reference
// line and a signed offset from it, with its name and its process-wide
// instance id, and the catenation and overlap counts that go into the
// installed section records.
#include <atomic>

#include "platform/afx/CString.h"

class CArchive;

class CVnLayoutItem {
public:
    // The next instance id; every construction takes one. Atomic, because
    // the parallel install loops make temporary layouts too.
    static std::atomic<unsigned> m_sLayoutInstanceID;
    static const unsigned m_sVersion;

    CVnLayoutItem();
    CVnLayoutItem(const CString& refLineName, double offset, const CString& name, int catenation);
    // Copies keep the instance id.
    CVnLayoutItem(const CVnLayoutItem&) = default;
    CVnLayoutItem& operator=(const CVnLayoutItem&) = default;

    // A new id from the counter; returns the old one.
    unsigned ReMallocID();
    // The 13 fields in order; the counter as it stood is written with each
    // layout and set back from it on reading.
    virtual void Serialize(CArchive& ar);

    CString m_strRefLineName;
    // Negated when the component is mirrored.
    double m_dOffset = 0;
    // How many bars or tendons lie side by side here.
    int m_nCatenation = 1;
    CString m_strName;
    // All bits set after the ids are reset.
    unsigned m_nInstanceID = 0;
    // Degrees: a point h above the reference line shifts sideways by
    // tan(inclination) h.
    double m_dInclination = 0;
    // Degrees, with which the item raises the instance's elevation curve
    // from the slope base.
    double m_dSlopeAngle = 0;
    double m_dSlopeBase = 0;
    int m_nOverlap = 1;
    CString m_strGroupName;
    // The section layout object a bar layout came from; empty when entered
    // directly.
    CString m_strSourceName;
};
