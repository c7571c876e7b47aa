#pragma once
// An application folder of a test's own for host runs: the build's
// configuration and templates, with keys of the post-processing settings.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/bytes/FileBytes.h"
#include "support/TestPaths.h"

namespace host_test {

// Copies the build's "config" and "template" into home and puts the keys
// (UTF-8 "key=value" lines) into the section "[文件标记]" of
// "config/VnResultHub.ini", where the post-processor reads them: a second
// section of that name would not be read. False when the settings have no
// such section.
inline bool MakeHomeWithSettings(const std::filesystem::path& home, const std::vector<std::string>& keys) {
    std::filesystem::create_directories(home);
    for (const char* part : {"config", "template"}) {
        std::filesystem::copy(test_paths::AppDir() / part, home / part, std::filesystem::copy_options::recursive);
    }
    const std::filesystem::path settings = home / "config" / "VnResultHub.ini";
    std::string text = ReadBytes(settings);
    const std::string section = reinterpret_cast<const char*>(u8"[文件标记]");
    const std::size_t at = text.find(section);
    if (at == std::string::npos) return false;
    std::string lines;
    for (const std::string& key : keys) lines += "\r\n" + key;
    text.insert(at + section.size(), lines);
    std::ofstream(settings, std::ios::binary | std::ios::trunc) << text;
    return true;
}

// An application folder as MakeHomeWithSettings makes it, without keys,
// whose 2018 highway code carries a railway code's kind (10): the data stay
// the highway code's, the kind alone makes its models railway ones.
inline bool MakeRailwayKindHome(const std::filesystem::path& home) {
    if (!MakeHomeWithSettings(home, {})) return false;
    const std::filesystem::path code = home / "config" / "guifan" / "JTG3362-2018.txt";
    std::string text = ReadBytes(code);
    const std::string highway = "\nCalType=5\n";
    const std::size_t kind = text.find(highway);
    if (kind == std::string::npos) return false;
    text.replace(kind, highway.size(), "\nCalType=10\n");
    WriteBytes(code, text);
    return true;
}

}  // namespace host_test
