#!/usr/bin/env python3
"""Checks that the includes between the parts of Code/ run one way.

A unit is a top-level folder of Code/ (Code/Data, Code/Game, ...): the folders alone say the layers, and no
source but Main.cpp lies directly in Code/. The units' include graph has no cycle, except the card entity <-> renderer pair of the component design
(Game <-> Rendering). Engine/ includes nothing of Code/, and Code/ reaches SDL, SQLite and libcurl only
through Engine/.

Usage: tools/checks/include_layers.py [--layers] [ROOT]   (ROOT: the repository, by default the one holding
this file; --layers also prints the units bottom up, each with the units it includes)
Exit status 1, with one line per offending include, when a rule is broken.
"""
import os
import re
import sys

INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^">]+)[">]')
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".inl")
# Unit pairs that may include each other (the card entity holds its renderer, the renderer reads its card).
ALLOWED_PAIRS = {frozenset(("Game", "Rendering"))}
# The one source that lies directly in Code/: the program's entry.
LOOSE_SOURCES = ("Code/Main.cpp",)
PLATFORM_HEADERS = re.compile(r"(SDL2?/|SDL[_.]|sqlite3|curl/)")


def unit_of(path):
    """The unit of a repository-relative path under Code/ ('Code/Game/Card/CardEntity.h' -> 'Game')."""
    parts = path.split("/")
    if len(parts) == 2:
        return os.path.splitext(parts[1])[0]
    return parts[1]


def sources(root, folder):
    for directory, _, files in os.walk(os.path.join(root, folder)):
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.relpath(os.path.join(directory, name), root).replace(os.sep, "/")


def includes(root, path):
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as file:
        for number, line in enumerate(file, 1):
            match = INCLUDE.match(line)
            if match:
                yield number, match.group(1), match.group(2)


def strongly_connected(nodes, edges):
    """Tarjan's algorithm; returns the components of more than one node."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []
    counter = [0]

    def visit(node):
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        for target in sorted(edges.get(node, ())):
            if target not in index:
                visit(target)
                low[node] = min(low[node], low[target])
            elif target in on_stack:
                low[node] = min(low[node], index[target])
        if low[node] == index[node]:
            component = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                component.append(member)
                if member == node:
                    break
            if len(component) > 1:
                found.append(sorted(component))

    sys.setrecursionlimit(10000)
    for node in sorted(nodes):
        if node not in index:
            visit(node)
    return found


def main():
    arguments = [a for a in sys.argv[1:] if a != "--layers"]
    show_layers = len(arguments) != len(sys.argv) - 1
    root = arguments[0] if arguments else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    root = os.path.abspath(root)
    problems = []

    for path in sources(root, "Engine"):
        for number, quote, target in includes(root, path):
            if quote == '"' and target.startswith("Code/"):
                problems.append(f"{path}:{number}: includes \"{target}\": Engine/ never includes Code/")

    # unit -> unit -> [(file:line, target)]
    arrows = {}
    units = set()
    for path in sources(root, "Code"):
        source = unit_of(path)
        units.add(source)
        if path.count("/") == 1 and path not in LOOSE_SOURCES:
            problems.append(f"{path}: lies loose in Code/; a source belongs to the folder of its part")
        for number, quote, target in includes(root, path):
            if PLATFORM_HEADERS.match(target):
                problems.append(f"{path}:{number}: includes <{target}>: Code/ reaches the platform only through Engine/")
            if quote != '"' or not target.startswith("Code/"):
                continue
            destination = unit_of(target)
            if destination != source:
                arrows.setdefault(source, {}).setdefault(destination, []).append((f"{path}:{number}", target))

    graph = {}
    for source, targets in arrows.items():
        for destination in targets:
            if frozenset((source, destination)) in ALLOWED_PAIRS:
                continue
            graph.setdefault(source, set()).add(destination)
    for component in strongly_connected(units, graph):
        members = set(component)
        problems.append("include cycle between " + ", ".join(component) + "; the includes that close it:")
        # Every arrow inside the cycle, the thinnest first (the likelier mistake).
        inside = [(len(arrows[source][destination]), source, destination)
                  for source in component for destination in sorted(graph.get(source, ())) if destination in members]
        for count, source, destination in sorted(inside):
            problems.append(f"  {source} -> {destination} ({count} include{'s' if count > 1 else ''}):")
            for location, target in arrows[source][destination]:
                problems.append(f"    {location}: includes \"{target}\"")

    if problems:
        print("include layers: the includes between the parts of Code/ must run one way", file=sys.stderr)
        for problem in problems:
            print(problem, file=sys.stderr)
        return 1
    print(f"include layers: {len(units)} units of Code/, no cycle")
    if show_layers:
        height = {}

        def layer(unit):
            if unit not in height:
                height[unit] = 0
                height[unit] = 1 + max((layer(d) for d in graph.get(unit, ())), default=-1)
            return height[unit]

        for unit in sorted(units, key=lambda u: (layer(u), u)):
            print(f"  {layer(unit)} {unit}: {', '.join(sorted(arrows.get(unit, {}))) or '-'}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
