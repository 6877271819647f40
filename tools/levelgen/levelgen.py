#!/usr/bin/env python3
"""Deterministic generator of the packaged level databases.

Writes Assets/LevelDatabases/MainLevelDatabase.json, BonusLevelDatabase.json and the treasure-hunt databases
in TreasureHunt/.
Standard library only; the same run always writes the same bytes (own random generator, no clock).

Each level is laid out from a hand-style shape (pyramid, peaks, arch, fan, cascade, diamond, ring,
bridge) at the genre's spacing (the cards of a row nearly touching, each row half a card over the one
behind it), the larger boards as wide as the board area the table camera frames, and given faces by playing it through once in a
random uncovering order: each cleared card is made to fit the pile's top card, with deliberate breaks
where a rack card is drawn. The rack holds the start card, one card per break and some spare cards,
so every level can be cleared; star thresholds follow the scores the game's own winning plays reach
(tools/levelgen/star_thresholds.json, written by build/levelthresholds), else the score of that play.

Drawing the rack's last card opens the out-of-cards offer at once, so that card is no play: every
rack holds at least MIN_SPARE cards the planned play does not draw, and at least MIN_RACK cards in
all, spare cards making up what the play's draws leave short. Past that floor the spare cards fall
along the campaign (and on its hard levels), so its difficulty still rises; the boards are dealt
from the same draws of the generator whatever the rack's length.

Usage: python3 tools/levelgen/levelgen.py [--out DIR] [--check]
"""

import argparse
import json
import math
import os
import sys

# ---------------------------------------------------------------------------------------------------
# Saved values (must match the game's enumerations and record classes)

CLUBS, DIAMONDS, HEARTS, SPADES = 1, 2, 3, 4
RED, BLACK = 1, 2
B_RANDOM, B_FACEUP, B_TWOHIT = 0, 1, 2
CLEAR_FACE_UPS, WINDMILL, THREE_WILDCARDS = 1, 2, 4

CARD_W, CARD_H = 1.0, 1.55

MIN_RACK = 5   # rack cards of every level, the start card included
MIN_SPARE = 2  # rack cards that the planned play leaves in the rack
BOX = (-4.65, 4.65, -1.8, 2.8)  # x min, x max, y min, y max of the board area the table camera frames

RANK, SHIFT, MEGA, SUIT, COLOR, WILD, EXTRA, KEY, LOCK, TORNADO = (
    "RankCardModel", "RankShiftRankCardModel", "MegaCardModel", "SuitCardModel", "ColorCardModel",
    "WildCardModel", "ExtraCardModel", "KeyCardModel", "LockCardModel", "TornadoCardCardModel")


def colour_of(suit):
    return RED if suit in (DIAMONDS, HEARTS) else BLACK


def rank_diff(a, b):
    if {a, b} == {1, 13}:
        return 1
    return abs(a - b)


def next_rank(r):
    return 1 if r + 1 > 13 else r + 1


def prev_rank(r):
    return 13 if r - 1 < 1 else r - 1


class Rng:
    """xorshift64*: the same numbers on every machine and Python version."""

    def __init__(self, seed):
        self.s = (seed * 0x9E3779B97F4A7C15 + 0x632BE59BD9B4E019) & 0xFFFFFFFFFFFFFFFF or 1

    def next(self):
        x = self.s
        x ^= (x >> 12)
        x ^= (x << 25) & 0xFFFFFFFFFFFFFFFF
        x ^= (x >> 27)
        self.s = x
        return ((x * 0x2545F4914F6CDD1D) & 0xFFFFFFFFFFFFFFFF) >> 11

    def random(self):
        return self.next() / float(1 << 53)

    def range(self, a, b):  # [a, b)
        return a + self.next() % (b - a)

    def uniform(self, a, b):
        return a + (b - a) * self.random()

    def choice(self, seq):
        return seq[self.range(0, len(seq))]

    def chance(self, p):
        return self.random() < p

    def shuffle(self, seq):
        for i in range(len(seq) - 1, 0, -1):
            j = self.range(0, i + 1)
            seq[i], seq[j] = seq[j], seq[i]


# ---------------------------------------------------------------------------------------------------
# Shapes: lists of (x, y, angle) in stacking order, back first. Lower rows lie in front.
#
# Spacing of the genre: the cards of a row nearly touch (DX), and each row lies half a card lower
# than the one behind it (DY), so a front card hides the lower half of the one or two cards above it.
# Wide shapes span the whole board area; the table camera frames that area whatever the layout, so a
# board that leaves it empty only makes its cards smaller on screen than they need to be.

DX = 1.03
DY = 0.78
BOX_W = BOX[1] - BOX[0]
BOX_H = BOX[3] - BOX[2]
MAX_ROW = int((BOX_W - CARD_W) / DX) + 1  # cards that fit side by side in one row


def row(count, y, step=DX, centre=0.0, tilt=0.0):
    return [(centre + (i - (count - 1) / 2) * step, y, tilt * (i - (count - 1) / 2)) for i in range(count)]


def rows_of(widths, dy=DY, top=None, step=DX):
    """Centred rows, back (top) row first; widths that differ by one interleave half a card apart."""
    top = BOX[3] - CARD_H / 2 if top is None else top
    cards = []
    for r, w in enumerate(widths):
        cards += row(w, top - r * dy, step)
    return cards


def trim(cards, n):
    """Keeps n cards: drops back cards (first in the list) from the ends of their row inward, so the
    shape keeps its outline and every remaining front card keeps what it covers."""
    cards = list(cards)
    while len(cards) > n:
        y0 = cards[0][1]
        back = [i for i, c in enumerate(cards) if abs(c[1] - y0) < 1e-6]
        if len(back) <= 1:
            cards.pop(0)
            continue
        xs = [cards[i][0] for i in back]
        # Alternate ends: the one farther from the centre goes first.
        far = max(back, key=lambda i: (abs(cards[i][0]), cards[i][0]))
        cards.pop(far)
    return cards


