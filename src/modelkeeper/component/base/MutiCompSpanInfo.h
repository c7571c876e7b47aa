#pragma once
// The spans of the chain of components a component belongs to (its group):
// positions in millimetres along the chain.
#include <vector>

struct MutiCompSpanInfo {
    // The first and last span boundaries.
    double m_dSpanStart = 0.0;
    double m_dSpanEnd = 0.0;
    // Where the component's first and last nodes lie in the chain.
    double m_dCompStart = 0.0;
    double m_dCompEnd = 0.0;
    std::vector<double> m_vecSpanLength;
    // 1-based numbers of the spans with a free cantilever (XB) end.
    std::vector<int> m_vecXBSpan;
};
