#pragma once
// The host's named table templates: grid data (rows and named properties)
// that tables and settings start from. Each template is the file
// "template\\tables\\NAME.csv" of the application folder; its format is in
// the README of that folder.
#include "platform/afx/CString.h"

class CQVDataBase;

namespace vn_table_templates {

// A new grid data base holding the named template, which the caller
// deletes; null when the application folder has no such template. Each
// template file is read once per process: later calls copy what was read.
CQVDataBase* create_data_base(const CString& name);

}  // namespace vn_table_templates
