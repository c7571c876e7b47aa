#pragma once
// The class-wide locks of the sub-section geometry queries, one for all
// sub-sections per purpose. Taken outermost first in this order: static
// moments, bounding rectangle, rectangle recalculation, outline polygons.
// The point-in-section and solid-part locks are never held while an answer
// is computed. Internal to the section sources.
#include <mutex>

#include <boost/thread/shared_mutex.hpp>

namespace subsection_locks {

std::mutex& Rectangle();
std::mutex& Recalculation();
std::mutex& Polygons();
boost::shared_mutex& PointInSection();
boost::shared_mutex& SolidHeights();
boost::shared_mutex& SolidWidths();

}  // namespace subsection_locks
