#pragma once
// The finite elements a live load acts on, shared by influence surfaces and
// the transverse and longitudinal moving loads.
#include <vector>

#include "platform/afx/CString.h"

class CVND_ConstructSet;
class CVNF_Model;

// The elements of the deck sets in the model, sorted, each once; the
// context names the load in the sets' messages.
void LiveLoadDeckElements(const std::vector<CVND_ConstructSet>& sets, const CVNF_Model& model,
                          const CString& context, std::vector<unsigned>& ids);
// The operation model's elements, less those of components the design code
// leaves out of the live-load analysis, sorted, each once.
void LiveLoadAnalysisElements(const CVNF_Model& model, std::vector<unsigned>& ids);
