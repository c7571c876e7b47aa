#pragma once
// The finite-element form of a design support in the whole model: a seat
// node tied to its component node when the support stands on a bearing seat
// away from the section's centroid, and the support's spring elements on
// the node that carries it.
//
// Every new object takes the caller's counter + 1 (the counter advances) and
// its id is appended to the caller's per-stage list.
#include <vector>

#include "platform/afx/CString.h"

class CVND_Support;
class CVNF_Model;

// Origin types of the objects made for supports and link ends.
constexpr int kSupportOriginComponentSpring = 0;
constexpr int kSupportOriginStageSupport = 1;
constexpr int kSupportOriginDirection = 2;
constexpr int kSupportOriginWholeSpring = 3;
constexpr int kSupportOriginRestrainEnd = 11;
constexpr int kSupportOriginNodeConnectionEnd = 21;
constexpr int kSupportOriginNonlinearSupportEnd = 31;
constexpr int kSupportOriginOtherLinkEnd = 41;

// The springs of one support on its finite-element node: one for the whole
// support when it is elastic, else one per fixed direction acting one way
// only and one per free direction with a stiffness. The node counter is
// kept for the callers' common argument list and not used.
void GenerateSupportElements(const CVND_Support& support, const CString& prefix, CVNF_Model& model,
                             unsigned& nodeCounter, unsigned& elementCounter, std::vector<unsigned>& stageElements);

// One spring of a fixed direction (0 Dx ... 5 Rz) on the node: mode 1 for
// the direction value 1, else 0. The element carries the component's name.
void GenerateFixedDirectionSpring(const CVND_Support& support, CVNF_Model& model, unsigned& elementCounter,
                                  std::vector<unsigned>& stageElements, unsigned femNodeId, int direction,
                                  int directionValue, int originType, const CString& originName,
                                  const CString& componentName);
// One spring of a free direction with a stiffness: mode = direction value
// + 2.
void GenerateElasticDirectionSpring(const CVND_Support& support, CVNF_Model& model, unsigned& elementCounter,
                                    std::vector<unsigned>& stageElements, unsigned femNodeId, int direction,
                                    int directionValue, int originType, const CString& originName,
                                    const CString& componentName);

// The seat of one support: sets the support's finite-element node to the
// component node's, or, for a seat more than 10 from the reference point,
// to a seat node tied to it by a stiff restraint and a marker spring. A seat
// known to the model under the support's name (or the seat's key for an
// unnamed support) is shared: its restraint and spring are listed again in
// the stage's lists and nothing is made. A seat name the node's section does
// not have is reported and the support keeps its node.
void GenerateSeatSupport(CVND_Support& support, const CString& prefix, CVNF_Model& model, unsigned& nodeCounter,
                         unsigned& elementCounter, std::vector<unsigned>& stageElements, unsigned& restrainCounter,
                         std::vector<unsigned>& stageRestrains, std::vector<unsigned>& stageNodes, int originType,
                         const CString& originName);
