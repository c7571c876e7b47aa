#pragma once
// The finite-element form of a construction stage's links between
// component nodes in the whole model: node connections (element kind 5),
// nonlinear supports (kind 6) and master-slave restraints. An end on a
// bearing seat first gets its seat node through the seat generation, so
// that the link attaches at the seat. The finite-element ids are written
// back into the design link.
//
// Arguments follow the seat generation's: every new object takes the
// caller's counter + 1 (the counter advances) and its id goes to the
// caller's per-stage list. A link whose end cannot be found or has no
// finite-element node is skipped, reported by the end lookups.
#include <vector>

#include "platform/afx/CString.h"

class CVND_ConstructStage;
class CVND_NodeConnection;
class CVND_NonlinearSupport;
class CVND_Restrain;
class CVNF_Model;

// The element runs from the lower end to the higher one (a grounded
// connection from its ground node), the stored left and right ids
// following it; with the rigid-arm option both end nodes get a record
// "left_right" at the option's ratio between them.
void GenerateNodeConnectionElement(CVND_NodeConnection& connection, const CString& prefix, CVNF_Model& model,
                                   unsigned& nodeCounter, unsigned& elementCounter,
                                   std::vector<unsigned>& stageElements, unsigned& restrainCounter,
                                   std::vector<unsigned>& stageRestrains, std::vector<unsigned>& stageNodes,
                                   unsigned stageNumber);
// From the left end to the right one, or to a ground node of its own.
void GenerateNonlinearSupportElement(CVND_NonlinearSupport& support, const CString& prefix, CVNF_Model& model,
                                     unsigned& nodeCounter, unsigned& elementCounter,
                                     std::vector<unsigned>& stageElements, unsigned& restrainCounter,
                                     std::vector<unsigned>& stageRestrains, std::vector<unsigned>& stageNodes);
// A restraint is made only when both its master and its slave are found.
void GenerateStageRestrain(CVND_Restrain& restrain, const CString& prefix, CVNF_Model& model, unsigned& nodeCounter,
                           unsigned& elementCounter, std::vector<unsigned>& stageElements, unsigned& restrainCounter,
                           std::vector<unsigned>& stageRestrains, std::vector<unsigned>& stageNodes);
// The stage's node connections, then its nonlinear supports, then its
// restraints, each in order.
void GenerateStageLinks(CVND_ConstructStage& stage, const CString& prefix, CVNF_Model& model, unsigned& nodeCounter,
                        unsigned& elementCounter, std::vector<unsigned>& stageElements, unsigned& restrainCounter,
                        std::vector<unsigned>& stageRestrains, std::vector<unsigned>& stageNodes,
                        unsigned stageNumber);

// The origin names of the seat ends: the link's name, "/" and the seat in
// normal runs; in export mode the link's name alone, and for a restraint
// the name, "/(主)" or "/(从)" and the seat.
CString LinkSeatOriginName(const CString& linkName, const CString& seatName);
CString RestrainSeatOriginName(const CString& restrainName, const CString& seatName, bool master);
