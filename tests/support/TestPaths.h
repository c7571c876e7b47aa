#pragma once
// Where a test finds the checkout's application folder, test scripts and
// data, and the host: the build gives them relative to the folder of the
// test executables, and they are made whole here at run time, so that the
// objects that use them compile alike in every checkout.
#include <filesystem>
#include <string>

#include "VarnelTestPaths.h"

namespace test_paths {

// The folder of the running test executable, where the host is built too.
inline std::filesystem::path BinFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

inline std::filesystem::path SourceFolder() { return (BinFolder() / VARNEL_SOURCE_FROM_BIN).lexically_normal(); }

inline std::filesystem::path AppDir() { return SourceFolder() / "appdir"; }

inline std::filesystem::path TestScripts() { return SourceFolder() / "tests" / "scripts"; }

#ifdef VARNEL_HOST_NAME
inline std::string HostExecutable() { return (BinFolder() / VARNEL_HOST_NAME).string(); }
#endif

}  // namespace test_paths
