#pragma once
// While a scope lives, the process's design-code library holds only the
// codes of the given texts (each in the library's file form, UTF-8); the
// codes of the application folder come back at its end. Pointers to codes
// taken inside the scope die with it.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "platform/rules/CVLGuiFanRule.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

class CodeLibraryScope {
public:
    explicit CodeLibraryScope(std::initializer_list<const char*> codes) {
        int number = 0;
        for (const char* text : codes) WriteBytes(m_folder / ("code" + std::to_string(++number) + ".txt"), text);
        GetVLGuiFanRule()->Load(m_folder.path());
        for (const CString& error : GetVLGuiFanRule()->GetLoadErrors()) {
            // The shape catalogue is not part of these codes.
            if (error.Find("code") >= 0) ADD_FAILURE() << error.str();
        }
    }
    ~CodeLibraryScope() { GetVLGuiFanRule()->Load(CVLGuiFanRule::DefaultFolder()); }
    CodeLibraryScope(const CodeLibraryScope&) = delete;
    CodeLibraryScope& operator=(const CodeLibraryScope&) = delete;

private:
    TempFolder m_folder;
};
