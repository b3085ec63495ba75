#!/usr/bin/env python3
"""The room check against small houses, each with one fault of the kinds it must catch."""
import os
import tempfile
import unittest

import check_rooms

PLAN = """| floor | rooms | what they are |
|---|---|---|
| 1 | `base/` | the ground |
| 2 | `middle/` | above it |
| 3 | `top/` | above both |
"""


def house(files):
    root = tempfile.mkdtemp()
    tree = {
        "CMakeLists.txt": "set(TB_ROOMS\n  base middle top)\n",
        "docs/architecture.md": PLAN,
        "base/CMakeLists.txt": "tb_room()\n",
        "base/base.h": "#pragma once\n",
        "middle/CMakeLists.txt": "tb_room(PUBLIC tb_base)\n",
        "middle/middle.h": '#include "base/base.h"\n',
        "top/CMakeLists.txt": "tb_room(PRIVATE tb_middle)\n"
                              "tb_program(tool SOURCES main.cpp LIBRARIES tb_top tb_base)\n",
        "top/top.cpp": '#include "middle/middle.h"\n',
        "top/main.cpp": '#include "base/base.h"\n',
    }
    tree.update(files)
    for name, text in tree.items():
        if text is None:
            continue
        path = os.path.join(root, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(text)
    return root


class RoomCheck(unittest.TestCase):
    def faults(self, **files):
        return check_rooms.check(house({k.replace("__", "/").replace("_dot_", "."): v
                                        for k, v in files.items()}))

    def test_a_house_to_its_plan_passes(self):
        self.assertEqual(self.faults(), [])

    def test_a_main_may_read_the_environment(self):
        self.assertEqual(self.faults(top__main_dot_cpp='#include "base/base.h"\n'
                                                      'int main() { return !getenv("HOME"); }\n'),
                         [])

    def test_each_fault_is_named(self):
        cases = [
            ("an include the room does not link",
             {"top/top.cpp": '#include "middle/middle.h"\n#include "base/base.h"\n'},
             "top/top.cpp includes base/, which top/CMakeLists.txt does not link"),
            ("an include of a higher floor",
             {"base/base.h": '#include "top/top.h"\n', "base/CMakeLists.txt": "tb_room(PUBLIC tb_top)\n",
              "top/top.h": "#pragma once\n"},
             "base/ (floor 1) includes top/, which stands on floor 3"),
            ("a header's room linked PRIVATE",
             {"middle/CMakeLists.txt": "tb_room(PRIVATE tb_base)\n"},
             "middle/middle.h includes base/, which middle/CMakeLists.txt does not link PUBLIC"),
            ("a link the room never includes",
             {"top/CMakeLists.txt": "tb_room(PRIVATE tb_middle tb_base)\n"
                                    "tb_program(tool SOURCES main.cpp LIBRARIES tb_top tb_base)\n"},
             "top/CMakeLists.txt links base/, which the room never includes"),
            ("a main's include its program does not name",
             {"top/main.cpp": '#include "base/base.h"\n#include "middle/middle.h"\n'},
             "top/main.cpp includes middle/, which tool's LIBRARIES do not name"),
            ("a room left off the list",
             {"CMakeLists.txt": "set(TB_ROOMS\n  base middle)\n"},
             "top/ holds code but is no room of TB_ROOMS"),
            ("a room on no floor",
             {"docs/architecture.md": PLAN.replace("| 3 | `top/` | above both |\n", "")},
             "top/ stands on no floor of docs/architecture.md"),
            ("tests of no room",
             {"tests/topp/top_test.cpp": "\n"},
             "tests/topp/ holds tests of no room"),
            ("a Linux header outside the platform",
             {"top/top.cpp": '#include "middle/middle.h"\n#include <sys/stat.h>\n'},
             "top/top.cpp includes <sys/stat.h>: only the platform's wings touch Linux"),
            ("the environment read below a main",
             {"middle/middle.h": '#include "base/base.h"\nconst char* t = std::getenv("TERM");\n'},
             "middle/middle.h reads the environment: only a main does, through the settings"),
        ]
        for what, files, fault in cases:
            with self.subTest(what):
                found = check_rooms.check(house(files))
                self.assertIn(fault, found)


if __name__ == "__main__":
    unittest.main()
