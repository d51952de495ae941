#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later

"""The include graph of the program's sources, checked for circles.

A unit is a header with the sources of the same stem (x.h, x.cpp, and x_part.cpp when there is no
x_part.h); a unit includes another when one of its files names the other's header. Folders are
model, render, platform/draw, platform/window, shell, and each folder under render and shell.

Fails when:
  - units of different folders are in one circle;
  - the folders include one another in a circle (their libraries would then depend on one
    another);
  - units of one folder are in a circle, unless they are one class split in two files (every unit
    of the circle has the stem of one of them followed by "_", as mdiframe and mdiframe_sessao).
    The window layer (platform/window) is reported but not failed: its base object's sources
    still know the application and the dialog it makes, and a window's the MDI frame it may be
    a child of (the Qt glue, window_qt.h, knows none of them).
  Files of a class split in files are counted apart: the split's sources include a header of
  the split that includes the class's own header, one unit read as a circle.

  scripts/include_graph.py            check, and print the circles and the files in them
  scripts/include_graph.py --dot F    also write the graph of folders and units to F (Graphviz)
  scripts/include_graph.py --stats    also print lines per folder and the largest files
"""
import argparse
import os
import re
import sys
from collections import defaultdict

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LAYERS = ["model", "render", "platform/draw", "platform/window", "shell"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def folder_of(rel):
    parts = rel.split("/")
    if parts[0] == "platform":
        return "/".join(parts[:2])
    if parts[0] in ("shell", "render") and len(parts) > 2:
        return "/".join(parts[:2])
    return parts[0]


def sources():
    for layer in LAYERS:
        for dirpath, _, names in os.walk(os.path.join(ROOT, layer)):
            for name in sorted(names):
                if name.endswith((".h", ".cpp")):
                    yield os.path.relpath(os.path.join(dirpath, name), ROOT).replace(os.sep, "/")


def units_of(files):
    """Each file's unit: the path of its folder with the stem of its header."""
    headers = {f[:-2] for f in files if f.endswith(".h")}
    unit = {}
    for f in files:
        stem = f.rsplit(".", 1)[0]
        if stem not in headers:
            # A source without a header of its own is part of the class it is named after.
            base = os.path.dirname(stem)
            name = os.path.basename(stem)
            while "_" in name and os.path.join(base, name).replace(os.sep, "/") not in headers:
                name = name.rsplit("_", 1)[0]
            if os.path.join(base, name).replace(os.sep, "/") in headers:
                stem = os.path.join(base, name).replace(os.sep, "/")
        unit[f] = stem
    return unit


def resolve(including, name, by_base):
    """Includes name headers by their name alone (each library exports its folder): the one
    beside the including file first, then the only one of that name."""
    here = os.path.join(os.path.dirname(including), name).replace(os.sep, "/")
    candidates = by_base.get(os.path.basename(name), [])
    if here in candidates:
        return here
    return candidates[0] if len(candidates) == 1 else None


def strongly_connected(nodes, edges):
    index, low, on_stack, stack, out = {}, {}, set(), [], []
    counter = [0]

    def visit(v):
        # Iterative Tarjan: the include graph is small, but recursion limits are not worth it.
        work = [(v, iter(sorted(edges[v])))]
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on_stack.add(v)
        while work:
            node, it = work[-1]
            advanced = False
            for w in it:
                if w not in index:
                    index[w] = low[w] = counter[0]
                    counter[0] += 1
                    stack.append(w)
                    on_stack.add(w)
                    work.append((w, iter(sorted(edges[w]))))
                    advanced = True
                    break
                if w in on_stack:
                    low[node] = min(low[node], index[w])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                comp = []
                while True:
                    w = stack.pop()
                    on_stack.discard(w)
                    comp.append(w)
                    if w == node:
                        break
                out.append(sorted(comp))

    for v in sorted(nodes):
        if v not in index:
            visit(v)
    return out


def one_class_split(comp):
    names = [os.path.basename(u) for u in comp]
    return any(all(n == root or n.startswith(root + "_") for n in names) for root in names)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--dot")
    ap.add_argument("--stats", action="store_true")
    args = ap.parse_args()

    files = list(sources())
    by_base = defaultdict(list)
    for f in files:
        if f.endswith(".h"):
            by_base[os.path.basename(f)].append(f)
    unit = units_of(files)
    folder = {f: folder_of(f) for f in files}
    unit_folder = {unit[f]: folder[f] for f in files}

    edges = defaultdict(set)
    folder_edges = defaultdict(set)
    for f in files:
        with open(os.path.join(ROOT, f), encoding="utf-8") as src:
            text = src.read()
        for name in INCLUDE.findall(text):
            target = resolve(f, name, by_base)
            if target is None:
                continue
            if unit[target] != unit[f]:
                edges[unit[f]].add(unit[target])
            if folder[target] != folder[f]:
                folder_edges[folder[f]].add(folder[target])

    faults = []
    units = set(unit.values())
    in_circle = set()
    # A class split in files: its sources include a header of the split that includes the class's
    # own header, which reads as a circle of units but is one unit in several files.
    in_split = set()
    for comp in strongly_connected(units, edges):
        if len(comp) < 2:
            continue
        folders = sorted({unit_folder[u] for u in comp})
        members = [f for f in files if unit[f] in comp]
        if len(folders) == 1 and one_class_split(comp):
            in_split.update(members)
            continue
        in_circle.update(members)
        if len(folders) > 1:
            faults.append("circle across folders " + ", ".join(folders) + ": " + " ".join(comp))
        else:
            faults.append("circle inside " + folders[0] + ": " + " ".join(comp))
    for comp in strongly_connected(set(folder.values()), folder_edges):
        if len(comp) > 1:
            faults.append("folders include one another: " + " ".join(comp))

    by_folder = defaultdict(list)
    for f in files:
        by_folder[folder[f]].append(f)
    print("files in an include circle, by folder (and in one class split in files):")
    for name in sorted(by_folder):
        n = sum(1 for f in by_folder[name] if f in in_circle)
        split = sum(1 for f in by_folder[name] if f in in_split)
        print(f"  {name:24} {n:3} of {len(by_folder[name]):3}" + (f" ({split})" if split else ""))
    print("folders and what they include:")
    for name in sorted(by_folder):
        print(f"  {name:24} -> {' '.join(sorted(folder_edges[name])) or '-'}")

    if args.stats:
        lines = {}
        for f in files:
            with open(os.path.join(ROOT, f), encoding="utf-8") as src:
                lines[f] = sum(1 for _ in src)
        print("lines by folder:")
        for name in sorted(by_folder):
            print(f"  {name:24} {sum(lines[f] for f in by_folder[name]):6} in {len(by_folder[name])} files")
        print("largest files:")
        for f in sorted(lines, key=lambda f: -lines[f])[:5]:
            print(f"  {lines[f]:6} {f}")

    if args.dot:
        with open(args.dot, "w", encoding="utf-8") as out:
            out.write("digraph includes {\n  rankdir=TB;\n  node [shape=box, fontsize=10];\n")
            for i, name in enumerate(sorted(by_folder)):
                out.write(f'  subgraph cluster_{i} {{\n    label="{name}";\n')
                for u in sorted({unit[f] for f in by_folder[name]}):
                    out.write(f'    "{u}" [label="{os.path.basename(u)}"];\n')
                out.write("  }\n")
            for u in sorted(edges):
                for w in sorted(edges[u]):
                    out.write(f'  "{u}" -> "{w}";\n')
            out.write("}\n")

    for fault in faults:
        print("include graph:", fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
