#pragma once
// A tendon item whose instance shapes are given by the test instead of
// worked out from bends and reference lines, for the users of a tendon
// object that only read its instances.
#include "modelkeeper/steel/base/CVnLayoutItem.h"
#include "modelkeeper/tendon/CVnTendonItem.h"

class GivenShapeTendonItem : public CVnTendonItem {
public:
    // A layout of the id, name and tendon count.
    void AddInstance(unsigned id, const CString& name, int count = 1) {
        CVnLayoutItem layout;
        layout.m_nInstanceID = id;
        layout.m_strName = name;
        layout.m_nCatenation = count;
        AddLay(layout);
    }
    void SetShape(unsigned id, const ShapeData& shape) { m_mapShape[id] = shape; }
    void SetLength(unsigned id, double length) { m_mapShape[id].m_dLength = length; }
};
