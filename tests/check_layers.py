#!/usr/bin/env python3
"""Checks every #include of qz's own sources against the layer table below.

    check_layers.py [--root DIR] [--qt-include DIR]
    check_layers.py --self-test [--qt-include DIR]

A folder may include its own headers and those of the folders its row names,
nothing else: dependencies point downwards. Each row also names the Qt modules
the folder may use (the engine, everything but app/, never includes a Qt
Widgets header). Project headers are written "folder/file.h" from the repo
root, or "file.h" for a header of the same folder.

--qt-include is Qt's include directory (the one holding QtCore/, QtWidgets/,
...); without it the Qt module column is not checked. Exits 1 and prints one
line per forbidden include: file:line: what is wrong.
"""

import argparse
import os
import re
import sys
import tempfile

ANY = "*"
ENGINE_QT = ("QtCore",)

# folder: (project folders it may include besides itself, Qt modules it may use)
LAYERS = {
    "settings":        ((), ENGINE_QT),
    "core":            (("settings",), ENGINE_QT),
    "compose":         (("core", "settings"), ENGINE_QT),
    "lyrics":          (("compose", "core", "settings"), ENGINE_QT),
    "keyboard":        (("compose", "core", "settings"), ENGINE_QT),
    "extras":          (("compose", "core", "settings"), ENGINE_QT),
    "shell":           (("compose", "core", "settings"), ENGINE_QT),
    "remote":          (("core", "settings"), ("QtCore", "QtNetwork")),
    "io":              (("core", "settings"), ENGINE_QT),
    "assembly":        (("shell", "io", "lyrics", "keyboard", "extras", "compose", "core",
                         "settings"), ENGINE_QT),
    # qz-cli measures text with the installed fonts (Qt GUI) and serves the remote.
    "cli":             (("assembly", "remote", "shell", "io", "lyrics", "keyboard", "extras",
                         "compose", "core", "settings"), ("QtCore", "QtGui", "QtNetwork")),
    "app/docview":     (("io", "core"), ("QtCore", "QtGui", "QtWidgets", "QtPrintSupport")),
    "app":             (ANY, ANY),
    "fuzz":            (("io", "core", "settings"), ENGINE_QT),
    "tests":           (ANY, ANY),
    "bench":           (ANY, ANY),
}

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def layer_of(folder):
    """The row a folder belongs to: the longest row name that is the folder or holds it."""
    best = None
    for name in LAYERS:
        if (folder == name or folder.startswith(name + "/")) and (best is None or len(name) > len(best)):
            best = name
    return best


def qt_modules(qt_include):
    """Header name -> the Qt modules that ship it, read from Qt's include directory."""
    modules = {}
    for module in sorted(os.listdir(qt_include)):
        path = os.path.join(qt_include, module)
        if module.startswith("Qt") and os.path.isdir(path):
            for header in os.listdir(path):
                modules.setdefault(header, set()).add(module)
    return modules


def source_files(root):
    """Every C++ source under root, skipping hidden folders and build trees."""
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = sorted(d for d in subfolders if not d.startswith(".")
                               and not os.path.exists(os.path.join(folder, d, "CMakeCache.txt")))
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")


def check_include(root, path, layer, kind, target, qt):
    """What is wrong with one include of path (in row layer), or None."""
    folder = os.path.dirname(path)
    allowed, allowed_qt = LAYERS[layer]
    if kind == "<":
        if "/" in target and os.path.isfile(os.path.join(root, target)) and layer_of(os.path.dirname(target)):
            return f'includes the project header <{target}>: write "{target}"'
        if qt is None or allowed_qt == ANY:
            return None
        module = target.split("/", 1)[0] if "/" in target else None
        modules = {module} if module in {m for ms in qt.values() for m in ms} else qt.get(target)
        if modules and not modules & set(allowed_qt):
            found = "/".join(sorted(modules))
            return (f"includes <{target}> of {found}; {layer}/ may use Qt {', '.join(allowed_qt)} only"
                    + (" (no engine file includes a Qt Widgets header)" if "QtWidgets" in modules else ""))
        return None
    if "/" not in target:
        if not os.path.isfile(os.path.join(root, folder, target)):
            return (f'includes "{target}", which is not in {folder or "the root"}/: write the header '
                    f'from the repo root, "folder/{target}"')
        return None
    if not os.path.isfile(os.path.join(root, target)):
        return f'includes "{target}", which is no file from the repo root'
    target_folder = os.path.dirname(target)
    if target_folder == folder:
        return f'includes "{target}" of its own folder: write "{os.path.basename(target)}"'
    target_layer = layer_of(target_folder)
    if target_layer is None:
        return f'includes "{target}" from {target_folder}/, which has no row in the layer table'
    if target_layer == layer or allowed == ANY or target_layer in allowed:
        return None
    may = ", ".join(f"{name}/" for name in allowed) if allowed else "no other folder"
    return f'includes "{target}" of {target_layer}/; {layer}/ may include {may} (dependencies point downwards)'


