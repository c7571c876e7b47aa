#pragma once
// A model whose component table holds one component, for the tests of the
// section instances that ask their model about their component.
#include <memory>

#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"

struct ComponentModel {
    explicit ComponentModel(const char* name = "墩", unsigned id = 7) {
        auto* entry = new CVNM_Component;
        entry->SetName(name);
        entry->set_id(id);
        auto design = std::make_unique<CVND_Component>();
        component = design.get();
        entry->SetComponent(std::move(design));
        model.m_ComponentTable.push_back(entry);
    }

    CVNM_SynModel model;
    CVND_Component* component = nullptr;
};
