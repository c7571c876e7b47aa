#include "modelkeeper/section/subsection/SubSectionCopyWithoutCaches.h"

namespace {

thread_local bool t_copyWithoutCaches = false;

}  // namespace

SubSectionCopyWithoutCaches::SubSectionCopyWithoutCaches() : m_bWasActive(t_copyWithoutCaches) {
    t_copyWithoutCaches = true;
}

SubSectionCopyWithoutCaches::~SubSectionCopyWithoutCaches() { t_copyWithoutCaches = m_bWasActive; }

bool SubSectionCopyWithoutCaches::Active() { return t_copyWithoutCaches; }
