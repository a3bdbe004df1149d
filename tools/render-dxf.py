"""Renders a DXF file to PNG with ezdxf's drawing add-on and matplotlib
(Debian: python3-ezdxf, python3-matplotlib), on a white background, for
looking at the drawing without a CAD program.
Usage: /usr/bin/python3 tools/render-dxf.py FILE.dxf FILE.png [dpi]
"""
import sys

import ezdxf
import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt
from ezdxf.addons.drawing import Frontend, RenderContext
from ezdxf.addons.drawing.matplotlib import MatplotlibBackend
from ezdxf.addons.drawing.properties import LayoutProperties

doc = ezdxf.readfile(sys.argv[1])
msp = doc.modelspace()
fig = plt.figure(figsize=(12, 9))
ax = fig.add_axes([0, 0, 1, 1])
ctx = RenderContext(doc)
props = LayoutProperties.from_layout(msp)
props.set_colors("#ffffff")
Frontend(ctx, MatplotlibBackend(ax)).draw_layout(msp, finalize=True, layout_properties=props)
fig.savefig(sys.argv[2], dpi=int(sys.argv[3]) if len(sys.argv) > 3 else 150)
