#!/usr/bin/env python3
# Generates assets/translation-column.svg: design picture 108 x 341, shown
# stretched to the 106 x 277 column, so shapes are drawn taller by 341/277
# to look right at the design size.
import math
import os

SX = 106 / 108
SY = 277 / 341
K = 1 / SY  # vertical pre-stretch

# name, left, top, width, height (column coords), flag or None
rows = [
    ("فارسی", 6, 26, 96, 26, None),
    ("عربی", 5, 55, 96, 26, None),
    ("فرانسوی", 2, 80, 96, 24, "fr"),
    ("انگلیسی", 2, 103, 96, 29, "gb"),
    ("اسپانیایی", 2, 135, 96, 29, "es"),
    ("ایتالیایی", 2, 166, 96, 26, "it"),
    ("آلمانی", 2, 192, 96, 25, "de"),
    ("ترکی", 2, 218, 96, 23, "tr"),
    ("روسی", 2, 245, 96, 26, "ru"),
]

def flag(code, x, y, w, h):
    """A simple flag filling (x, y, w, h) in svg units."""
    out = []
    def r(xx, yy, ww, hh, c):
        out.append(f'<rect x="{xx:.2f}" y="{yy:.2f}" width="{ww:.2f}" height="{hh:.2f}" fill="{c}"/>')
    if code in ("fr", "it"):
        cols = ["#0055A4", "#FFFFFF", "#EF4135"] if code == "fr" else ["#009246", "#FFFFFF", "#CE2B37"]
        for i, c in enumerate(cols):
            r(x + i * w / 3, y, w / 3 + 0.05, h, c)
    elif code in ("de", "ru"):
        cols = ["#000000", "#DD0000", "#FFCE00"] if code == "de" else ["#FFFFFF", "#0039A6", "#D52B1E"]
        for i, c in enumerate(cols):
            r(x, y + i * h / 3, w, h / 3 + 0.05, c)
    elif code == "es":
        r(x, y, w, h, "#C60B1E")
        r(x, y + h / 4, w, h / 2, "#FFC400")
    elif code == "tr":
        r(x, y, w, h, "#E30A17")
        cx, cy = x + w * 0.40, y + h / 2
        R = h * 0.25
        out.append(f'<ellipse cx="{cx:.2f}" cy="{cy:.2f}" rx="{R:.2f}" ry="{R*K:.2f}" fill="#FFFFFF"/>')
        out.append(f'<ellipse cx="{cx + R*0.25:.2f}" cy="{cy:.2f}" rx="{R*0.8:.2f}" ry="{R*0.8*K:.2f}" fill="#E30A17"/>')
        # five-pointed star
        sx0, sr = cx + R * 1.15, R * 0.45
        pts = []
        for i in range(10):
            a = math.pi + i * math.pi / 5  # one point towards the crescent
            rr = sr if i % 2 == 0 else sr * 0.4
            pts.append(f"{sx0 + rr*math.cos(a):.2f},{cy + rr*math.sin(a)*K:.2f}")
        out.append(f'<polygon points="{" ".join(pts)}" fill="#FFFFFF"/>')
    elif code == "gb":
        r(x, y, w, h, "#012169")
        # white then red diagonals, clipped to the flag by the outer clipPath
        out.append(f'<path d="M{x},{y} L{x+w},{y+h} M{x+w},{y} L{x},{y+h}" stroke="#FFFFFF" stroke-width="{h*0.2:.2f}"/>')
        out.append(f'<path d="M{x},{y} L{x+w},{y+h} M{x+w},{y} L{x},{y+h}" stroke="#C8102E" stroke-width="{h*0.07:.2f}"/>')
        r(x + w / 2 - w * 0.1, y, w * 0.2, h, "#FFFFFF")
        r(x, y + h / 2 - h * 0.17, w, h * 0.34, "#FFFFFF")
        r(x + w / 2 - w * 0.06, y, w * 0.12, h, "#C8102E")
        r(x, y + h / 2 - h * 0.1, w, h * 0.2, "#C8102E")
    return out

svg = ['<svg xmlns="http://www.w3.org/2000/svg" width="108" height="341" viewBox="0 0 108 341">',
       '<rect width="108" height="341" fill="#000000"/>']
defs = ['<defs>']
body = []
FONT = 'font-family="Noto Naskh Arabic" font-weight="bold"'
# heading
body.append(f'<text transform="translate(54 {19.5*K:.2f}) scale(1 {K:.4f})" {FONT} font-size="17" '
            f'text-anchor="middle" fill="#F5C542">ترجمه</text>')
body.append(f'<rect x="14" y="{24*K:.2f}" width="80" height="1" fill="#F5C542"/>')
for i, (name, l, t, w, h, fc) in enumerate(rows):
    # field inside the button's rectangle, in svg units
    X = l / SX + 1
    W = w / SX - 2
    Y = (t + 1.5) / SY
    H = (h - 3) / SY
    if fc is None:
        body.append(f'<rect x="{X:.2f}" y="{Y:.2f}" width="{W:.2f}" height="{H:.2f}" rx="4" ry="{4*K:.2f}" fill="#1E8E3E"/>')
        body.append(f'<rect x="{X+1.5:.2f}" y="{Y+1.5*K:.2f}" width="{W-3:.2f}" height="{H-3*K:.2f}" rx="3" ry="{3*K:.2f}" fill="none" stroke="#7DDC8F" stroke-width="0.8"/>')
        cy = t + h / 2
        body.append(f'<text transform="translate({X+W/2:.2f} {(cy+5)/SY:.2f}) scale(1 {K:.4f})" {FONT} font-size="14" '
                    f'text-anchor="middle" fill="#FFFFFF">{name}</text>')
    else:
        body.append(f'<rect x="{X:.2f}" y="{Y:.2f}" width="{W:.2f}" height="{H:.2f}" rx="3" ry="{3*K:.2f}" fill="#FFFFFF"/>')
        fh = min(h - 7, 15)
        fw = 22
        fx = X + 3
        fy = (t + h / 2 - fh / 2) / SY
        FH = fh / SY
        defs.append(f'<clipPath id="f{fc}"><rect x="{fx:.2f}" y="{fy:.2f}" width="{fw}" height="{FH:.2f}"/></clipPath>')
        body.append(f'<g clip-path="url(#f{fc})">' + "".join(flag(fc, fx, fy, fw, FH)) + '</g>')
        body.append(f'<rect x="{fx:.2f}" y="{fy:.2f}" width="{fw}" height="{FH:.2f}" fill="none" stroke="#9A9A9A" stroke-width="0.6"/>')
        cx = (fx + fw + X + W) / 2
        cy = t + h / 2
        body.append(f'<text transform="translate({cx:.2f} {(cy+4.5)/SY:.2f}) scale(1 {K:.4f})" {FONT} font-size="12.5" '
                    f'text-anchor="middle" fill="#111111">{name}</text>')
defs.append('</defs>')
svg += defs + body + ['</svg>']
open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "translation-column.svg"), "w").write("\n".join(svg) + "\n")
