"""Reads a DXF file with ezdxf, a reader independent of the program, and
prints what the tests check, one item a line:
  VERSION <acad version>      ERRORS <audit errors>
  LAYER <name> <colour>
  CIRCLE <layer> <x> <y> <r>
  TEXT <layer> <height> <text>
  COUNT <type> <layer> <n>      (LINE and ARC entities per layer)
  BOX <layer> <xmin> <ymin> <xmax> <ymax>   (LINE end points per layer)
"""
import sys
from collections import Counter

import ezdxf

doc = ezdxf.readfile(sys.argv[1])
out = sys.stdout
print("VERSION", doc.dxfversion, file=out)
print("ERRORS", len(doc.audit().errors), file=out)
for layer in doc.layers:
    print("LAYER", layer.dxf.name, layer.dxf.color, file=out)
counts = Counter()
boxes = {}
for e in doc.modelspace():
    kind = e.dxftype()
    layer = e.dxf.layer
    if kind == "CIRCLE":
        c = e.dxf.center
        print("CIRCLE", layer, repr(c.x), repr(c.y), repr(e.dxf.radius), file=out)
    elif kind == "TEXT":
        print("TEXT", layer, repr(e.dxf.height), e.dxf.text, file=out)
    elif kind in ("LINE", "ARC"):
        counts[(kind, layer)] += 1
        if kind == "LINE":
            xs = [e.dxf.start.x, e.dxf.end.x]
            ys = [e.dxf.start.y, e.dxf.end.y]
            b = boxes.get(layer, [min(xs), min(ys), max(xs), max(ys)])
            boxes[layer] = [min(b[0], *xs), min(b[1], *ys), max(b[2], *xs), max(b[3], *ys)]
    else:
        counts[(kind, layer)] += 1
for (kind, layer), n in sorted(counts.items()):
    print("COUNT", kind, layer, n, file=out)
for layer, b in sorted(boxes.items()):
    print("BOX", layer, *[repr(v) for v in b], file=out)
