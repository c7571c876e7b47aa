#pragma once
// The folded-plate steel part of a check section: its name and its main
// plates, as the steel-plate checks take them.
#include <vector>

#include "platform/afx/CString.h"
#include "resulthub/vnchecksection/VnMasterPlate.h"

class CVnFoldedPlateCheckSection {
public:
    CString m_strName;
    std::vector<Vn::VnMasterPlate> m_vecPlate;
};