def check(root, qt):
    """Every problem of the tree at root, as file:line: text lines."""
    problems = []
    for path in source_files(root):
        layer = layer_of(os.path.dirname(path))
        if layer is None:
            problems.append(f"{path}: {os.path.dirname(path) or 'the root'}/ has no row in the layer table")
            continue
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
            for number, line in enumerate(source, 1):
                match = INCLUDE.match(line)
                if match:
                    problem = check_include(root, path, layer, match.group(1), match.group(2), qt)
                    if problem:
                        problems.append(f"{path}:{number}: {problem}")
    return problems


# Trees with one fault each (and good ones), to show the check finds each kind.
SELF_TEST = [
    # (files of the tree, the text a problem must hold, or None for a clean tree)
    ({"settings/a.h": "#include <QString>\n", "core/b.h": '#include "settings/a.h"\n#include "b2.h"\n',
      "core/b2.h": "", "app/w.cpp": '#include "core/b.h"\n#include <QWidget>\n'}, None),
    ({"core/b.h": "", "compose/c.h": "", "core/d.cpp": '#include "b.h"\n#include "compose/c.h"\n'},
     'core/d.cpp:2: includes "compose/c.h" of compose/; core/ may include settings/'),
    ({"lyrics/l.h": "", "keyboard/k.cpp": '#include "lyrics/l.h"\n'},
     'keyboard/k.cpp:1: includes "lyrics/l.h" of lyrics/'),
    ({"app/a.h": "", "cli/c.cpp": '#include "app/a.h"\n'}, 'cli/c.cpp:1: includes "app/a.h" of app/'),
    ({"app/docview/v.h": "", "cli/c.cpp": '#include "app/docview/v.h"\n'},
     'cli/c.cpp:1: includes "app/docview/v.h" of app/docview/'),
    ({"core/b.h": "", "core/d.cpp": '#include "core/b.h"\n'},
     'core/d.cpp:1: includes "core/b.h" of its own folder: write "b.h"'),
    ({"core/b.h": "", "compose/d.cpp": '#include "b.h"\n'},
     'compose/d.cpp:1: includes "b.h", which is not in compose/'),
    ({"core/d.cpp": '#include "core/missing.h"\n'}, "which is no file from the repo root"),
    ({"core/b.h": "", "compose/d.cpp": "#include <core/b.h>\n"},
     'compose/d.cpp:1: includes the project header <core/b.h>: write "core/b.h"'),
    ({"newlayer/x.cpp": ""}, "newlayer/x.cpp: newlayer/ has no row in the layer table"),
]
SELF_TEST_QT = [
    ({"extras/w.cpp": "#include <QWidget>\n"},
     "extras/w.cpp:1: includes <QWidget> of QtWidgets; extras/ may use Qt QtCore only (no engine file"),
    ({"core/w.cpp": "#include <QtWidgets/QLabel>\n"}, "core/w.cpp:1: includes <QtWidgets/QLabel> of QtWidgets"),
    ({"settings/g.cpp": "#include <QFont>\n"}, "settings/g.cpp:1: includes <QFont> of QtGui"),
    ({"remote/n.cpp": "#include <QTcpSocket>\n#include <QString>\n#include <vector>\n"}, None),
]


def self_test(qt):
    cases = SELF_TEST + (SELF_TEST_QT if qt is not None else [])
    failures = 0
    for files, expected in cases:
        with tempfile.TemporaryDirectory() as root:
            for path, text in files.items():
                os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
                with open(os.path.join(root, path), "w", encoding="utf-8") as out:
                    out.write(text)
            problems = check(root, qt)
        ok = (not problems) if expected is None else (len(problems) == 1 and expected in problems[0])
        if not ok:
            failures += 1
            print(f"self-test: files {sorted(files)}: expected {expected!r}, found {problems!r}")
    print(f"self-test: {len(cases) - failures} of {len(cases)} trees judged as expected")
    return 1 if failures else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser.add_argument("--qt-include", help="Qt's include directory (holding QtCore/, QtWidgets/, ...)")
    parser.add_argument("--self-test", action="store_true", help="run the check on trees with known faults")
    args = parser.parse_args()
    qt = qt_modules(args.qt_include) if args.qt_include else None
    if args.self_test:
        return self_test(qt)
    problems = check(args.root, qt)
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} include(s) break the layer table in tests/check_layers.py")
        return 1
    print("every #include follows the layer table" + ("" if qt else " (Qt modules not checked)"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
