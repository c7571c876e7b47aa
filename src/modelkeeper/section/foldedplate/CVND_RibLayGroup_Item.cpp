#include "modelkeeper/section/foldedplate/CVND_RibLayGroup_Item.h"

#include "modelkeeper/section/SectionRecordArchive.h"

void CVND_RibLayGroup_Item::Serialize(CArchive& ar) {
    int version = 1;
    SerializeFields(ar, version, m_Count, m_Spacing);
}
