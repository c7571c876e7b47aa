#pragma once
// What the block copy and block mirror commands share: the entities a
// block may hold, and the placing of linked copies through template groups
// that the document's template manager keeps.
#include <vector>

#include "platform/numerics/CDblPoint.h"

class CQVPreEditorCmdHandler;
class CSteelRefDataTemplateGroup;

namespace SV2 {
class CEntityBase;
}

// The entities of elevation bars, stirrups, ribs and connectors whose
// objects are no linked copies, in order; whether any is.
bool CheckBlockSelection(const std::vector<SV2::CEntityBase*>& selection, std::vector<SV2::CEntityBase*>& accepted);

// One transaction: at the first placement of a run (no groups yet) one
// group per distinct object of the entities, its source marked at the base
// point with the link type (0 copy, 1 mirror); then each group's copy at the
// target, a group registered with the manager at its first copy. Nothing
// is marked or made without the command's plane or the document's
// manager.
void PlaceBlockCopies(const CQVPreEditorCmdHandler& handler, const std::vector<SV2::CEntityBase*>& accepted,
                      std::vector<CSteelRefDataTemplateGroup*>& groups, const CDblPoint& base, int linkType,
                      const CDblPoint& target);
