#include "resulthub/vncheck/CheckPairElements.h"

#include <algorithm>

#include "modelkeeper/fem/CVNF_Element.h"
#include "modelkeeper/resulthubcenter/CCodeSettings.h"

namespace VnData {

bool CheckPairElement::Lists(const CombNamePair& pair) const {
    return std::find(pairs.begin(), pairs.end(), pair) != pairs.end();
}

void CollectCheckPairElements(const CCodeSettings& settings, const std::vector<CVNF_Element*>& elements,
                              GuiFanConst::EYansuanType kind, std::vector<CheckPairElement>& checked,
                              std::vector<CombNamePair>& pairs) {
    for (const CVNF_Element* element : elements) {
        if (!element) continue;
        std::vector<CombNamePair> found;
        settings.FindComb(Vn::STAGE_OPERATION, element, kind, found);
        CheckPairElement entry{element, {}};
        for (const CombNamePair& pair : found) {
            if (pair.m_strFirst.IsEmpty() || entry.Lists(pair)) continue;
            entry.pairs.push_back(pair);
            if (std::find(pairs.begin(), pairs.end(), pair) == pairs.end()) pairs.push_back(pair);
        }
        if (!entry.pairs.empty()) checked.push_back(std::move(entry));
    }
}

}  // namespace VnData
