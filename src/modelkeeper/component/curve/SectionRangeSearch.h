#pragma once
// Searches of a component's section ranges during its installation. Ranges
// that run along the component (each start and each end at or after the one
// before, as rows in order give them) are searched by bisection while a
// scope for them is open on the thread; any others, or outside a scope, one
// by one. The answers are the same either way.
#include <vector>

struct SectionRangeItem;

class SectionRangeSearchScope {
public:
    // The ranges must not change while the scope is open.
    explicit SectionRangeSearchScope(const std::vector<SectionRangeItem>& ranges);
    ~SectionRangeSearchScope();
    SectionRangeSearchScope(const SectionRangeSearchScope&) = delete;
    SectionRangeSearchScope& operator=(const SectionRangeSearchScope&) = delete;

private:
    const std::vector<SectionRangeItem>* m_pSaved;
};

// The first range in list order that holds x strictly inside it (beyond
// the tolerance from both ends); null when none does.
const SectionRangeItem* FindRangeInside(const std::vector<SectionRangeItem>& ranges, double x);

// The first range in list order that holds x within the tolerance of its
// ends; null when none does.
const SectionRangeItem* FindRangeHolding(const std::vector<SectionRangeItem>& ranges, double x);
