#include "modelkeeper/section/foldedplate/CVND_PlateValidWidth.h"

#include "modelkeeper/section/SectionRecordArchive.h"

void CVND_PlateValidWidth::Serialize(CArchive& ar) {
    int version = 1;
    SerializeFields(ar, version, m_dStart, m_dEnd, m_dX, m_dWidth);
}
