#pragma once
// The files of the substructure model, JSON in UTF-8:
//
// ".vnsam", written by the pre-processor:
//   {"components": [{"name": "1号墩",
//                    "vehicle_loads": [group, ...], "stage_loads": [group, ...]}]}
//   group: {"stage_type": 2, "stage": 0, "sub_name": "", "loads": [load, ...]}
//   load:  {"type": 0, "type_text": "汽车", "name": "...", "text": "...",
//           "forces": [{"element": 5} or {"support": 3}, optionally with
//                      "values": [N, Qy, Qz, T, My, Mz]]}
// ".vn2", one component in one stage, as DoCheck stores it:
//   {"component": "1号墩", "stage_type": 2, "stage": 0, "sub_name": "",
//    "checked": false, "vehicle_loads": [...], "stage_loads": [...]}
#include <vector>

#include "platform/afx/CString.h"
#include "platform/pierbase/Result.h"

namespace vn_substructure {

// False with the fault (GBK text) when the file is missing or malformed.
bool ReadSubstructureFile(const CString& file, std::vector<Component>& out, CString& fault);
bool WriteStoredResult(const CString& file, const Component& component, int stageType, int stageID,
                       const CString& subName);
// The stored file must hold the component and stage asked for.
bool ReadStoredResult(const CString& file, const CString& name, int stageType, int stageID, const CString& subName,
                      Component& out, CString& fault);

}  // namespace vn_substructure
