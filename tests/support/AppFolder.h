#pragma once
// A fresh application folder for one test: $VARNEL_HOME points at it while
// the object lives and is restored afterwards, and the user's configuration
// folder ($XDG_CONFIG_HOME) at its "user" folder, so that what one test
// remembers is not seen by the next. Files go under its "config" folder as
// the settings readers expect them.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "support/TempFolder.h"

class AppFolder {
public:
    AppFolder() {
        std::filesystem::create_directories(m_folder / "config");
        if (const char* old = std::getenv("VARNEL_HOME")) m_saved = old;
        if (const char* old = std::getenv("XDG_CONFIG_HOME")) m_savedConfig = old;
        ::setenv("VARNEL_HOME", (m_folder.path().string() + "/").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (m_folder / "user").c_str(), 1);
    }
    ~AppFolder() {
        Restore("VARNEL_HOME", m_saved);
        Restore("XDG_CONFIG_HOME", m_savedConfig);
    }
    AppFolder(const AppFolder&) = delete;
    AppFolder& operator=(const AppFolder&) = delete;

    const std::filesystem::path& path() const { return m_folder.path(); }

    // Writes the bytes as config/name.
    void WriteConfig(const std::string& name, const std::string& bytes) const {
        std::ofstream(m_folder / "config" / name, std::ios::binary | std::ios::trunc) << bytes;
    }

private:
    static void Restore(const char* name, const std::optional<std::string>& value) {
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }

    TempFolder m_folder;
    std::optional<std::string> m_saved;
    std::optional<std::string> m_savedConfig;
};
