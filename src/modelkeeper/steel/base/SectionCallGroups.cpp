#include "modelkeeper/steel/base/SectionCallGroups.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

namespace steel_install {

void RunGroupsSideBySide(std::size_t count, const std::function<void(std::size_t)>& run) {
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, count), [&](const tbb::blocked_range<std::size_t>& part) {
        for (std::size_t group = part.begin(); group != part.end(); ++group) run(group);
    });
}

}  // namespace steel_install