def fewest_rows(n, options):
    """Of the width lists in options that hold n cards, the one with the fewest cards to trim and the
    widest rows (the last option when none holds n)."""
    holding = [w for w in options if sum(w) >= n]
    if not holding:
        return options[-1]
    narrow = 6 if n >= 20 else 0
    return min(holding, key=lambda w: (sum(w) - n + narrow * (MAX_ROW - max(w)), len(w)))


def shape_pyramid(n, rng):
    """One pyramid as wide as the board; a small board is two pyramids standing at its two ends."""
    if n < 18:
        rows = 3 if n <= 12 else 4
        width = (rows - 1) * DX + CARD_W
        cards = []
        for r in range(rows):
            for side in (-1, 1):
                cards += row(r + 1, BOX[3] - CARD_H / 2 - r * DY, centre=side * (BOX_W - width) / 2)
        return trim(cards, n)
    options = []
    for rows in (3, 4, 5):
        for bottom in range(rows, MAX_ROW + 1):
            options.append(list(range(bottom - rows + 1, bottom + 1)))
    options.sort(key=lambda w: (sum(w), len(w)))
    widths = fewest_rows(n, options)
    dy = DY if len(widths) <= 4 else (BOX_H - CARD_H) / (len(widths) - 1)
    return trim(rows_of(widths, dy=min(DY, dy)), n)


def shape_peaks(n, rng):
    """Two to four peaks side by side, their bases touching, and a front row across them."""
    best = None
    for peaks in (2, 3, 4):
        for height in (2, 3, 4):
            base = peaks * height
            if base > MAX_ROW:
                continue
            cap = peaks * height * (height + 1) // 2 + (base - 1)
            if cap >= n and (best is None or cap < best[0]):
                best = (cap, peaks, height)
    if best is None:
        best = (0, 3, 3)
    _, peaks, height = best
    base = peaks * height
    spread = (MAX_ROW - base) * DX / max(1, peaks - 1) * 0.5 if peaks > 1 else 0.0
    rows = height + 1
    dy = min(DY, (BOX_H - CARD_H) / (rows - 1))
    top = BOX[3] - CARD_H / 2
    cards = []
    for r in range(height):
        for p in range(peaks):
            cx = (p - (peaks - 1) / 2) * (height * DX + spread)
            cards += row(r + 1, top - r * dy, centre=cx)
    # The front row lies between the base cards; where two peaks stand apart it bridges the gap.
    base_xs = sorted(c[0] for c in cards if abs(c[1] - (top - (height - 1) * dy)) < 1e-6)
    for a, b in zip(base_xs, base_xs[1:]):
        if b - a < 2.2 * DX:
            cards.append(((a + b) / 2, top - height * dy, 0.0))
    return trim(cards, n)


def shape_arch(n, rng):
    """A rainbow: concentric arcs, each a row's depth in front of the one outside it."""
    radius = (BOX_W - CARD_W) / 2 / math.cos(math.radians(18)) * 0.98
    cy = BOX[3] - CARD_H / 2 - radius
    cards = []
    r = radius
    while r > 1.3 and len(cards) < n:
        span = math.radians(144) if r > 2.5 else math.radians(120)
        count = max(2, min(n - len(cards), int(r * span / (DX + 0.04)) + 1))
        for i in range(count):
            theta = math.pi / 2 + span / 2 - span * i / (count - 1)
            x, y = r * math.cos(theta), cy + r * math.sin(theta)
            if y - CARD_H / 2 < BOX[2]:
                continue
            cards.append((x, y, math.degrees(theta) - 90))
        r -= DY
    return trim(cards, n)


