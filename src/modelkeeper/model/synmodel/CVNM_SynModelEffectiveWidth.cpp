// The process-wide cache of effective flange widths, shared by every model
// and filled from the parallel workers that build section instances.
#include <boost/thread/shared_mutex.hpp>
#include <mutex>
#include <shared_mutex>

#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/effective/VnEffectiveWidthParameters.h"

std::vector<std::pair<VnEffectiveWidthParameters, double>>* CVNM_SynModel::effective_widths_ = nullptr;

namespace {

boost::shared_mutex& EffectiveWidthMutex() {
    static boost::shared_mutex& mutex = *new boost::shared_mutex;  // never destroyed: taken by destructors at exit
    return mutex;
}

}  // namespace

void CVNM_SynModel::AddEffectiveWidth(const VnEffectiveWidthParameters& parameters, double width) {
    std::unique_lock lock(EffectiveWidthMutex());
    if (!effective_widths_) effective_widths_ = new std::vector<std::pair<VnEffectiveWidthParameters, double>>;
    effective_widths_->emplace_back(parameters, width);
}

bool CVNM_SynModel::GetEffectiveWidth(const VnEffectiveWidthParameters& parameters, double& width) {
    std::shared_lock lock(EffectiveWidthMutex());
    if (!effective_widths_) return false;
    for (const auto& [key, value] : *effective_widths_) {
        if (key.IsEqual(parameters)) {
            width = value;
            return true;
        }
    }
    return false;
}

void CVNM_SynModel::clear_effective_widths() {
    // Exclusive, so that a worker still looking a width up never walks a
    // vector that is being emptied.
    std::unique_lock lock(EffectiveWidthMutex());
    if (effective_widths_) std::vector<std::pair<VnEffectiveWidthParameters, double>>().swap(*effective_widths_);
}
