#!/usr/bin/env python3
"""Saves that write more than once outside a transaction.

Reads every tracked C++ source outside tests/, bench/ and platform/db/ and,
function by function, counts the writes that run outside a transaction: a
statement that writes (INSERT, UPDATE, DELETE, REPLACE through executar, exec,
execRaw or execOne), a dataset stored (post or applyUpdates of one dataset,
GravarDataset, ExcluirRegistro), and a call to a function of the same file that
writes so. What runs inside runInTransaction counts once (a function called in
the work of InsercaoIncerta::gravar runs inside one too); the body of any other
lambda is a step of its own and is counted by itself. A branch that ends the
function (an if whose block ends in return) is a path of its own. A function
reaching two writes on one path is named, unless every call to it runs inside
a transaction. What follows a transaction opened by hand (beginTransaction, a
Transaction made) is inside it. A function whose writes are steps meant to be
taken one by one, each found done on a second run, or a record kept apart
from the action's data, holds an EscritasPorEtapas scope (the run-time rule's
declaration, which the tests' walks through the windows enforce) with its
reason beside it; a save that writes one step to each database declares them
with a DuasBases, which the run-time rule holds to one step on each.
"""
import collections
import re
import subprocess
import sys

WRITE_SQL = re.compile(r'\s*(INSERT|UPDATE|DELETE|REPLACE)\b', re.I)
CALL = re.compile(r'\b([A-Za-z_]\w*)\s*\(')
SKIP = {'if', 'for', 'while', 'switch', 'return', 'sizeof', 'catch', 'QStringLiteral'}
DATASET = re.compile(r'([\w\]\[]+(?:(?:\.|->)[\w\]\[]+)*)\s*(?:\.|->)\s*(post|applyUpdates)\s*\(\s*\)')


def mask(src):
    """Comments blanked, string and character contents masked (kept aside by position)."""
    out, strings, i, n = [], {}, 0, len(src)
    while i < n:
        if src.startswith('//', i):
            j = src.find('\n', i)
            j = n if j < 0 else j
            out.append(' ' * (j - i))
            i = j
        elif src.startswith('/*', i):
            j = src.find('*/', i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r'[^\n]', ' ', src[i:j]))
            i = j
        elif src[i] in '"\'':
            q, j = src[i], i + 1
            while j < n and src[j] != q:
                j += 2 if src[j] == '\\' else 1
            if q == '"':
                strings[i] = src[i + 1:j]
            out.append(q + '_' * (j - i - 1) + q)
            i = j + 1
        else:
            out.append(src[i])
            i += 1
    return ''.join(out), strings


def closing(s, i, o, c):
    d = 0
    for j in range(i, len(s)):
        if s[j] == o:
            d += 1
        elif s[j] == c:
            d -= 1
            if d == 0:
                return j
    return len(s)


def functions(s):
    """(name, body start, body end) of each function defined in a masked file."""
    pos = 0
    while True:
        m = re.compile(r'\{').search(s, pos)
        if not m:
            return
        j = m.start()
        k = max(s.rfind(';', 0, j), s.rfind('}', 0, j), s.rfind('{', 0, j))
        head = s[k + 1:j]
        if re.search(r'\b(namespace|class|struct|union|enum)\b[^()]*$', head) or re.search(r'extern\s*"_*"\s*$', head):
            pos = j + 1
            continue
        end = closing(s, j, '{', '}')
        name = re.search(r'([A-Za-z_~][\w:~]*)\s*\(', head)
        if name and not head.strip().endswith('='):
            yield name.group(1), j, end
        pos = end + 1


def lambdas(s, a, b):
    """Spans of the lambda bodies in s[a:b]: (start, end, inside runInTransaction)."""
    spans = []
    for m in re.finditer(r'\[[^\[\]]*\]\s*(\([^()]*(?:\([^()]*\)[^()]*)*\))?\s*(mutable\s*)?(->\s*[\w:<>]+\s*)?\{', s[a:b]):
        start = a + m.end() - 1
        end = closing(s, start, '{', '}')
        before = s[max(0, a + m.start() - 200):a + m.start()]
        spans.append((start, end, re.search(r'runInTransaction\s*\(\s*$', before) is not None))
    return spans


def exits(s, a, b):
    """Spans of the branches in s[a:b] that end the function: if (...) return ...; or
    if (...) { ... return ...; }."""
    spans = []
    for m in re.finditer(r'\bif\s*\(', s[a:b]):
        close = closing(s, a + m.end() - 1, '(', ')')
        rest = s[close + 1:b]
        body = re.match(r'\s*', rest)
        start = close + 1 + body.end()
        if s.startswith('return', start):
            spans.append((start, s.find(';', start)))
        elif s.startswith('{', start):
            end = closing(s, start, '{', '}')
            last = s[start + 1:end].rstrip().rstrip(';')
            k = max(last.rfind(';'), last.rfind('{'), last.rfind('}'))
            if last[k + 1:].strip().startswith('return'):
                spans.append((start, end))
    return spans


