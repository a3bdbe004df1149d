"""Reads a DXF file with ezdxf, a reader independent of the program, and
prints what the tests check, one item a line:
  VERSION <acad version>      ERRORS <audit errors>
  LAYER <name> <colour>
  CIRCLE <layer> <x> <y> <r>
  TEXT <layer> <height> <text>
  COUNT <type> <layer> <n>      (LINE and ARC entities per layer)
  BOX <layer> <xmin> <ymin> <xmax> <ymax>   (LINE end points per layer)
  TEXTBOX <layer> <xmin> <ymin> <xmax> <ymax>   (each TEXT, in the order of
      the TEXT lines: ezdxf's own text size, the descenders below the
      baseline, placed by the alignment and turned by the rotation)
"""
import logging
import math
import sys
from collections import Counter

import ezdxf
from ezdxf.tools import text_size

# Without the CAD font at hand the measure falls back on a stand-in font.
logging.getLogger("matplotlib.font_manager").setLevel(logging.ERROR)


def text_box(e):
    size = text_size.text_size(e)
    halign = e.dxf.get("halign", 0)
    p = e.dxf.align_point if halign and e.dxf.hasattr("align_point") else e.dxf.insert
    w = size.width
    u0 = {0: 0.0, 1: -w / 2, 2: -w}.get(halign, 0.0)
    v0, v1 = -(size.total_height - size.cap_height), size.cap_height
    a = math.radians(e.dxf.get("rotation", 0.0))
    c, s = math.cos(a), math.sin(a)
    xs, ys = [], []
    for u in (u0, u0 + w):
        for v in (v0, v1):
            xs.append(p.x + u * c - v * s)
            ys.append(p.y + u * s + v * c)
    return min(xs), min(ys), max(xs), max(ys)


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
        print("TEXTBOX", layer, *[repr(v) for v in text_box(e)], file=out)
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
