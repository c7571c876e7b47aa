#pragma once
// The host's interface for changes of model data; its operations are the
// host's own. The host installs one instance for the process.
class IModifyModelData {
public:
    virtual ~IModifyModelData() = default;
    virtual void ModifyModelData() = 0;
    virtual void ModifyModelObject() = 0;
    virtual void ModifyModelFinished() = 0;

    // Null until the host sets one; setting does not delete the previous.
    static IModifyModelData* Instance();
    static void SetInstance(IModifyModelData* instance);
};
