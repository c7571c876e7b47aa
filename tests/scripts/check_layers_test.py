#!/usr/bin/env python3
"""scripts/check-layers on small sample trees: each form an include or a
link can take that runs up a layer is named, the same forms running
downward pass, and the checkout itself passes."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECKOUT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
CHECKER = os.path.join(CHECKOUT, 'scripts', 'check-layers')

# A tree of three layers, every include and link downward: the base that
# each case adds its one file to.
BASE = {
    'src/platform/afx/CString.h': '#pragma once\n',
    'src/platform/CMakeLists.txt': 'varnel_library(vnplatform LINKS Threads::Threads)\n',
    'src/codes/rules/Rule.cpp': '#include "codes/rules/Rule.h"\n#include "platform/afx/CString.h"\n',
    'src/codes/rules/Rule.h': '#pragma once\n#include <platform/afx/CString.h>\n',
    'src/codes/CMakeLists.txt': 'varnel_library(vncodes LINKS vnplatform)\n',
    'src/resulthub/Hub.h': '#pragma once\n',
    'src/resulthub/CMakeLists.txt': 'varnel_library(resulthub LINKS vncodes vnplatform)\n',
    'src/CMakeLists.txt': 'add_subdirectory(platform)\nadd_subdirectory(codes)\nadd_subdirectory(resulthub)\n',
}


def check(files):
    """The checker's exit status and messages on the base tree with files
    added (or replaced)."""
    with tempfile.TemporaryDirectory() as root:
        for path, text in {**BASE, **files}.items():
            whole = os.path.join(root, path)
            os.makedirs(os.path.dirname(whole), exist_ok=True)
            with open(whole, 'w', encoding='utf-8') as file:
                file.write(text)
        run = subprocess.run([sys.executable, CHECKER, root], capture_output=True, text=True)
        return run.returncode, run.stdout + run.stderr


class CheckLayers(unittest.TestCase):
    def test_every_form_of_an_include_up_a_layer_is_named(self):
        cases = [
            ('quoted', 'src/codes/rules/Up.cpp', '#include "resulthub/Hub.h"\n'),
            ('angle brackets', 'src/codes/rules/Up.cpp', '#include <resulthub/Hub.h>\n'),
            ('climbing from the file', 'src/codes/rules/Up.cpp', '#include "../../resulthub/Hub.h"\n'),
            ('climbing out of its own layer', 'src/codes/Up.cpp', '#include "codes/../resulthub/Hub.h"\n'),
            ('a .hpp header', 'src/codes/rules/Up.hpp', '#include "resulthub/Hub.h"\n'),
            ('a .cc source', 'src/codes/rules/Up.cc', '#include "resulthub/Hub.h"\n'),
            ('spaced directive', 'src/codes/rules/Up.h', '  #  include  <resulthub/Hub.h>\n'),
        ]
        for form, path, text in cases:
            with self.subTest(form):
                status, shown = check({path: text})
                self.assertEqual(status, 1, shown)
                self.assertIn(path + ':1: codes includes', shown)
                self.assertIn('a file of "resulthub"', shown)

    def test_every_form_of_a_link_up_a_layer_is_named(self):
        codes = 'src/codes/CMakeLists.txt'
        cases = [
            ('PRIVATE', {codes: 'varnel_library(vncodes LINKS vnplatform)\n'
                                'target_link_libraries(vncodes PRIVATE resulthub)\n'}),
            ('INTERFACE', {codes: 'varnel_library(vncodes LINKS vnplatform)\n'
                                  'target_link_libraries(vncodes INTERFACE resulthub)\n'}),
            ('no keyword', {codes: 'varnel_library(vncodes LINKS vnplatform)\n'
                                   'target_link_libraries(vncodes resulthub)\n'}),
            ('over several lines', {codes: 'varnel_library(vncodes LINKS vnplatform)\n'
                                           'target_link_libraries(vncodes\n  PUBLIC\n    vnplatform\n    resulthub)\n'}),
            ('through a variable', {codes: 'set(code_links vnplatform resulthub)\n'
                                           'varnel_library(vncodes LINKS ${code_links})\n'}),
            ('through a list appended to', {codes: 'set(code_links vnplatform)\nlist(APPEND code_links resulthub)\n'
                                                   'varnel_library(vncodes LINKS ${code_links})\n'}),
            ('through a loop variable', {codes: 'varnel_library(vncodes LINKS vnplatform)\n'
                                                'foreach(library vnplatform resulthub)\n'
                                                '  target_link_libraries(vncodes PRIVATE ${library})\nendforeach()\n'}),
            ('through a variable of the parent folder', {
                'src/CMakeLists.txt': BASE['src/CMakeLists.txt'] + 'set(hub_links resulthub)\n',
                codes: 'varnel_library(vncodes LINKS vnplatform)\ntarget_link_libraries(vncodes PRIVATE ${hub_links})\n'}),
            ('from another folder\'s build file', {
                'src/CMakeLists.txt': BASE['src/CMakeLists.txt'] + 'target_link_libraries(vncodes PRIVATE resulthub)\n'}),
        ]
        for form, files in cases:
            with self.subTest(form):
                status, shown = check(files)
                self.assertEqual(status, 1, shown)
                self.assertIn('vncodes links resulthub, a layer above it or beside it', shown)

    def test_a_link_through_a_variable_it_cannot_see_is_named(self):
        status, shown = check({'src/codes/CMakeLists.txt': 'varnel_library(vncodes LINKS ${elsewhere})\n'})
        self.assertEqual(status, 1, shown)
        self.assertIn('vncodes links through ${elsewhere}', shown)

    def test_the_same_forms_running_downward_pass(self):
        status, shown = check({
            'src/resulthub/Down.hpp': '#include <codes/rules/Rule.h>\n#include "../platform/afx/CString.h"\n'
                                      '#include "resulthub/../codes/rules/Rule.h"\n#include "Hub.h"\n',
            'src/resulthub/CMakeLists.txt': 'set(hub_links vncodes)\nvarnel_library(resulthub LINKS ${hub_links})\n'
                                            'target_link_libraries(resulthub vnplatform)\n'
                                            'target_link_libraries(resulthub INTERFACE vncodes)\n',
            # An include of a file beside it that shares a layer's name is
            # the file beside it.
            'src/codes/rules/resulthub/Local.h': '#pragma once\n',
            'src/codes/rules/Local.cpp': '#include "resulthub/Local.h"\n',
        })
        self.assertEqual(status, 0, shown)

    def test_the_checkout_passes(self):
        run = subprocess.run([sys.executable, CHECKER], capture_output=True, text=True)
        self.assertEqual(run.returncode, 0, run.stderr)


if __name__ == '__main__':
    unittest.main()
