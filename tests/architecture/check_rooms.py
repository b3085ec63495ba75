#!/usr/bin/env python3
"""Holds the house to its plan: every room in the one list of rooms (TB_ROOMS in the top
CMakeLists.txt) and on a floor of docs/architecture.md's table, each room linking exactly the
rooms it includes (PUBLIC those its headers include, PRIVATE the rest; a program those its
main includes), and every include running to a room on a lower floor. Only the platform's
wings include Linux's own headers, and only a program's main and the settings read the
environment.

    check_rooms.py SOURCE_DIR        prints each fault, ends 1 when there is any
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
FLOOR_ROW = re.compile(r'^\|\s*(\d+)\s*\|([^|]*)\|')
ROOM_NAME = re.compile(r'`([a-z0-9_/]+)/`')
MAIN = re.compile(r'(^|_)main\.cpp$')
# Linux's own headers, for the platform's wings alone.
LINUX_HEADER = re.compile(
    r'^\s*#\s*include\s+<((sys|linux|asm|arpa|netinet)/[^>]+|unistd\.h|fcntl\.h|dirent\.h|'
    r'spawn\.h|termios\.h|poll\.h|signal\.h|pwd\.h|grp\.h|pty\.h|dlfcn\.h)>', re.M)
ENVIRONMENT = re.compile(r'\b((secure_)?getenv|setenv|unsetenv|putenv|clearenv)\s*\(|\benviron\b')
# The settings, read once by every main, and the start of a child, which passes the
# environment on unread.
READS_ENVIRONMENT = {"platform/core/settings.cpp", "platform/process/spawn_vectors.cpp"}
# Folders of the tree that hold code but are no rooms.
NOT_ROOMS = {"tests", "bench", "fuzz", "man", "docs", "scripts", "packaging", ".ci", ".git"}


def library(room):
    return "tb_" + room.replace("/", "_")


def listed_rooms(root):
    top = open(os.path.join(root, "CMakeLists.txt")).read()
    found = re.search(r"set\(TB_ROOMS\s(.*?)\)", top, re.S)
    if not found:
        raise SystemExit("CMakeLists.txt: no set(TB_ROOMS ...)")
    return re.sub(r"#[^\n]*", "", found.group(1)).split()


def floors(root):
    """Room -> floor, from the table's rows that start with a floor number."""
    result = {}
    with open(os.path.join(root, "docs", "architecture.md")) as doc:
        for line in doc:
            row = FLOOR_ROW.match(line)
            if row:
                for room in ROOM_NAME.findall(row.group(2)):
                    result[room] = int(row.group(1))
    return result


def room_of(path, rooms):
    best = None
    for room in rooms:
        if path.startswith(room + "/") and (best is None or len(room) > len(best)):
            best = room
    return best


def links(cmake_text):
    """The tb_room() call's PUBLIC and PRIVATE names, and each tb_program's LIBRARIES."""
    text = re.sub(r"#[^\n]*", "", cmake_text)
    public, private = set(), set()
    for call in re.findall(r"\btb_room\(([^)]*)\)", text):
        scope = None
        for word in call.split():
            if word in ("PUBLIC", "PRIVATE"):
                scope = word
            elif scope == "PUBLIC":
                public.add(word)
            elif scope == "PRIVATE":
                private.add(word)
    programs = {}
    for name, sources, libraries in re.findall(
            r"\btb_program\((\S+)\s+SOURCES\s+([^)]*?)\s+LIBRARIES\s+([^)]*)\)", text):
        programs[name] = (sources.split(), set(libraries.split()))
    return public, private, programs


def includes(paths, rooms):
    found = {}
    for path in paths:
        for name in INCLUDE.findall(open(path, errors="replace").read()):
            room = room_of(name, rooms)
            if room:
                found.setdefault(room, path)
    return found


