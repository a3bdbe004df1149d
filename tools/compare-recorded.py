#!/usr/bin/env python3
# Usage: tools/compare-recorded.py OLD_DIR NEW_DIR NAME.out... (e.g. the corpus
# before and after a re-recording, with the names of the cases that changed).
"""Compares two recorded batch outputs (JSON then "exit N") key by key:
numbers may differ by less than 1e-12 relative, every other value and every
key must be equal. Prints one line per case and the largest relative difference."""
import json, sys, os

def load(path):
    text = open(path, encoding='utf-8').read()
    body, _, tail = text.rpartition('exit ')
    return (json.loads(body) if body.strip() else None), tail.strip()

def walk(a, b, key, out):
    if isinstance(a, dict) and isinstance(b, dict):
        if a.keys() != b.keys():
            out.append((key, 'keys differ', float('inf'))); return
        for k in a: walk(a[k], b[k], key + '.' + k, out)
    elif isinstance(a, list) and isinstance(b, list):
        if len(a) != len(b):
            out.append((key, 'lengths differ', float('inf'))); return
        for i, (x, y) in enumerate(zip(a, b)): walk(x, y, '%s[%d]' % (key, i), out)
    elif isinstance(a, (int, float)) and isinstance(b, (int, float)) and not isinstance(a, bool):
        if a != b:
            rel = abs(a - b) / max(abs(a), abs(b))
            out.append((key, '%r != %r' % (a, b), rel))
    elif a != b:
        out.append((key, '%r != %r' % (a, b), float('inf')))

old_dir, new_dir, names = sys.argv[1], sys.argv[2], sys.argv[3:]
worst, bad = 0.0, 0
for n in names:
    (ja, ea), (jb, eb) = load(os.path.join(old_dir, n)), load(os.path.join(new_dir, n))
    out = []
    if ea != eb: out.append(('exit', ea + ' != ' + eb, float('inf')))
    walk(ja, jb, '', out)
    m = max((r for _, _, r in out), default=0.0)
    worst = max(worst, m)
    ok = m < 1e-12
    bad += not ok
    print('%s %s: %d keys differ, largest relative %.3g%s' % ('ok ' if ok else 'BAD', n, len(out), m,
          '' if ok else ' ' + '; '.join('%s %s' % (k, d) for k, d, r in out if r >= 1e-12)))
print('cases %d, not within 1e-12: %d, largest relative difference %.3g' % (len(names), bad, worst))
sys.exit(1 if bad else 0)