def main():
    files = [f for f in subprocess.check_output(['git', 'ls-files', '*.cpp'], text=True).split()
             if not re.match(r'(tests|bench|platform/db)/', f)]
    defs = []  # (file, name, line, units, calls) ; units/calls: (pos, text, in transaction)
    gravados = collections.Counter()  # (file, function) called in the work of InsercaoIncerta::gravar
    for f in files:
        src = open(f, encoding='utf-8', errors='replace').read()
        s, strings = mask(src)
        for name, a, b in functions(s):
            if re.search(r'\b(EscritasPorEtapas|DuasBases)\s+\w+\s*[({]', s[a:b]):
                continue
            spans = lambdas(s, a, b)
            outer = [(x, y) for x, y, tx in spans if not tx]
            inner = [(x, y) for x, y, tx in spans if tx]

            opened = re.search(r'beginTransaction\s*\(|Transaction\s*>\s*\(', s[a:b])
            opened = a + opened.start() if opened else b

            def where(p):
                if any(x < p < y for x, y in outer):
                    return None  # a step of its own
                return p > opened or any(x < p < y for x, y in inner)

            for x, y in outer:
                if re.search(r'\bgravar\s*\(\s*[\w*.\->]+\s*,\s*\[[^\[\]]*\][^{]*$', s[max(0, x - 200):x]):
                    for m in CALL.finditer(s, x, y):
                        gravados[(f, m.group(1))] += 1
            branches = exits(s, a, b)

            def path(p):
                inside = [x for x, y in branches if x < p < y]
                return max(inside) if inside else 0

            units, calls, seen = [], [], set()
            for m in CALL.finditer(s, a, b):
                nm, p = m.group(1), m.start()
                w = where(p)
                if w is None or nm in SKIP:
                    continue
                if nm in ('executar', 'exec', 'execRaw', 'execOne'):
                    end = closing(s, m.end() - 1, '(', ')')
                    lit = [strings[k] for k in sorted(strings) if m.end() <= k < end][:1]
                    if nm == 'execOne' or (lit and WRITE_SQL.match(lit[0])):
                        units.append((p, (lit[0] if lit else nm)[:60].strip(), w))
                elif nm in ('GravarDataset', 'ExcluirRegistro'):
                    end = closing(s, m.end() - 1, '(', ')')
                    ds = s[m.end():end].split(',')[0].strip().lstrip('&*')
                    if ds not in seen:
                        seen.add(ds)
                        units.append((p, ds + ' stored', w))
                else:
                    calls.append((p, nm, w))
            for m in DATASET.finditer(s, a, b):
                w = where(m.start())
                if w is None or m.group(1) in seen:
                    continue
                seen.add(m.group(1))
                units.append((m.start(), m.group(1) + ' stored', w))
            units = [(p, t, w, path(p)) for p, t, w in units]
            calls = [(p, t, w, path(p)) for p, t, w in calls]
            defs.append((f, name.split('::')[-1], name, src.count('\n', 0, a) + 1, units, calls))

    local = collections.defaultdict(list)
    for d in defs:
        local[(d[0], d[1])].append(d)
    writes = {}

    def count(d, stack=()):
        """Writes outside a transaction, a transaction counting as one, and what they are."""
        key = (d[0], d[2], d[3])
        if key in writes:
            return writes[key]
        if key in stack:
            return 0, []
        n = collections.Counter()
        what = collections.defaultdict(list)
        tx = set()
        for p, text, w, path in d[4]:
            if w:
                tx.add(path)
            else:
                n[path] += 1
                what[path].append(text)
        for p, nm, w, path in d[5]:
            for callee in local.get((d[0], nm), []):
                if callee is d:
                    continue
                k, _ = count(callee, stack + (key,))
                if k and w:
                    tx.add(path)
                elif k:
                    n[path] += k
                    what[path].append(nm + '()')
                    break
        for path in tx:
            n[path] += 1
            what[path].append('a transaction')
        # a path that ends the function goes alone; the rest runs whole
        best = max(n, key=lambda path: n[path], default=0)
        writes[key] = (n[best], what[best])
        return writes[key]

    calledOutside = collections.Counter()
    calledInside = collections.Counter()
    for d in defs:
        for p, nm, w, path in d[5]:
            (calledInside if w else calledOutside)[(d[0], nm)] += 1
    calledInside.update(gravados)
    found = []
    for d in defs:
        n, what = count(d)
        inner_only = calledInside[(d[0], d[1])] and not calledOutside[(d[0], d[1])]
        if n >= 2 and not inner_only:
            found.append('%s:%d: %s writes %d times outside a transaction: %s' % (d[0], d[3], d[2], n, '; '.join(what)))
    for line in sorted(found):
        print(line)
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main())