def check(root):
    faults = []
    rooms = listed_rooms(root)
    floor = floors(root)
    by_library = {library(r): r for r in rooms}
    for room in rooms:
        if rooms.count(room) > 1:
            faults.append(f"TB_ROOMS names {room}/ twice")
        if room not in floor:
            faults.append(f"{room}/ stands on no floor of docs/architecture.md")
        if not os.path.isfile(os.path.join(root, room, "CMakeLists.txt")):
            faults.append(f"{room}/ has no CMakeLists.txt")
    for room in floor:
        if room not in rooms:
            faults.append(f"docs/architecture.md has {room}/, which TB_ROOMS does not list")

    # Code outside every listed room (a room left off the list, a typo) is a fault too.
    for folder, dirs, files in os.walk(root):
        relative = os.path.relpath(folder, root)
        if relative.split(os.sep)[0] in NOT_ROOMS or relative.startswith("build"):
            dirs[:] = []
            continue
        if any(f.endswith((".cpp", ".h")) for f in files) and relative not in rooms:
            faults.append(f"{relative}/ holds code but is no room of TB_ROOMS")

    for room in rooms:
        folder = os.path.join(root, room)
        if not os.path.isdir(folder):
            continue
        sources = sorted(f for f in os.listdir(folder) if f.endswith((".cpp", ".h")))
        headers = [os.path.join(folder, f) for f in sources if f.endswith(".h")]
        bodies = [os.path.join(folder, f) for f in sources
                  if f.endswith(".cpp") and not MAIN.search(f)]
        by_headers = includes(headers, rooms)
        by_bodies = includes(bodies, rooms)
        by_headers.pop(room, None)
        by_bodies.pop(room, None)
        public, private, programs = links(open(os.path.join(folder, "CMakeLists.txt")).read())
        public = {by_library[n] for n in public if n in by_library}
        private = {by_library[n] for n in private if n in by_library}

        for used, path in sorted(by_headers.items()):
            if used not in public:
                faults.append(f"{os.path.relpath(path, root)} includes {used}/, "
                              f"which {room}/CMakeLists.txt does not link PUBLIC")
        for used, path in sorted(by_bodies.items()):
            if used not in public and used not in private:
                faults.append(f"{os.path.relpath(path, root)} includes {used}/, "
                              f"which {room}/CMakeLists.txt does not link")
        for named in sorted(public - set(by_headers)):
            faults.append(f"{room}/CMakeLists.txt links {named}/ PUBLIC, "
                          "but no header of the room includes it")
        for named in sorted(private - set(by_bodies) - set(by_headers)):
            faults.append(f"{room}/CMakeLists.txt links {named}/, which the room never includes")

        for program, (mains, libraries) in sorted(programs.items()):
            named = {by_library[n] for n in libraries if n in by_library}
            used = includes([os.path.join(folder, m) for m in mains], rooms)
            used.pop(room, None)
            for other, path in sorted(used.items()):
                if other not in named:
                    faults.append(f"{os.path.relpath(path, root)} includes {other}/, "
                                  f"which {program}'s LIBRARIES do not name")
            for other in sorted(named - set(used) - {room}):
                faults.append(f"{program}'s LIBRARIES name {other}/, which its main never includes")
            by_bodies.update(used)

        for used in sorted(set(by_headers) | set(by_bodies)):
            if room in floor and used in floor and floor[used] >= floor[room]:
                faults.append(f"{room}/ (floor {floor[room]}) includes {used}/, "
                              f"which stands on floor {floor[used]}")

    faults += platform_faults(root, rooms)

    # One tests folder per room: a folder of test code is named for a room.
    tests = os.path.join(root, "tests")
    for folder, dirs, files in os.walk(tests):
        relative = os.path.relpath(folder, tests)
        if relative.split(os.sep)[0] in ("support", "faults"):
            continue
        if any(f.endswith(".cpp") for f in files) and relative not in rooms:
            faults.append(f"tests/{relative}/ holds tests of no room")
    return faults


def platform_faults(root, rooms):
    """Linux headers outside the platform's wings; the environment read below a main."""
    faults = []
    for room in rooms:
        folder = os.path.join(root, room)
        if not os.path.isdir(folder):
            continue
        for name in sorted(os.listdir(folder)):
            if not name.endswith((".cpp", ".h")):
                continue
            path = f"{room}/{name}"
            text = open(os.path.join(folder, name), errors="replace").read()
            if not room.startswith("platform/"):
                for header in LINUX_HEADER.findall(text):
                    faults.append(f"{path} includes <{header[0]}>: only the platform's wings "
                                  "touch Linux")
            if not MAIN.search(name) and path not in READS_ENVIRONMENT:
                code = re.sub(r"//[^\n]*", "", text)
                if ENVIRONMENT.search(code):
                    faults.append(f"{path} reads the environment: only a main does, "
                                  "through the settings")
    return faults


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    faults = check(sys.argv[1])
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
