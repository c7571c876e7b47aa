#pragma once
// The ends of the records that join two component nodes or ground one
// (nonlinear supports, restraints, node connections, dampers): the first
// node their node sets name.
class CVND_CompNode;
class CVND_NodeSet;
class CVNF_Model;
class CVNM_SynModel;

// The first component node of the set in the model's component table; null
// without a model, and null after the error missing (null: unreported) when
// the set names none.
CVND_CompNode* FirstCompNode(const CVND_NodeSet& set, const CVNM_SynModel* model, const char* missing);

// The first finite-element node of the set in the model; 0 without a
// synthesis model, and 0 after the error missing when the set gives none.
unsigned FirstFemNode(const CVND_NodeSet& set, const CVNF_Model& model, const char* missing);