def split(n, parts):
    return [n // parts + (1 if i < n % parts else 0) for i in range(parts)]


def shape_fan(n, rng):
    """Hands of cards fanned out side by side, a second line of fans in front, between them."""
    back = 3 if n < 22 else 4
    front = 0 if n < 10 else back - 1
    counts = split(n, back + front)
    cards = []
    k = 0
    for line, fans, y in ((0, back, 1.75), (1, front, 0.25)):
        step = (BOX_W - 2.2) / max(1, back - 1)
        for f in range(fans):
            per = counts[k]
            k += 1
            cx = (f - (fans - 1) / 2) * step
            spread = min(64.0, 13.0 * per)
            for i in range(per):
                t = 0.5 if per == 1 else i / (per - 1)
                a = spread / 2 - spread * t
                rad = math.radians(90 + a)
                cards.append((cx + 1.1 * math.cos(rad), y - 1.1 + 1.1 * math.sin(rad), a))
    return cards


def shape_cascade(n, rng):
    """Columns dealt as in a tableau, deepest in the middle, each card half over the one above."""
    cols = MAX_ROW - 1 if n >= 8 else max(4, n // 2)
    step = (BOX_W - CARD_W) / (cols - 1) if cols > 1 else 0
    step = min(step, DX + 0.1)
    depth_max = max(2, min(5, -(-n // cols) + 1))
    dy = min(0.7, (BOX_H - CARD_H - 0.2) / max(1, depth_max - 1))
    depths = []
    for c in range(cols):
        edge = min(c, cols - 1 - c)
        depths.append(max(1, depth_max - max(0, 1 - edge)))
    while sum(depths) > n:
        i = max(range(cols), key=lambda c: (depths[c], abs(c - (cols - 1) / 2)))
        depths[i] -= 1
    cards = []
    top = BOX[3] - CARD_H / 2
    for d in range(max(depths)):
        for c in range(cols):
            if d < depths[c]:
                stagger = 0.18 if c % 2 else 0.0
                cards.append(((c - (cols - 1) / 2) * step, top - stagger - d * dy, 0.0))
    return cards[:n]


def shape_diamond(n, rng):
    """One diamond as wide as the board; a small board is two diamonds standing at its two ends."""
    if n < 20:
        mid = 3 if n <= 14 else 4
        widths = [mid - 1, mid, mid - 1]
        width = (mid - 1) * DX + CARD_W
        cards = []
        for r, w in enumerate(widths):
            for side in (-1, 1):
                cards += row(w, BOX[3] - CARD_H / 2 - r * DY, centre=side * (BOX_W - width) / 2)
        return trim(cards, n)
    options = []
    for mid in range(3, MAX_ROW + 1):
        for half in (1, 2):
            widths = [mid - k for k in range(half, 0, -1)] + [mid] + [mid - k for k in range(1, half + 1)]
            if min(widths) >= 1:
                options.append(widths)
    options.sort(key=lambda w: (sum(w), len(w)))
    widths = fewest_rows(n, options)
    dy = min(DY, (BOX_H - CARD_H) / (len(widths) - 1))
    return trim(rows_of(widths, dy=dy), n)


def shape_ring(n, rng):
    """An oval of cards round the board, and rows in its middle lying over it."""
    outer = min(18, max(6, n - n // 3))
    inner = n - outer
    rx = (BOX_W - CARD_W) / 2 - 0.1
    ry = (BOX_H - CARD_H) / 2
    cy = (BOX[2] + BOX[3]) / 2
    cards = []
    for i in range(outer):
        theta = 2 * math.pi * i / outer + math.pi / 2
        x, y = rx * math.cos(theta), cy + ry * math.sin(theta)
        cards.append((x, y, 12.0 * math.cos(theta)))
    lines = max(1, min(3, -(-inner // 5)))
    widths = split(inner, lines)
    for r, w in enumerate(widths):
        cards += row(w, cy + (lines - 1) / 2 * DY * 0.9 - r * DY * 0.9)
    return cards


def shape_bridge(n, rng):
    """Two towers at the ends of the board joined by a span, with rows under the span."""
    tower = max(2, min(4, n // 7))
    cards = []
    top = BOX[3] - CARD_H / 2
    tx = (BOX_W - CARD_W) / 2
    dy = min(DY, (BOX_H - CARD_H - 0.25) / max(1, tower - 1))
    for d in range(tower):
        for side in (-1, 1):
            cards.append((side * tx, top - d * dy, side * -2.0))
            cards.append((side * (tx - DX), top - d * dy - 0.2, side * -2.0))
    rest = n - len(cards)
    width = MAX_ROW - 4
    r = 0
    while rest > 0:
        w = min(rest, width - (r % 2))
        if r == 0:
            for i in range(w):
                t = 0.5 if w == 1 else i / (w - 1)
                x = (t - 0.5) * (w - 1) * DX
                cards.append((x, top - 0.35 + 0.35 * math.sin(math.pi * t), (0.5 - t) * 10))
        else:
            cards += row(w, top - 0.35 - r * min(DY, (BOX_H - CARD_H - 0.35) / 3))
        rest -= w
        r += 1
    return cards[:n]


SHAPES = [shape_pyramid, shape_peaks, shape_arch, shape_fan, shape_cascade, shape_diamond, shape_ring, shape_bridge]


def build_shape(fn, n, rng):
    return fn(n, rng)


def half_extents(angle):
    a = math.radians(angle)
    c, s = abs(math.cos(a)), abs(math.sin(a))
    return 0.5 * CARD_W * c + 0.5 * CARD_H * s, 0.5 * CARD_W * s + 0.5 * CARD_H * c


def bounds(cards):
    xs0, xs1, ys0, ys1 = [], [], [], []
    for x, y, a in cards:
        ex, ey = half_extents(a)
        xs0.append(x - ex); xs1.append(x + ex); ys0.append(y - ey); ys1.append(y + ey)
    return min(xs0), max(xs1), min(ys0), max(ys1)


def fit_to_box(cards):
    """Centres the layout in the board area; a layout larger than the area is pulled together until
    every card fits."""
    scale = 1.0
    placed = cards
    for _ in range(80):
        cx = sum(c[0] for c in cards) / len(cards)
        cy = sum(c[1] for c in cards) / len(cards)
        scaled = [((x - cx) * scale, (y - cy) * scale, a) for x, y, a in cards]
        x0, x1, y0, y1 = bounds(scaled)
        ox = (BOX[0] + BOX[1]) / 2 - (x0 + x1) / 2
        oy = (BOX[2] + BOX[3]) / 2 - (y0 + y1) / 2
        placed = [(x + ox, y + oy, a) for x, y, a in scaled]
        if x1 - x0 <= BOX_W + 1e-6 and y1 - y0 <= BOX_H + 1e-6:
            return placed
        scale *= 0.985
    return placed


def sample_points(card):
    """The 17 points the game's obstruction test samples: 4 per edge of the face and the centre, each
    pulled 7.5 % toward the centre."""
    x, y, a = card
    r = math.radians(a)
    c, s = math.cos(r), math.sin(r)
    hw, hh = CARD_W / 2, CARD_H / 2
    corner = lambda dx, dy: (x + dx * c - dy * s, y + dy * c + dx * s)
    c0, c1, c2, c3 = corner(hw, hh), corner(-hw, hh), corner(hw, -hh), corner(-hw, -hh)
    points = []
    for p, q in ((c0, c1), (c1, c3), (c3, c2), (c2, c0)):
        for t in (0.0, 0.25, 0.5, 0.75):
            points.append((p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t))
    points.append((x, y))
    return [(px + (x - px) * 0.075, py + (y - py) * 0.075) for px, py in points]


def inside(point, card):
    x, y, a = card
    r = math.radians(a)
    dx, dy = point[0] - x, point[1] - y
    lx = dx * math.cos(r) + dy * math.sin(r)
    ly = -dx * math.sin(r) + dy * math.cos(r)
    return abs(lx) <= CARD_W / 2 and abs(ly) <= CARD_H / 2


def overlaps(lower, upper):
    """Whether `upper` (stacked later) hides a sample point of `lower`, as the game decides it."""
    return any(inside(p, upper) for p in sample_points(lower))


# ---------------------------------------------------------------------------------------------------
# Level plan

def top_of(card):
    return card


def fits(top, card):
    """The clear rule, mirrored from the game (top and card are dicts with kind and values)."""
    tk, ck = top["kind"], card["kind"]
    if tk == WILD or ck == WILD:
        return True
    faces_t = [top["a"]] if tk in (RANK, SHIFT) else [top["a"], top["b"]] if tk == MEGA else []
    if ck in (RANK, SHIFT, MEGA):
        faces_c = [card["a"]] if ck != MEGA else [card["a"], card["b"]]
        if faces_t:
            return any(rank_diff(f[1], g[1]) == 1 for f in faces_c for g in faces_t)
        if tk == SUIT:
            return any(f[0] == top["suit"] for f in faces_c)
        if tk == COLOR:
            return any(colour_of(f[0]) == top["color"] for f in faces_c)
    if ck == SUIT:
        if faces_t:
            return any(g[0] == card["suit"] for g in faces_t)
        if tk == SUIT:
            return top["suit"] == card["suit"]
        if tk == COLOR:
            return colour_of(card["suit"]) == top["color"]
    if ck == COLOR:
        if faces_t:
            return any(colour_of(g[0]) == card["color"] for g in faces_t)
        if tk == SUIT:
            return colour_of(top["suit"]) == card["color"]
        if tk == COLOR:
            return True
    return False


class Planner:
    def __init__(self, rng, momentum):
        self.rng = rng
        self.direction = 1
        self.momentum = momentum

    def random_face(self):
        return (self.rng.range(1, 5), self.rng.range(1, 14))

    def neighbour_rank(self, rank):
        if not self.rng.chance(self.momentum):
            self.direction = -self.direction
        return next_rank(rank) if self.direction > 0 else prev_rank(rank)

    def face_fitting(self, top):
        """A face that a rank card may be cleared with onto top."""
        k = top["kind"]
        suit = self.rng.range(1, 5)
        if k in (RANK, SHIFT):
            return (suit, self.neighbour_rank(top["a"][1]))
        if k == MEGA:
            return (suit, self.neighbour_rank(self.rng.choice([top["a"], top["b"]])[1]))
        if k == SUIT:
            return (top["suit"], self.rng.range(1, 14))
        if k == COLOR:
            suits = [CLUBS, SPADES] if top["color"] == BLACK else [DIAMONDS, HEARTS]
            return (self.rng.choice(suits), self.rng.range(1, 14))
        return self.random_face()

    def assign(self, card, top):
        k = card["kind"]
        if k in (RANK, SHIFT):
            card["a"] = self.face_fitting(top)
        elif k == MEGA:
            card["a"] = self.face_fitting(top)
            card["b"] = self.random_face()
            if self.rng.chance(0.5):
                card["a"], card["b"] = card["b"], card["a"]
        elif k == SUIT:
            tk = top["kind"]
            if tk in (RANK, SHIFT):
                card["suit"] = top["a"][0]
            elif tk == MEGA:
                card["suit"] = self.rng.choice([top["a"], top["b"]])[0]
            elif tk == SUIT:
                card["suit"] = top["suit"]
            elif tk == COLOR:
                card["suit"] = self.rng.choice([CLUBS, SPADES] if top["color"] == BLACK else [DIAMONDS, HEARTS])
            else:
                card["suit"] = self.rng.range(1, 5)
        elif k == COLOR:
            tk = top["kind"]
            if tk in (RANK, SHIFT):
                card["color"] = colour_of(top["a"][0])
            elif tk == MEGA:
                card["color"] = colour_of(self.rng.choice([top["a"], top["b"]])[0])
            elif tk == SUIT:
                card["color"] = colour_of(top["suit"])
            else:
                card["color"] = self.rng.choice([RED, BLACK])
        card["assigned"] = True

    def rack_face_for(self, card):
        """A rack face onto which `card` (already assigned) may be cleared."""
        k = card["kind"]
        if k in (RANK, SHIFT):
            r = card["a"][1]
            return (self.rng.range(1, 5), next_rank(r) if self.rng.chance(0.5) else prev_rank(r))
        if k == MEGA:
            r = self.rng.choice([card["a"], card["b"]])[1]
            return (self.rng.range(1, 5), next_rank(r) if self.rng.chance(0.5) else prev_rank(r))
        if k == SUIT:
            return (card["suit"], self.rng.range(1, 14))
        if k == COLOR:
            suits = [CLUBS, SPADES] if card["color"] == BLACK else [DIAMONDS, HEARTS]
            return (self.rng.choice(suits), self.rng.range(1, 14))
        return self.random_face()


WILD_DRAW = "wild"  # a wild card in the rack


def rack_subject(face):
    return {"kind": RANK, "a": face}


# Levels dealt again with another seed: their first deal could be cleared by its planned play, but the
# content test's bounded search on the game's table did not find a way through it.
REDEAL = {"Bonus 01": 1, "Bonus 21": 1, "Level 040": 1, "Level 054": 1, "Level 074": 1, "Level 103": 1, "Level 109": 1,
          "Level 113": 1, "Level 114": 1}


# Star thresholds sampled from the game's own winning plays of each level (build/levelthresholds writes
# the file from the packaged levels): they take the place of the planned play's. A level missing from the
# file keeps the planned play's thresholds.
THRESHOLDS_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "star_thresholds.json")


def sampled_thresholds():
    if not os.path.exists(THRESHOLDS_FILE):
        return {}
    with open(THRESHOLDS_FILE, encoding="utf-8") as f:
        return json.load(f)


SAMPLED_THRESHOLDS = sampled_thresholds()


def plan_level(plan, seed):
    """Builds one level dict from a plan; retries other seeds until the play-through succeeds."""
    seed += 7777 * REDEAL.get(plan["name"], 0)
    for attempt in range(60):
        if attempt and attempt % 10 == 0:
            # Some shapes cannot hold a level's cards (a ring has no room for a lock apart from its key).
            plan = dict(plan, shape=SHAPES[(SHAPES.index(plan["shape"]) + 1) % len(SHAPES)])
        level = try_plan(plan, seed * 131 + attempt)
        if level is not None:
            if plan["name"] in SAMPLED_THRESHOLDS:
                level["starThresholds"] = [int(t) for t in SAMPLED_THRESHOLDS[plan["name"]]]
            return level
    raise RuntimeError("could not plan level " + plan["name"])


# Side-scrolling main levels and how many play areas wide their board is: each area holds one copy of the
# level's shape, laid side by side; the game scrolls the next one in as the player clears from the left.
SIDESCROLLING = {25: 2, 45: 2, 66: 3, 88: 3}
PANEL_GAP = 0.6
# Side-scrolling levels whose planned play keeps to the side-scrolling mode's reach (see Reach). 25 and
# 45 were planned without it and their deals play through in the mode as they are, so they keep their
# boards; 66 and 88 did not (a lock waiting for a key beyond the blend point stops the scroll).
REACH_PLANNED = {66, 88}
# Main levels given spare rack cards beyond their share: their racks were so short that a rank card paid by
# the streak, which the game inserts at a random place in the rack, could leave a deal without a way
# through. The spare cards are drawn after the board's faces, so the board stays as it was.
EXTRA_SPARE = {91: 3}


class Reach:
    """The side-scrolling mode's reach, as the game plays it: the board is moved left until its left end
    meets the play area's left edge; only cards whose centre lies at or left of the area's right edge (the
    blend point) are in play; each time a card leaves, the board scrolls left by as much as its left end
    moved, until its right end meets the area's right edge, after which it scrolls no more."""

    def __init__(self, placed):
        self.placed = placed
        lo = min(x - half_extents(a)[0] for x, y, a in placed)
        self.offset = min(0.0, BOX[0] - lo)
        self.scrolling = True

    def lit(self, i):
        return self.placed[i][0] + self.offset <= BOX[1]

    def after_removal(self, removed):
        left = [i for i in range(len(self.placed)) if not removed[i]]
        if not self.scrolling or not left:
            return
        lo = min(self.placed[i][0] - half_extents(self.placed[i][2])[0] for i in left) + self.offset
        hi = max(self.placed[i][0] + half_extents(self.placed[i][2])[0] for i in left) + self.offset
        if not (lo > BOX[0] and hi > BOX[1]):
            return
        d = BOX[0] - lo
        if hi + d < BOX[1]:
            self.scrolling = False
            d = BOX[1] - hi
        self.offset += d


def try_plan(plan, seed):
    rng = Rng(seed)
    panels = plan.get("panels", 1)
    placed = []
    left = plan["count"]
    for panel in range(panels):
        share = (left + (panels - panel) - 1) // (panels - panel)
        left -= share
        shape = build_shape(plan["shape"], share, rng)
        jittered = []
        for x, y, a in shape:
            # A hand-laid look, too small for a card of a row to reach over its neighbour.
            jittered.append((x + rng.uniform(-0.01, 0.01), y + rng.uniform(-0.03, 0.03), a + rng.uniform(-0.8, 0.8)))
        offset = panel * (BOX_W + PANEL_GAP)
        placed += [(x + offset, y, a) for x, y, a in fit_to_box(jittered)]
    n = len(placed)
    cards = [{"kind": RANK, "pos": p, "behaviours": [], "assigned": False} for p in placed]

    # Cards that nothing covers at the start (the front layer) and the rest.
    covers = [[j for j in range(i + 1, n) if overlaps(placed[i], placed[j])] for i in range(n)]
    front = [i for i in range(n) if not covers[i]]
    back = [i for i in range(n) if covers[i]]

    def pick(pool, used):
        choices = [i for i in pool if i not in used and cards[i]["kind"] == RANK]
        return rng.choice(choices) if choices else None

    # above[i]: every card lying over card i, directly or through others.
    above = []
    for i in range(n):
        seen, stack = set(), list(covers[i])
        while stack:
            j = stack.pop()
            if j not in seen:
                seen.add(j)
                stack.extend(covers[j])
        above.append(seen)

    used = set()
    if plan["kinds"].get(LOCK):
        # The lock lies over other cards; the key lies apart from it, neither over the other, so the
        # pair can be uncovered together.
        pairs = [(l, k) for l in range(n) for k in range(n)
                 if l != k and k not in above[l] and l not in above[k] and any(l in above[i] for i in range(n))]
        if not pairs:
            return None
        lock, key = rng.choice(pairs)
        cards[lock]["kind"], cards[key]["kind"] = LOCK, KEY
        used.update((lock, key))
    for kind, amount in plan["kinds"].items():
        if kind in (LOCK, KEY):
            continue
        for _ in range(amount):
            pool = back if kind == EXTRA else list(range(n))
            i = pick(pool, used)
            if i is None:
                i = pick(list(range(n)), used)
            if i is None:
                continue
            used.add(i)
            cards[i]["kind"] = kind
            if kind == EXTRA:
                cards[i]["count"] = plan.get("extra_count", 3)
            if kind == SHIFT:
                cards[i]["dir"] = 1 if rng.chance(0.5) else -1
    for behaviour, amount in plan["behaviours"].items():
        allowed = {B_RANDOM: (RANK,), B_FACEUP: (RANK, MEGA, SHIFT), B_TWOHIT: (RANK, MEGA, SUIT)}[behaviour]
        pool = back if behaviour == B_FACEUP else list(range(n))
        candidates = [i for i in pool if cards[i]["kind"] in allowed and not cards[i]["behaviours"]]
        rng.shuffle(candidates)
        for i in candidates[:amount]:
            cards[i]["behaviours"].append(behaviour)

    # Play the level through once.
    planner = Planner(rng, plan["momentum"])
    removed = [False] * n
    revealed_at = {}
    hit = set()
    moves = 0
    pile = []
    rack = []
    streak = 0
    score = 0

    def draw(face):
        nonlocal moves, streak
        rack.append(face)
        pile.append(rack_subject(face))
        moves += 1
        streak = 0

    reach = Reach(placed) if plan.get("reach") else None

    def uncovered(i):
        return not removed[i] and all(removed[j] for j in covers[i]) and (reach is None or reach.lit(i))

    draw(planner.random_face())
    for i in range(n):
        if uncovered(i) or B_FACEUP in cards[i]["behaviours"]:
            revealed_at[i] = 0
    p_break = plan["break"]
    guard = 0
    while not all(removed):
        guard += 1
        if guard > 10 * n + 50:
            return None
        if reach is not None:
            reach.after_removal(removed)
        available = [i for i in range(n) if uncovered(i)]
        extras = [i for i in available if cards[i]["kind"] == EXTRA]
        if extras:
            removed[extras[0]] = True
            continue
        playable = []
        for i in available:
            k = cards[i]["kind"]
            if k in (KEY, LOCK):
                partner = LOCK if k == KEY else KEY
                if any(cards[j]["kind"] == partner for j in available):
                    playable.append(i)
            else:
                playable.append(i)
        if not playable:
            return None
        i = rng.choice(playable)
        card = cards[i]
        k = card["kind"]
        if k in (KEY, LOCK):
            for j in available:
                if cards[j]["kind"] in (KEY, LOCK):
                    removed[j] = True
        else:
            top = pile[-1]
            if B_RANDOM in card["behaviours"]:
                # Its face comes from the face provider when it turns up, so no planned rack card can be
                # known to fit it: a wild card drawn from the rack takes it whatever its face, and a fresh
                # rack card follows it.
                rack.append(WILD_DRAW)
                pile.append({"kind": WILD})
                planner.assign(card, pile[-1])
                removed[i] = True
                pile.append(card)
                draw(planner.random_face())
                continue
            if not card["assigned"]:
                if rng.chance(p_break) and k != WILD:
                    draw(planner.random_face())
                    top = pile[-1]
                if k == SHIFT:
                    # The face it must show when cleared; saved face is that, shifted back by the moves
                    # it will see face up.
                    planner.assign(card, top)
                    card["shown"] = card["a"]
                elif k != WILD:
                    planner.assign(card, top)
            elif not fits(top, card):
                draw(planner.rack_face_for(card))
                top = pile[-1]
            if B_TWOHIT in card["behaviours"] and i not in hit:
                hit.add(i)
                pile.pop()
                if not pile:
                    draw(planner.random_face())
                continue
            if k == SHIFT:
                shifts = moves - revealed_at.get(i, moves)
                face = card["a"]
                rank = face[1]
                for _ in range(shifts):
                    rank = prev_rank(rank) if card["dir"] > 0 else next_rank(rank)
                card["saved"] = (face[0], rank)
            removed[i] = True
            pile.append(card)
            if k != WILD:
                moves += 1
                streak += 1
                score += 100 + 10 * streak
        for j in range(n):
            if j not in revealed_at and uncovered(j):
                revealed_at[j] = moves

    tornados = plan.get("tornados", 0)
    spare = max(MIN_SPARE, plan["spare"], MIN_RACK - len(rack) - tornados) + plan.get("extra_spare", 0)
    tornado_at = []
    for _ in range(spare):
        rack.append(planner.random_face())
    for _ in range(tornados):
        at = max(2, len(rack) - 1 - rng.range(0, max(1, spare)))
        if plan.get("late_tornado"):
            # Later in the campaign the tornado is the last card the rack gives before the offer opens: a
            # rescue, not a shortcut. (As the very last card it would come with the offer.)
            at = len(rack) - 1
        tornado_at.append(at)
        rack.insert(at, None)

    thresholds = [round_to(score * f, 50) for f in (0.35, 0.6, 0.85)]
    for t in range(1, 3):
        if thresholds[t] <= thresholds[t - 1]:
            thresholds[t] = thresholds[t - 1] + 50
    thresholds[0] = max(50, thresholds[0])
    if thresholds[1] <= thresholds[0]:
        thresholds[1] = thresholds[0] + 50
    if thresholds[2] <= thresholds[1]:
        thresholds[2] = thresholds[1] + 50

    board = [record_of(c) for c in cards]
    rack_records = []
    for face in rack:
        if face is None:
            rack_records.append(base_record(TORNADO, (0.0, 0.0, 0.0), []))
        elif face == WILD_DRAW:
            rack_records.append(base_record(WILD, (0.0, 0.0, 0.0), []))
        else:
            r = base_record(RANK, (0.0, 0.0, 0.0), [])
            r["m_Rank"], r["m_Suit"] = face[1], face[0]
            rack_records.append(r)
    return {
        "name": plan["name"],
        "m_BoosterAvailability": plan["boosters"],
        "m_LevelType": 1 if plan.get("panels", 1) > 1 else 0,
        "m_Difficulty": plan["difficulty"],
        "m_BoardCards": board,
        "m_RackedCards": rack_records,
        "m_RackAdvantage": plan.get("rack_advantage", 0.0),
        "m_BoardAdvantage": plan.get("board_advantage", 0.0),
        "starThresholds": thresholds,
        "m_StreakCyclerInput": plan["streak"],
    }


def round_to(value, step):
    return int(step * round(value / step))


def base_record(kind, pos, behaviours):
    x, y, a = pos
    return {
        "type": kind,
        "m_Position": {"x": round(x, 3), "y": round(y, 3)},
        "m_Angle": round(a, 1),
        "m_Health": 1,
        "m_Behaviours": list(behaviours),
    }


def record_of(card):
    k = card["kind"]
    behaviours = card["behaviours"] if k in (RANK, SHIFT, MEGA, SUIT, COLOR) else []
    r = base_record(k, card["pos"], behaviours)
    if k == RANK:
        r["m_Rank"], r["m_Suit"] = card["a"][1], card["a"][0]
    elif k == SHIFT:
        face = card.get("saved", card["a"])
        r["m_Rank"], r["m_Suit"] = face[1], face[0]
        r["m_ShiftDirection"] = card["dir"]
    elif k == MEGA:
        r["m_RankA"], r["m_SuitA"] = card["a"][1], card["a"][0]
        r["m_RankB"], r["m_SuitB"] = card["b"][1], card["b"][0]
    elif k == SUIT:
        r["m_Suit"] = card["suit"]
    elif k == COLOR:
        r["m_Color"] = card["color"]
    elif k == EXTRA:
        r["m_CardCound"] = card["count"]
    return r


# ---------------------------------------------------------------------------------------------------
# Databases

# The level at which each card kind and behaviour first appears in the main database.
INTRODUCTIONS = [
    (6, "kind", WILD), (11, "behaviour", B_FACEUP), (16, "kind", MEGA), (21, "kind", SUIT),
    (26, "behaviour", B_RANDOM), (31, "kind", COLOR), (36, "behaviour", B_TWOHIT), (41, "kind", SHIFT),
    (48, "kind", "LOCKKEY"), (55, "kind", EXTRA), (62, "kind", TORNADO), (70, "booster", WINDMILL),
]


def introduced(level, name, what="kind"):
    for at, w, n in INTRODUCTIONS:
        if n == name and w == what:
            return level >= at
    return False


# The shared streak reward assets (Assets/StreakRewards/StreakRewards.json): levels name them, so every level
# paying the same reward holds the same asset. Names are saved in the databases: never rename one.
STREAK_REWARD_KINDS = {"CoinStreakReward": "Coins", "RankCardStreakReward": "Rank card",
                       "WildCardStreakReward": "Wild card", "TornadoCardStreakReward": "Tornado card"}
STREAK_REWARDS = (
    [("CoinStreakReward", count, target) for count in (10, 15, 20, 25) for target in (4, 5, 6)]
    + [("RankCardStreakReward", 1, target) for target in (6, 7, 8)]
    + [("WildCardStreakReward", 1, 10), ("TornadoCardStreakReward", 1, 12)]
)


def streak_reward_name(kind, count, target):
    return "%s x%d (%d)" % (STREAK_REWARD_KINDS[kind], count, target)


def streak_reward(kind, count, target):
    assert (kind, count, target) in STREAK_REWARDS, (kind, count, target)
    return {"asset": streak_reward_name(kind, count, target)}


def streak_reward_assets():
    return {"type": "StreakRewardCollection",
            "rewards": [{"name": streak_reward_name(k, c, t), "type": k, "m_Count": c, "m_StreakTarget": t}
                        for k, c, t in STREAK_REWARDS]}


def streak_input(number, rng):
    # The streak meter opens at level 3: the first levels with it pay small coin streaks and a card, chosen
    # without the level's random stream so their boards stay as they were laid.
    if number < 3:
        return {"m_PrimaryRewards": [], "m_CycledRewards": []}
    if number < 8:
        return {"m_PrimaryRewards": [streak_reward("CoinStreakReward", 10, 4 if number < 5 else 5)],
                "m_CycledRewards": [streak_reward("RankCardStreakReward", 1, 6)]}
    primary = [streak_reward("CoinStreakReward", 10 + 5 * rng.range(0, 4), rng.range(4, 7))]
    cycled = [streak_reward("RankCardStreakReward", 1, rng.range(6, 9))]
    if introduced(number, WILD) and number % 3 == 0:
        cycled.append(streak_reward("WildCardStreakReward", 1, 10))
    if introduced(number, TORNADO) and number % 4 == 1:
        cycled.append(streak_reward("TornadoCardStreakReward", 1, 12))
    return {"m_PrimaryRewards": primary, "m_CycledRewards": cycled}


def main_spec(number):
    rng = Rng(number * 7919)
    difficulty = 2 if number % 20 == 0 else 1 if number % 7 == 0 else 0
    count = min(32, 10 + int(number * 0.2) + rng.range(0, 3))
    if difficulty:
        count = min(34, count + 2)
    kinds, behaviours = {}, {}
    tornados = 0
    intro = {at: (what, name) for at, what, name in INTRODUCTIONS}
    mix = lambda name, what="kind": introduced(number, name, what) and rng.chance(0.45)
    if number in intro:
        what, name = intro[number]
        if what == "kind" and name == "LOCKKEY":
            kinds[LOCK], kinds[KEY] = 1, 1
        elif what == "kind" and name == TORNADO:
            tornados = 2
        elif what == "kind":
            kinds[name] = 2 if name in (WILD, EXTRA) else 4
        elif what == "behaviour":
            behaviours[name] = 5
    else:
        if mix(WILD): kinds[WILD] = 1
        if mix(MEGA): kinds[MEGA] = rng.range(1, 4)
        if mix(SUIT): kinds[SUIT] = rng.range(1, 3)
        if mix(COLOR): kinds[COLOR] = rng.range(1, 3)
        if mix(SHIFT): kinds[SHIFT] = rng.range(1, 3)
        if mix("LOCKKEY"): kinds[LOCK], kinds[KEY] = 1, 1
        if mix(EXTRA): kinds[EXTRA] = 1
        if mix(TORNADO): tornados = 1
        if mix(B_FACEUP, "behaviour"): behaviours[B_FACEUP] = rng.range(2, 6)
        if mix(B_RANDOM, "behaviour"): behaviours[B_RANDOM] = rng.range(1, 4)
        if mix(B_TWOHIT, "behaviour"): behaviours[B_TWOHIT] = rng.range(1, 3)
    boosters = THREE_WILDCARDS
    if introduced(number, B_FACEUP, "behaviour"):
        boosters |= CLEAR_FACE_UPS
    if introduced(number, WINDMILL, "booster"):
        boosters |= WINDMILL
    shape = SHAPES[(number * 5 + number // 8) % len(SHAPES)] if number > 3 else shape_pyramid
    return {
        "name": "Level %03d" % number,
        "shape": shape,
        "count": count,
        "kinds": kinds,
        "behaviours": behaviours,
        "tornados": tornados,
        "difficulty": difficulty,
        "boosters": boosters,
        "momentum": 0.85 - 0.0035 * number,
        "break": max(0.05, 0.32 - 0.0024 * number - 0.04 * difficulty),
        # Before level 3 the out-of-cards offer is locked: a player out of cards can only leave the level,
        # so the first two levels come with a long rack.
        "spare": 14 if number < 3 else max(0, 8 - number // 15 - 2 * difficulty),
        "extra_spare": EXTRA_SPARE.get(number, 0),
        "late_tornado": number > 70,
        "streak": streak_input(number, rng),
        "panels": SIDESCROLLING.get(number, 1),
        "reach": number in REACH_PLANNED,
    }


def mixed_spec(name, number, seed, size, difficulty):
    rng = Rng(seed)
    kinds = {}
    for kind, chance, lo, hi in ((WILD, 0.4, 1, 2), (MEGA, 0.5, 1, 4), (SUIT, 0.4, 1, 3), (COLOR, 0.4, 1, 3),
                                 (SHIFT, 0.4, 1, 3), (EXTRA, 0.3, 1, 2)):
        if rng.chance(chance):
            kinds[kind] = rng.range(lo, hi)
    if rng.chance(0.3):
        kinds[LOCK], kinds[KEY] = 1, 1
    behaviours = {}
    for behaviour, chance, lo, hi in ((B_FACEUP, 0.5, 2, 6), (B_RANDOM, 0.4, 1, 4), (B_TWOHIT, 0.4, 1, 3)):
        if rng.chance(chance):
            behaviours[behaviour] = rng.range(lo, hi)
    return {
        "name": name,
        "shape": SHAPES[(number * 3 + seed // 1000) % len(SHAPES)],
        "count": size,
        "kinds": kinds,
        "behaviours": behaviours,
        "tornados": 1 if rng.chance(0.3) else 0,
        "difficulty": difficulty,
        "boosters": CLEAR_FACE_UPS | WINDMILL | THREE_WILDCARDS,
        "momentum": 0.6,
        "break": 0.3 + 0.05 * difficulty,
        "spare": 3 - difficulty,
        "streak": streak_input(50 + number, rng),
    }


def build_databases():
    main = [plan_level(main_spec(n), n) for n in range(1, 121)]
    bonus = []
    for n in range(1, 33):
        difficulty = 2 if n % 10 == 0 else 1 if n % 4 == 0 else 0
        bonus.append(plan_level(mixed_spec("Bonus %02d" % n, n, 1000 + n, 18 + (n * 7) % 12, difficulty), 1000 + n))
    def hunt(title, base):
        levels = []
        for n in range(1, 13):
            difficulty = 2 if n == 12 else 1 if n % 4 == 0 else 0
            levels.append(plan_level(mixed_spec(title % n, n, base + n, min(34, 14 + 2 * n), difficulty), base + n))
        return levels
    # The treasure hunts each draw one database of their folder at random.
    return {
        "MainLevelDatabase": main,
        "BonusLevelDatabase": bonus,
        "TreasureHunt/TreasureHunt": hunt("Treasure Hunt %02d", 5000),
        "TreasureHunt/TreasureHunt (Lagoon)": hunt("Lagoon Hunt %02d", 6000),
    }


def check(levels):
    problems = []
    for level in levels:
        for r in level["m_BoardCards"]:
            x, y, a = r["m_Position"]["x"], r["m_Position"]["y"], r["m_Angle"]
            ex, ey = half_extents(a)
            wide = level["m_LevelType"] == 1  # a side-scrolling board runs on to the right
            if x - ex < BOX[0] - 0.05 or (x + ex > BOX[1] + 0.05 and not wide) or y - ey < BOX[2] - 0.05 or y + ey > BOX[3] + 0.05:
                problems.append("%s: card at (%.2f, %.2f) leaves the board area" % (level["name"], x, y))
        if len(level["m_RackedCards"]) < MIN_RACK:
            problems.append("%s: %d rack cards" % (level["name"], len(level["m_RackedCards"])))
        t = level["starThresholds"]
        if not (len(t) == 3 and 0 < t[0] < t[1] < t[2]):
            problems.append("%s: thresholds %s" % (level["name"], t))
    return problems


def dump_database(document):
    """Readable and diff-friendly: one level field per line, one card record per line."""
    compact = lambda value: json.dumps(value, separators=(", ", ": "))
    out = ['{', '  "type": %s,' % compact(document["type"]), '  "name": %s,' % compact(document["name"]), '  "Levels": [']
    for li, level in enumerate(document["Levels"]):
        out.append("    {")
        keys = list(level.keys())
        for ki, key in enumerate(keys):
            value = level[key]
            end = "," if ki < len(keys) - 1 else ""
            if key in ("m_BoardCards", "m_RackedCards"):
                out.append('      "%s": [' % key)
                for ri, record in enumerate(value):
                    out.append("        " + compact(record) + ("," if ri < len(value) - 1 else ""))
                out.append("      ]" + end)
            else:
                out.append('      "%s": %s%s' % (key, compact(value), end))
        out.append("    }" + ("," if li < len(document["Levels"]) - 1 else ""))
    out += ["  ]", "}", ""]
    return "\n".join(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    parser.add_argument("--out", default=os.path.join(root, "Assets", "LevelDatabases"))
    parser.add_argument("--rewards-out", default=os.path.join(root, "Assets", "StreakRewards"))
    parser.add_argument("--check", action="store_true", help="only report problems, write nothing")
    args = parser.parse_args()
    databases = build_databases()
    problems = []
    for name, levels in databases.items():
        problems += check(levels)
    for p in problems:
        print(p, file=sys.stderr)
    if args.check:
        return 1 if problems else 0
    os.makedirs(args.out, exist_ok=True)
    for name, levels in databases.items():
        document = {"type": "LevelDatabase", "name": os.path.basename(name), "Levels": levels}
        path = os.path.join(args.out, name + ".json")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(dump_database(document))
        print("%s: %d levels" % (path, len(levels)))
    os.makedirs(args.rewards_out, exist_ok=True)
    path = os.path.join(args.rewards_out, "StreakRewards.json")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(json.dumps(streak_reward_assets(), indent=2) + "\n")
    print("%s: %d streak rewards" % (path, len(STREAK_REWARDS)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
