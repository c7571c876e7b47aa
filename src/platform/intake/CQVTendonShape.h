#pragma once
// A bar shape read out of a drawing: the name it was drawn under and its
// points in drawing order.
#include <vector>

#include "platform/afx/CString.h"
#include "platform/numerics/CDblPoint.h"

struct CQVTendonShape {
    CString m_strName;
    std::vector<CDblPoint3> m_vecPoint;
};
