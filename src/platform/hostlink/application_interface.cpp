#include "platform/hostlink/application_interface.h"

#include <atomic>

namespace {

std::atomic<application_interface*> g_applicationInstance{nullptr};

}  // namespace

application_interface* get_application_instance() { return g_applicationInstance.load(); }

void set_application_instance(application_interface* instance) { g_applicationInstance.store(instance); }
