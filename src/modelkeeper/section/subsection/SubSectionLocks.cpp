#include "modelkeeper/section/subsection/SubSectionLocks.h"

namespace subsection_locks {

std::mutex& Rectangle() {
    static std::mutex lock;
    return lock;
}

std::mutex& Recalculation() {
    static std::mutex lock;
    return lock;
}

std::mutex& Polygons() {
    static std::mutex lock;
    return lock;
}

boost::shared_mutex& PointInSection() {
    static boost::shared_mutex& lock = *new boost::shared_mutex;  // never destroyed: taken by destructors at exit
    return lock;
}

boost::shared_mutex& SolidHeights() {
    static boost::shared_mutex& lock = *new boost::shared_mutex;  // never destroyed: taken by destructors at exit
    return lock;
}

boost::shared_mutex& SolidWidths() {
    static boost::shared_mutex& lock = *new boost::shared_mutex;  // never destroyed: taken by destructors at exit
    return lock;
}

}  // namespace subsection_locks
