#pragma once
// One layout of a bar or tendon item: one instance placed across the
// component, as far as the tendon queries read it. Its reference line,
// offsets, shape and stored form come with the reinforcement layouts.

class CVnLayoutItem {
public:
    // How many bars or tendons lie side by side at this position.
    int m_nCatenation = 1;
};
