#pragma once
// The host's interface for model data made by its scripts; its operation is
// the host's own. The host installs one instance for the process.
class IScriptModelData {
public:
    virtual ~IScriptModelData() = default;
    virtual void ScriptModelData() = 0;

    // Null until the host sets one; setting does not delete the previous.
    static IScriptModelData* Instance();
    static void SetInstance(IScriptModelData* instance);
};
