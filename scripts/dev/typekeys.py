#!/usr/bin/env python3
"""Rewrites control-name string literals into typed keys. Usage: typekeys.py FILE..."""
import re, sys
keys = set(open('scripts/dev/keys.txt').read().split())
arrays = set(open('scripts/dev/arrays.txt').read().split())
windows = set(open('scripts/dev/windows.txt').read().split())
lit = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
concat = re.compile(r'"(\w+)\(" \+ std::to_string\(([^()]*(?:\([^()]*\))?[^()]*)\) \+ "\)"')
EXCL = ('setObjectName(', '>(', 'QString(', 'QStringLiteral(', 'QLatin1String(', 'tr(', 'objectName() ==', 'include ')

def typed(s):
    def one(n):
        m = re.fullmatch(r'(\w+)\((\d+)\)', n)
        if m and m.group(1) in arrays:
            return f'key::{m.group(1)}({m.group(2)})'
        if n in keys:
            return f'key::{n}'
        return None
    if '.' in s:
        w, mem = s.split('.', 1)
        if w in windows and one(mem):
            return f'ControlName::member(key::{w}, {one(mem)})'
        return None
    return one(s)

def convert_line(line):
    code, sep, comment = line, '', ''
    # leave comments alone
    idx = None
    inq = False
    i = 0
    while i < len(line):
        c = line[i]
        if c == '\\' and inq:
            i += 2; continue
        if c == '"':
            inq = not inq
        elif not inq and line.startswith('//', i):
            idx = i; break
        i += 1
    if idx is not None:
        code, comment = line[:idx], line[idx:]
    code = concat.sub(lambda m: f'key::{m.group(1)}({m.group(2)})' if m.group(1) in arrays else m.group(0), code)
    out = []
    pos = 0
    for m in lit.finditer(code):
        out.append(code[pos:m.start()])
        before = code[:m.start()].rstrip()
        t = typed(m.group(1))
        if t and not before.endswith(EXCL) and not before.endswith('#include'):
            out.append(t)
        else:
            out.append(m.group(0))
        pos = m.end()
    out.append(code[pos:])
    return ''.join(out) + comment

for p in [a for a in sys.argv[1:] if not a.endswith('control_keys.h')]:
    src = open(p, encoding='utf-8').read().split('\n')
    new = [convert_line(l) for l in src]
    if new != src:
        open(p, 'w', encoding='utf-8').write('\n'.join(new))
        print('converted', p)
