#pragma once
// Path texts and folders. A path text is GBK with '\\' or '/' between its
// parts (a GBK trail byte is never taken for a separator); the folder part of
// a path keeps its trailing separator, the extension has no dot.
#include <vector>

#include "platform/afx/CString.h"

namespace file_tools {

// The application folder with its trailing separator: $VARNEL_HOME when it
// is set, else the folder of the running executable.
CString get_app_path_with_xg();

// "D:\\a\\b.vnr" gives folder "D:\\a\\", title "b" and extension "vnr".
void get_file_path_info(const CString& path, CString& folder, CString& title, CString& extension);
CString get_path_from_file_path_name(const CString& path);
// The file's title: its name without folder and extension.
CString get_name_from_file_path_name(const CString& path);
CString get_ext_from_file_path_name(const CString& path);

// Creates the folder with every missing parent; true when it exists
// afterwards.
bool create_directory_nested(const CString& folder);

// The files of the folder itself (not of its sub-folders) whose extension is
// the given one (without its dot, letters of either case), in name order,
// appended to files: with fullPath as the folder's path, a separator and the
// name, else the name alone. A folder that cannot be read adds nothing.
void get_all_files_full_path_in_dir(std::vector<CString>& files, const CString& folder, const CString& extension,
                                    bool fullPath);

// The text made fit to be one file name: path separators, "..", control
// characters and the characters a Windows file name cannot hold (<>:"|?*)
// become '_', so that a name taken from user data never leaves its folder.
// Double-byte characters are kept whole.
CString clean_file_name(const CString& name);

}  // namespace file_tools
