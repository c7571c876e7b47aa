#pragma once
// While one of these lives, a sub-section's Copy (and so its Clone) on this
// thread leaves the copy's geometry caches (the outline polygons, the solid
// heights and widths) empty, as a ClearCache after it would, instead of
// copying what is about to be thrown away: for a copy whose shape is fitted
// anew before anything asks it about its geometry.
class SubSectionCopyWithoutCaches {
public:
    SubSectionCopyWithoutCaches();
    ~SubSectionCopyWithoutCaches();
    SubSectionCopyWithoutCaches(const SubSectionCopyWithoutCaches&) = delete;
    SubSectionCopyWithoutCaches& operator=(const SubSectionCopyWithoutCaches&) = delete;

    // One lives on this thread.
    static bool Active();

private:
    bool m_bWasActive;
};
