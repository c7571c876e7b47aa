// The operation stage's crack width check: per short-term and long-term
// combination pair that the code attaches to the crack width check, the
// elements whose check type lists the pair, for the six governing force
// kinds, into one block per pair.
#include <algorithm>
#include <vector>

#include "modelkeeper/fem/CVNF_Element.h"
#include "modelkeeper/resulthubcenter/CCodeSettings.h"
#include "modelkeeper/resulthubcenter/CombNamePair.h"
#include "modelkeeper/resulthubcenter/VnMessage.h"
#include "resulthub/records/strengths/StageCrack.h"
#include "resulthub/vncrack/CrackEndWorkers.h"
#include "resulthub/vnchecksection/CVnCheckSection.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

namespace VnData {

namespace {

// The extremes of N, My and Mz, in the order they are computed.
constexpr int kCrackForceKinds[] = {1, 2, 9, 10, 11, 12};
constexpr auto kCrackWidthCheck = static_cast<GuiFanConst::EYansuanType>(17);

struct CrackElement {
    CVNF_Element* element = nullptr;
    std::vector<CombNamePair> pairs;
};

// The first check type of the left end's sub-sections, else the element's own.
CString CheckTypeOf(const CVnResultHub& hub, const CVNF_Element& element) {
    std::vector<CString> types;
    const CVnCheckSection* section = hub.GetCheckSection(element.GetFemID(), true, 0, false);
    if (section && section->GetSubSectionCheckTypes(types) && !types.empty()) return types.front();
    CString type;
    element.GetCheckType(type);
    return type;
}

// The elements with crack combination pairs, each with its own pairs, and
// the distinct pairs in the order first met.
void CollectCrackElements(const CVnResultHub& hub, const CCodeSettings& settings,
                          const std::vector<CVNF_Element*>& elements, std::vector<CrackElement>& crackElements,
                          std::vector<CombNamePair>& pairs) {
    for (CVNF_Element* element : elements) {
        if (!element) continue;
        std::vector<CombNamePair> found;
        settings.FindComb(Vn::STAGE_OPERATION, CheckTypeOf(hub, *element), kCrackWidthCheck, found);
        CrackElement crackElement{element, {}};
        for (const CombNamePair& pair : found) {
            if (pair.m_strFirst.IsEmpty()) continue;
            crackElement.pairs.push_back(pair);
            if (std::find(pairs.begin(), pairs.end(), pair) == pairs.end()) pairs.push_back(pair);
        }
        if (!crackElement.pairs.empty()) crackElements.push_back(std::move(crackElement));
    }
}

bool ListsPair(const CrackElement& element, const CombNamePair& pair) {
    return std::find(element.pairs.begin(), element.pairs.end(), pair) != element.pairs.end();
}

}  // namespace

bool StageCrack::Calc(CVnResultHub* hub) {
    if (!hub || !hub->GetModel()) return false;
    std::vector<CVNF_Element*> elements;
    hub->_GetFemElementList(Vn::STAGE_OPERATION, 0, elements, true);
    const CCodeSettings* settings = hub->GetCodeSetting();
    if (!settings) return false;
    std::vector<CrackElement> crackElements;
    std::vector<CombNamePair> pairs;
    CollectCrackElements(*hub, *settings, elements, crackElements, pairs);
    StageCrack block;
    for (const CombNamePair& pair : pairs) {
        VnTrace("    组合: %s", pair.m_strFirst.GetString());
        const CString& longComb = pair.m_strSecond.IsEmpty() ? pair.m_strFirst : pair.m_strSecond;
        for (auto& table : block.m_mapCrack) table.clear();
        for (const int kind : kCrackForceKinds) {
            for (const CrackElement& crackElement : crackElements) {
                if (!ListsPair(crackElement, pair)) continue;
                CrackPair cracks;
                if (!CalcElementCrackPair(hub, crackElement.element, kind, pair.m_strFirst, longComb, cracks)) continue;
                block.m_mapCrack[static_cast<std::size_t>(kind - 1)][static_cast<int>(crackElement.element->GetFemID())] =
                    cracks;
            }
        }
        block.Save(hub, Vn::GetStageName(Vn::STAGE_OPERATION), pair.m_strFirst, 0);
    }
    return true;
}

}  // namespace VnData
