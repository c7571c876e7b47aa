#pragma once
// The elements of the operation stage that a check kind of the design code
// concerns, each with its own combination pairs, and the distinct pairs in
// the order first met: a block per pair holds only the elements that list
// it.
#include <functional>
#include <vector>

#include "modelkeeper/resulthubcenter/CombNamePair.h"
#include "platform/rules/GuiFanConst.h"

class CCodeSettings;
class CVNF_Element;
class CVnResultHub;

namespace VnData {

struct CheckPairElement {
    const CVNF_Element* element = nullptr;
    std::vector<CombNamePair> pairs;

    bool Lists(const CombNamePair& pair) const;
};

// Pairs without a first name are not checked.
void CollectCheckPairElements(const CCodeSettings& settings, const std::vector<CVNF_Element*>& elements,
                              GuiFanConst::EYansuanType kind, std::vector<CheckPairElement>& checked,
                              std::vector<CombNamePair>& pairs);

// Runs the check for every distinct pair of the operation stage's elements
// in the order first met, with the elements that list the pair; false
// without hub, model or code settings.
bool ForEachCheckPair(CVnResultHub* hub, GuiFanConst::EYansuanType kind,
                      const std::function<void(const CombNamePair&, const std::vector<const CVNF_Element*>&)>& check);

}  // namespace VnData
