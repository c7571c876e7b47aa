#pragma once
// A load case's end forces of one element, written into a reader's result
// file where the force queries look for the case's effects.
#include <vector>

#include "resulthub/mechanicsresult/CMechanicsResult.h"
#include "resulthub/results/effects/ElementEffect.h"
#include "resulthub/results/effects/ElementResults.h"
#include "resulthub/results/effects/ElementSimpleEffect.h"
#include "resulthub/results/file/CVnDataIndex.h"
#include "resulthub/results/forces/Force.h"

// N, Qy, Qz, T, My, Mz at each end, the same for every element of the
// list; false when the file refuses the block.
inline bool WriteElementForces(CMechanicsResult& reader, const Vn::LoadCase& loadCase,
                               const std::vector<unsigned>& elements, const VnData::Force& left,
                               const VnData::Force& right = VnData::Force()) {
    std::vector<double> leftValues, rightValues;
    for (int i = 0; i < 6; ++i) {
        leftValues.push_back(left[i]);
        rightValues.push_back(right[i]);
    }
    VnData::ElementResults block;
    for (const unsigned element : elements) {
        VnData::ElementSimpleEffect state;
        state.m_Left.SetEffectOnly(leftValues);
        state.m_Right.SetEffectOnly(rightValues);
        auto* effect = new VnData::ElementEffect;
        effect->SetSimpleEffect(state);
        block.SetEffect(element, effect, "");
    }
    CVnDataIndex path;
    reader.GetElementEffectPath(loadCase, true, path);
    return reader.GetResultFile()->WriteObject(path, block) != 0;
}

inline bool WriteElementForces(CMechanicsResult& reader, const Vn::LoadCase& loadCase, unsigned element,
                               const VnData::Force& left, const VnData::Force& right = VnData::Force()) {
    return WriteElementForces(reader, loadCase, std::vector<unsigned>{element}, left, right);
}
