#include "platform/hostlink/do_command.h"

#include <memory>

#include "platform/hostlink/HostLink.h"

IMPLEMENT_DYNAMIC(do_command, CObject)

int do_command::run() { return 0; }

bool do_command::execute(const CString&) { return run() == 1; }

void do_command::command_update(CString&) {}

void do_command::command_update(bool& enabled, bool& checked) {
    enabled = is_enabled();
    checked = false;
}

void do_command::pre_do_new_command() {}

int run_command(const CString& className, const CString& argument) {
    const CRuntimeClass* type = CRuntimeClass::FromName(className);
    if (type == nullptr || !type->IsDerivedFrom(RUNTIME_CLASS(do_command)) || type->m_pfnCreateObject == nullptr) {
        vn_print_info(hostlink::kMessageError, "命令\"%s\"不存在", className.GetString());
        return 0;
    }
    std::unique_ptr<do_command> command(static_cast<do_command*>(type->CreateObject()));
    if (!command) {
        vn_print_info(hostlink::kMessageError, "命令\"%s\"不存在", className.GetString());
        return 0;
    }
    if (!command->is_enabled()) {
        vn_print_info(hostlink::kMessageError, "命令\"%s\"当前不可用", className.GetString());
        return 0;
    }
    return command->execute(argument) ? 1 : 0;
}
