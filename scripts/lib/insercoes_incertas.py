#!/usr/bin/env python3
"""Saves that insert in a transaction a retry could store twice.

A transaction whose commit reply is lost leaves its outcome unknown, and the
user's natural answer is the same button again: a transaction that inserts
goes through InsercaoIncerta, which keeps the key of its first inserted row and
looks it up on the next save. This reads every tracked C++ source outside
tests/, bench/ and platform/db/ and names each Connection::runInTransaction
whose work inserts (an INSERT statement, a dataset append(), or a call to a
function of the tree that inserts so), unless the function holding it is only
ever called inside another transaction or an InsercaoIncerta::gravar, or the
comment lines right above the call or the function say why a retry cannot
store a twin: "Sem gêmeos: <why>" (the statement itself skips what is stored,
a unique key refuses it, an administrator's one-off, ...).
"""
import collections
import re
import subprocess
import sys

from escritas_soltas import closing, functions, lambdas, mask

INSERT_SQL = re.compile(r'\s*INSERT\b', re.I)
CALL = re.compile(r'\b([A-Za-z_]\w*)\s*\(')
SKIP = {'if', 'for', 'while', 'switch', 'return', 'sizeof', 'catch', 'QStringLiteral', 'runInTransaction',
        'gravar', 'exec', 'executar', 'execRaw', 'execOne', 'append', 'insert', 'value', 'arg', 'tr'}
APPEND = re.compile(r'(?:\.|->)\s*(append|insert)\s*\(\s*\)')
MARK = 'Sem gêmeos:'


def marked(src, pos):
    return any(MARK in line for line in src[:pos].split('\n')[-5:])


def main():
    files = [f for f in subprocess.check_output(['git', 'ls-files', '*.cpp'], text=True).split()
             if not re.match(r'(tests|bench|platform/db)/', f)]
    defs = []
    for f in files:
        src = open(f, encoding='utf-8', errors='replace').read()
        s, strings = mask(src)
        for name, a, b in functions(s):
            # spans where the work of a transaction runs: runInTransaction(...) and gravar(...)
            guarded, txs = [], []
            for m in re.finditer(r'\b(runInTransaction|gravar)\s*\(', s[a:b]):
                start = a + m.end() - 1
                end = closing(s, start, '(', ')')
                guarded.append((start, end))
                if m.group(1) == 'runInTransaction':
                    span = [(start, end)]
                    arg = re.match(r'\s*([A-Za-z_]\w*)\s*[,)]', s[start + 1:end])
                    if arg:  # a lambda kept in a variable
                        d = re.search(r'\b%s\s*=\s*\[' % re.escape(arg.group(1)), s[a:start])
                        if d:
                            for x, y, _ in lambdas(s, a + d.start(), b):
                                span.append((x, y))
                                break
                    txs.append((a + m.start(), span))
            direct = []  # (pos, what)
            for k, text in strings.items():
                if a <= k < b and INSERT_SQL.match(text):
                    direct.append((k, text[:50].strip()))
            for m in APPEND.finditer(s, a, b):
                direct.append((m.start(), 'a dataset ' + m.group(1) + '()'))
            calls = []
            for m in CALL.finditer(s, a, b):
                if m.group(1) not in SKIP:
                    calls.append((m.start(), m.group(1)))
            defs.append(dict(file=f, name=name, short=name.split('::')[-1], line=src.count('\n', 0, a) + 1,
                             a=a, src=src, guarded=guarded, txs=txs, direct=direct, calls=calls))

    byname = collections.defaultdict(list)
    for d in defs:
        byname[d['short']].append(d)
    memo = {}

    def callees(d, nm):
        # a function of the same file first: names repeat across the tree
        own = [c for c in byname.get(nm, []) if c['file'] == d['file'] and c is not d]
        return own or [c for c in byname.get(nm, []) if c is not d]

    def inserts(d, stack=()):
        key = (d['file'], d['line'])
        if key in memo:
            return memo[key]
        if key in stack:
            return None
        what = d['direct'][0][1] if d['direct'] else None
        if not what:
            for p, nm in d['calls']:
                if any(inserts(c, stack + (key,)) for c in callees(d, nm)):
                    what = nm + '()'
                    break
        memo[key] = what
        return what

    def span_inserts(d, spans):
        for p, what in d['direct']:
            if any(x < p < y for x, y in spans):
                return what
        for p, nm in d['calls']:
            if any(x < p < y for x, y in spans) and any(inserts(c) for c in callees(d, nm)):
                return nm + '()'
        return None

    inside, outside = collections.Counter(), collections.Counter()
    for d in defs:
        for p, nm in d['calls']:
            (inside if any(x < p < y for x, y in d['guarded']) else outside)[nm] += 1

    found = []
    for d in defs:
        if inside[d['short']] and not outside[d['short']]:
            continue  # part of a transaction its callers open
        if marked(d['src'], d['a']):
            continue
        for pos, spans in d['txs']:
            what = span_inserts(d, spans)
            if what and not marked(d['src'], pos):
                found.append('%s:%d: %s inserts in runInTransaction outside InsercaoIncerta: %s'
                             % (d['file'], d['src'].count('\n', 0, pos) + 1, d['name'], what))
    for line in sorted(found):
        print(line)
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main())
