#pragma once
// The path of one tendon instance through the components, as the patch
// cache keeps it for the construction stages: anchor components and
// positions, anchor angles, sub-sections, heights, generated sections and
// the elements around both anchors.
#include "platform/afx/CString.h"

class CArchive;

struct VnWayTendonItem {
    static const unsigned m_sVersion;

    // Version 3; fields of a later version than the one read keep their
    // values, another version raises the archive's error.
    void Serialize(CArchive& ar);

    int m_nTendonID = -1;
    double m_dArea = 0;
    int m_nStrandCount = 1;
    int m_nTendonCount = 1;
    int m_nPieceIndex = 0;
    CString m_strName;
    CString m_strStartComp;
    double m_dStartDist = 0;
    CString m_strEndComp;
    double m_dEndDist = 0;
    double m_dStartAngle = 0;
    double m_dEndAngle = 0;
    CString m_strStartSubSection;
    CString m_strEndSubSection;
    double m_dStartHeight = 0;
    double m_dEndHeight = 0;
    int m_nStartSectionInst = 0;
    int m_nEndSectionInst = 0;
    int m_nStartElement = 0;
    int m_nEndElement = 0;
};
