#!/usr/bin/env python3
"""Fails when one statement of the sources makes two random draws that C++
leaves unordered: two draws in one call's arguments or in one operator's
operands. A draw is a call of the random source (below, belowLong, rb, rbl)
or of a function whose body makes one. A draw nested in another draw's
arguments is ordered (arguments first) and passes.

    check_draw_order.py SRC_DIR
    check_draw_order.py --self-test FIXTURE

Prints FILE:LINE: STATEMENT for each fault; exit status 1 when there are any.
The self-test checks that exactly the fixture's lines marked "unordered" are
reported.
"""

import re
import sys
from pathlib import Path

RAW_DRAWS = {"below", "belowLong", "rb", "rbl"}
KEYWORDS = {"if", "while", "for", "switch", "return", "sizeof", "catch", "decltype", "static_assert"}
CALL = re.compile(r"\b([A-Za-z_]\w*)\s*\(")


def strip(text):
    """Comments and literals blanked out, line breaks kept."""
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i)); i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j])); i = j
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(c + " " * (j - i - 1) + c); i = j + 1
        else:
            out.append(c); i += 1
    return "".join(out)


def close_of(text, open_at):
    depth = 0
    for j in range(open_at, len(text)):
        if text[j] in "([{":
            depth += 1
        elif text[j] in ")]}":
            depth -= 1
            if depth == 0:
                return j
    return len(text) - 1


def function_bodies(text):
    """(name, body) of each function defined in the text."""
    for m in re.finditer(r"\b([A-Za-z_]\w*)\s*\(", text):
        if m.group(1) in KEYWORDS:
            continue
        end = close_of(text, m.end() - 1)
        tail = re.match(r"\s*(const\s*)?(noexcept\s*)?(override\s*)?(->\s*[\w:<>&*\s]+)?\{", text[end + 1:])
        if tail:
            start = end + tail.end()
            yield m.group(1), text[start:close_of(text, start - 1)]


def drawing_names(texts):
    names = set(RAW_DRAWS)
    bodies = [b for t in texts for b in function_bodies(t)]
    grown = True
    while grown:
        grown = False
        for name, body in bodies:
            if name not in names and any(c.group(1) in names for c in CALL.finditer(body)):
                names.add(name)
                grown = True
    return names


def ancestors(statement, at):
    """Positions of the brackets open around `at`, outermost first."""
    stack = []
    for j in range(at):
        if statement[j] in "([":
            stack.append(j)
        elif statement[j] in ")]" and stack:
            stack.pop()
    return stack


def level_text(statement, start, end, depth_of_start):
    """The characters of statement[start:end] at the given bracket depth."""
    out, depth = [], depth_of_start
    for c in statement[start:end]:
        if c in "([":
            depth += 1
        elif c in ")]":
            depth -= 1
        elif depth == depth_of_start:
            out.append(c)
    return "".join(out)


def unordered(statement, a, b):
    """Whether C++ leaves draws a and b (disjoint spans, a first) unordered."""
    outer_a, outer_b = ancestors(statement, a[0]), ancestors(statement, b[0])
    common = 0
    while common < min(len(outer_a), len(outer_b)) and outer_a[common] == outer_b[common]:
        common += 1
    if len(outer_a) > common:
        # A control statement's condition is a full expression of its own.
        before = statement[:outer_a[common]].rstrip()
        if re.search(r"\b(if|while|for|switch)$", before):
            return False
    between = level_text(statement, a[1] + 1, b[0], 0)
    if re.search(r"&&|\|\||\?|(?<!:):(?!:)", between):
        return False
    if "," in between:
        # Arguments of a call are unordered; a comma operator or a list of declarators is not.
        opener = outer_a[common - 1] if common else None
        return opener is not None and statement[opener] == "(" and bool(
            re.search(r"[\w>]\s*$", statement[:opener])) and not re.search(
            r"\b(if|while|for|switch|return)\s*$", statement[:opener])
    return True


def faults(path, text, names):
    for m in re.finditer(r"[^;{}]+", text):
        statement = m.group(0)
        spans = [(c.start(), close_of(statement, c.end() - 1))
                 for c in CALL.finditer(statement) if c.group(1) in names]
        pairs = [(a, b) for i, a in enumerate(spans) for b in spans[i + 1:] if a[1] < b[0]]
        for a, b in pairs:
            if unordered(statement, a, b):
                line = text.count("\n", 0, m.start() + a[0]) + 1
                yield "%s:%d: %s" % (path, line, " ".join(statement.split()))
                break


def main():
    if len(sys.argv) not in (2, 3) or (len(sys.argv) == 3) != (sys.argv[1] == "--self-test"):
        sys.exit(__doc__)
    if sys.argv[1] == "--self-test":
        raw = Path(sys.argv[2]).read_text(encoding="utf-8")
        text = strip(raw)
        marked = {i + 1 for i, line in enumerate(raw.splitlines()) if line.endswith("// unordered")}
        found = {int(f.split(":")[1]) for f in faults(sys.argv[2], text, drawing_names([text]))}
        for line in sorted(marked ^ found):
            print("%s:%d: %s" % (sys.argv[2], line, "missed" if line in marked else "reported wrongly"))
        sys.exit(1 if marked != found or not marked else 0)
    sources = sorted(p for p in Path(sys.argv[1]).rglob("*") if p.suffix in (".cpp", ".h"))
    texts = {p: strip(p.read_text(encoding="utf-8", errors="replace")) for p in sources}
    names = drawing_names(texts.values())
    found = [f for p in sources for f in faults(p, texts[p], names)]
    for f in found:
        print(f)
    sys.exit(1 if found else 0)


if __name__ == "__main__":
    main()
