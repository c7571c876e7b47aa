#pragma once
// The locks of the sub-section geometry queries, per purpose, so that one
// sub-section's caches are never touched by two threads at once: those of
// the bounding rectangle, its recalculation and the outline polygons are
// the sub-section's own, the point-in-section and solid-part ones striped by
// the sub-section they guard. Taken outermost first in this order: static
// moments, bounding rectangle, rectangle recalculation, outline polygons; a
// query never holds a lock of one purpose while it takes the same purpose's
// lock of another sub-section. The point-in-section and solid-part locks are
// never held while an answer is computed. Internal to the section sources,
// but for the lock of a section instance's bar and tendon records, which the
// installations take outermost, striped by the section instance.
#include <mutex>
#include <shared_mutex>

class CVND_SectionInst;
class CVND_SubSection;

namespace subsection_locks {

std::mutex& Rectangle(const CVND_SubSection* subSection);
std::mutex& Recalculation(const CVND_SubSection* subSection);
std::mutex& Polygons(const CVND_SubSection* subSection);
std::shared_mutex& PointInSection(const CVND_SubSection* subSection);
std::shared_mutex& SolidHeights(const CVND_SubSection* subSection);
std::shared_mutex& SolidWidths(const CVND_SubSection* subSection);
std::mutex& ThroughRecords(const CVND_SectionInst* section);

}  // namespace subsection_locks
