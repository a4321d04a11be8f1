#!/usr/bin/env python3
"""Draws the module's bitmaps (button glyphs, menu bitmaps, the logo) as 24-bit BMP files.

    scripts/make-glyphs.py [output folder]    (default: framework/images)

Every picture is drawn here from plain shapes and a small pixel font, so the
images are ours and can be drawn again at any time. Glyphs use magenta as the
background: the bottom-left pixel gives a glyph's transparent colour. A
two-state glyph is twice as wide as tall: the normal picture on the left, the
disabled one (the same shapes in grey) on the right.
"""

import struct
import sys
from pathlib import Path

BACKGROUND = (255, 0, 255)
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
GREY = (128, 128, 128)
LIGHT_GREY = (208, 208, 208)
NAVY = (0, 0, 128)
BLUE = (0, 80, 200)
SKY = (120, 180, 240)
GREEN = (0, 140, 60)
LIGHT_GREEN = (80, 200, 80)
RED = (200, 30, 30)
MAROON = (140, 20, 40)
YELLOW = (255, 230, 90)
ORANGE = (240, 140, 20)
BROWN = (150, 90, 40)

# 5 x 7 pixel letters, one text row per pixel row.
FONT = {
    'A': ['.###.', '#...#', '#...#', '#####', '#...#', '#...#', '#...#'],
    'B': ['####.', '#...#', '#...#', '####.', '#...#', '#...#', '####.'],
    'C': ['.####', '#....', '#....', '#....', '#....', '#....', '.####'],
    'E': ['#####', '#....', '#....', '####.', '#....', '#....', '#####'],
    'H': ['#...#', '#...#', '#...#', '#####', '#...#', '#...#', '#...#'],
    'I': ['#####', '..#..', '..#..', '..#..', '..#..', '..#..', '#####'],
    'L': ['#....', '#....', '#....', '#....', '#....', '#....', '#####'],
    'M': ['#...#', '##.##', '#.#.#', '#.#.#', '#...#', '#...#', '#...#'],
    'O': ['.###.', '#...#', '#...#', '#...#', '#...#', '#...#', '.###.'],
    'Q': ['.###.', '#...#', '#...#', '#...#', '#.#.#', '#..#.', '.##.#'],
    'R': ['####.', '#...#', '#...#', '####.', '#.#..', '#..#.', '#...#'],
    'V': ['#...#', '#...#', '#...#', '#...#', '#...#', '.#.#.', '..#..'],
    'W': ['#...#', '#...#', '#...#', '#.#.#', '#.#.#', '##.##', '#...#'],
    'X': ['#...#', '#...#', '.#.#.', '..#..', '.#.#.', '#...#', '#...#'],
    '?': ['.###.', '#...#', '....#', '...#.', '..#..', '.....', '..#..'],
    '\u03a3': ['#####', '#....', '.#...', '..#..', '.#...', '#....', '#####'],
}
LETTER_WIDTH, LETTER_HEIGHT = 5, 7


class Canvas:
    """A picture of width x height pixels with a few drawing tools."""

    def __init__(self, width, height, color=BACKGROUND):
        self.width, self.height = width, height
        self.pixels = [[color] * width for _ in range(height)]

    def dot(self, x, y, color):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = color

    def box(self, x0, y0, x1, y1, color):
        """Fills the rectangle from (x0, y0) to (x1, y1), both corners included."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.dot(x, y, color)

    def frame(self, x0, y0, x1, y1, color):
        self.line(x0, y0, x1, y0, color)
        self.line(x0, y1, x1, y1, color)
        self.line(x0, y0, x0, y1, color)
        self.line(x1, y0, x1, y1, color)

    def panel(self, x0, y0, x1, y1, fill, edge):
        self.box(x0, y0, x1, y1, fill)
        self.frame(x0, y0, x1, y1, edge)

    def line(self, x0, y0, x1, y1, color):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            self.dot(round(x0 + (x1 - x0) * i / steps), round(y0 + (y1 - y0) * i / steps), color)

    def disc(self, cx, cy, radius, color):
        for y in range(cy - radius, cy + radius + 1):
            for x in range(cx - radius, cx + radius + 1):
                if (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius + radius // 2:
                    self.dot(x, y, color)

    def ring(self, cx, cy, radius, color):
        for y in range(cy - radius, cy + radius + 1):
            for x in range(cx - radius, cx + radius + 1):
                distance = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
                if abs(distance - radius) < 0.6:
                    self.dot(x, y, color)

    def text(self, x, y, letters, color, scale=1):
        for index, letter in enumerate(letters):
            left = x + index * (LETTER_WIDTH + 1) * scale
            for row, pattern in enumerate(FONT[letter]):
                for column, mark in enumerate(pattern):
                    if mark == '#':
                        self.box(left + column * scale, y + row * scale,
                                 left + column * scale + scale - 1, y + row * scale + scale - 1, color)

    def centred_text(self, letters, color, scale=1, y=None):
        width = (len(letters) * (LETTER_WIDTH + 1) - 1) * scale
        top = (self.height - LETTER_HEIGHT * scale) // 2 if y is None else y
        self.text((self.width - width) // 2, top, letters, color, scale)

    def paste(self, other, left):
        for y in range(other.height):
            for x in range(other.width):
                self.dot(left + x, y, other.pixels[y][x])

    def greyed(self):
        """The disabled look: every shape pixel in a grey of its own brightness."""
        copy = Canvas(self.width, self.height)
        for y in range(self.height):
            for x in range(self.width):
                r, g, b = self.pixels[y][x]
                if (r, g, b) != BACKGROUND:
                    level = 110 + (r * 30 + g * 59 + b * 11) // 100 * 120 // 255
                    copy.pixels[y][x] = (level, level, level)
        return copy

    def save(self, path):
        row_size = (self.width * 3 + 3) // 4 * 4
        image_size = row_size * self.height
        header = struct.pack('<2sIHHI', b'BM', 54 + image_size, 0, 0, 54)
        info = struct.pack('<IiiHHIIiiII', 40, self.width, self.height, 1, 24, 0, image_size, 2835, 2835, 0, 0)
        rows = []
        for y in reversed(range(self.height)):
            row = b''.join(struct.pack('BBB', b, g, r) for r, g, b in self.pixels[y])
            rows.append(row + b'\0' * (row_size - len(row)))
        path.write_bytes(header + info + b''.join(rows))


# Pictures. Each draws into a square canvas of side s; coordinates scale with s,
# so one design serves the 20-pixel button glyphs and the 16-pixel menu bitmaps.

def page(c, s, x0=None, y0=None, x1=None, y1=None):
    """A white sheet with a folded corner."""
    x0, y0 = (s // 5 if x0 is None else x0), (1 if y0 is None else y0)
    x1, y1 = (s - s // 5 - 1 if x1 is None else x1), (s - 2 if y1 is None else y1)
    c.panel(x0, y0, x1, y1, WHITE, NAVY)
    fold = max(2, s // 6)
    c.box(x1 - fold + 1, y0, x1, y0 + fold - 1, BACKGROUND)
    c.line(x1 - fold, y0, x1, y0 + fold, NAVY)
    c.line(x1 - fold, y0, x1 - fold, y0 + fold, NAVY)
    c.line(x1 - fold, y0 + fold, x1, y0 + fold, NAVY)


def text_lines(c, x0, x1, y0, y1, color=SKY):
    for y in range(y0, y1 + 1, 2):
        c.line(x0, y, x1, y, color)


def envelope(c, s):
    c.panel(1, s // 4, s - 2, s - s // 4, WHITE, BLUE)
    c.line(1, s // 4, s // 2, s // 2 + 1, BLUE)
    c.line(s - 2, s // 4, s // 2, s // 2 + 1, BLUE)


def two_pages(c, s):
    page(c, s, 1, 1, s - s // 3, s - s // 3)
    page(c, s, s // 3, s // 3, s - 2, s - 2)
    text_lines(c, s // 3 + 2, s - 4, s // 3 + s // 4, s - 4)


def clipboard(c, s):
    c.panel(2, 2, s - 3, s - 2, BROWN, BLACK)
    c.panel(4, 5, s - 5, s - 4, WHITE, GREY)
    c.box(s // 2 - 3, 1, s // 2 + 2, 4, LIGHT_GREY)
    text_lines(c, 6, s - 7, 8, s - 6)


def scissors(c, s):
    c.ring(s // 4 + 1, s - s // 4 - 1, s // 6 + 1, RED)
    c.ring(s - s // 4 - 2, s - s // 4 - 1, s // 6 + 1, RED)
    c.line(s // 4 + 2, s - s // 4 - 3, s - 3, 1, GREY)
    c.line(s - s // 4 - 3, s - s // 4 - 3, 2, 1, GREY)


def printer(c, s):
    c.panel(s // 4, 1, s - s // 4 - 1, s // 2, WHITE, BLACK)
    c.panel(1, s // 3, s - 2, s - s // 4, LIGHT_GREY, BLACK)
    c.box(s - 5, s // 3 + 2, s - 4, s // 3 + 3, LIGHT_GREEN)
    c.panel(s // 4, s - s // 4, s - s // 4 - 1, s - 2, WHITE, BLACK)


def magnifier(c, s, cx, cy, radius):
    c.disc(cx, cy, radius, SKY)
    c.ring(cx, cy, radius, BLACK)
    for offset in range(2):
        c.line(cx + radius - 1 + offset, cy + radius, s - 2 + offset, s - 1, BROWN)


def page_with_magnifier(c, s):
    page(c, s, 1, 1, s - s // 4, s - 3)
    text_lines(c, 3, s - s // 4 - 3, 5, s - 6)
    magnifier(c, s, s - s // 3, s - s // 3 - 1, s // 5)


def page_setup(c, s):
    page(c, s)
    text_lines(c, s // 5 + 2, s - s // 5 - 4, s // 3, s - 4)
    c.frame(s // 5 + 1, 3, s - s // 5 - 2, s - 4, RED)


def form_and_table(c, s):
    half = s // 2
    c.panel(1, 2, half - 1, s - 3, WHITE, NAVY)
    for y in range(5, s - 4, 4):
        c.box(3, y, half - 3, y + 1, SKY)
    c.panel(half, 2, s - 2, s - 3, WHITE, GREEN)
    for y in range(2, s - 3, 3):
        c.line(half, y, s - 2, y, GREEN)
    c.line((half + s - 2) // 2, 2, (half + s - 2) // 2, s - 3, GREEN)


def bar_chart(c, s):
    c.line(1, s - 2, s - 2, s - 2, BLACK)
    c.line(1, 1, 1, s - 2, BLACK)
    width = max(2, s // 5)
    for index, (height, color) in enumerate([(s // 2, RED), (s - 5, GREEN), (s // 3, BLUE)]):
        left = 3 + index * (width + 1)
        c.panel(left, s - 2 - height, left + width - 1, s - 3, color, BLACK)


def page_with_letter(letter, color):
    def draw(c, s):
        page(c, s, 1, 1, s - 3, s - 2)
        text_lines(c, 3, s - 5, 4, s // 2)
        c.text(s - LETTER_WIDTH - 1, s - LETTER_HEIGHT - 1, letter, color)
    return draw


def tile_with_letter(letter, color):
    def draw(c, s):
        c.panel(1, 1, s - 2, s - 2, color, BLACK)
        c.centred_text(letter, WHITE)
    return draw


def note(with_text):
    def draw(c, s):
        c.panel(2, 2, s - 3, s - 3, YELLOW, BROWN)
        c.line(s - 7, s - 3, s - 3, s - 7, BROWN)
        c.box(s - 4, s - 4, s - 3, s - 3, BACKGROUND)
        if with_text:
            text_lines(c, 4, s - 6, 5, s - 7, BLUE)
            c.disc(s - 6, 5, 2, RED)
    return draw


def ellipsis(c, s):
    c.panel(1, s // 4, s - 2, s - s // 4, WHITE, GREY)
    for x in (s // 4, s // 2, s - s // 4 - 1):
        c.box(x - 1, s // 2 - 1, x, s // 2, BLACK)


def calendar(c, s, x0=1, y0=1, x1=None, y1=None):
    x1, y1 = (s - 2 if x1 is None else x1), (s - 2 if y1 is None else y1)
    c.panel(x0, y0, x1, y1, WHITE, BLACK)
    c.box(x0 + 1, y0 + 1, x1 - 1, y0 + max(2, (y1 - y0) // 4), RED)
    for y in range(y0 + (y1 - y0) // 4 + 3, y1 - 1, 3):
        for x in range(x0 + 2, x1 - 1, 3):
            c.box(x, y, x + 1, y, GREY)


def letters_card(letters, color):
    def draw(c, s):
        c.centred_text(letters, color)
        c.line(1, s - 3, s - 2, s - 3, color)
    return draw


def globe(c, s):
    c.disc(s // 2, s // 2, s // 2 - 2, SKY)
    c.disc(s // 2 - 2, s // 2 - 1, s // 5, GREEN)
    c.disc(s // 2 + 3, s // 2 + 3, s // 8 + 1, GREEN)
    c.ring(s // 2, s // 2, s // 2 - 2, NAVY)


def clock(c, s):
    c.disc(s // 2, s // 2, s // 2 - 2, WHITE)
    c.ring(s // 2, s // 2, s // 2 - 2, BLACK)
    c.line(s // 2, s // 2, s // 2, 4, BLACK)
    c.line(s // 2, s // 2, s - 6, s // 2, RED)


def levels(c, s):
    for index, color in enumerate([NAVY, BLUE, SKY]):
        top = 2 + index * (s // 3)
        c.panel(1 + index * 3, top, s - 2, top + s // 3 - 3, color, BLACK)


def check_mark(c, s):
    for offset in range(3):
        c.line(2, s // 2 + offset - 1, s // 3 + 1, s - 4 + offset - 1, GREEN)
        c.line(s // 3 + 1, s - 4 + offset - 1, s - 2, 3 + offset - 1, GREEN)


def cross(color):
    def draw(c, s):
        for offset in range(3):
            c.line(3 + offset - 1, 3, s - 4 + offset - 1, s - 4, color)
            c.line(s - 4 + offset - 1, 3, 3 + offset - 1, s - 4, color)
    return draw


def help_disc(c, s):
    c.disc(s // 2, s // 2, s // 2 - 1, BLUE)
    c.centred_text('?', WHITE)


def search(c, s):
    magnifier(c, s, s // 2 - 2, s // 2 - 2, s // 3)


def date_filter(c, s):
    calendar(c, s, 1, 1, s - 5, s - 5)
    funnel(c, s, s // 2, s // 2 - 1, s - 1, s - 1)


def funnel(c, s, x0, y0, x1, y1):
    middle = (x0 + x1) // 2
    for y in range(y0, y1 + 1):
        spread = max(1, (x1 - x0) // 2 * (y1 - y) // max(1, y1 - y0))
        c.line(middle - spread, y, middle + spread, y, ORANGE)
    c.line(x0, y0, x1, y0, BROWN)


def run_date(c, s):
    calendar(c, s, 1, 1, s - 6, s - 6)
    for x in range(s // 2, s - 1):
        reach = (x - s // 2) * 2 // 3
        c.line(s - 1 - (x - s // 2), s // 2 + reach // 2 + 1, s - 1 - (x - s // 2), s - 2 - reach // 2, GREEN)


def run_filter(c, s):
    funnel(c, s, 1, 2, s - 4, s - 3)
    c.line(s - 5, s - 6, s - 1, s - 3, GREEN)
    c.line(s - 5, s - 1, s - 1, s - 3, GREEN)
    c.line(s - 5, s - 6, s - 5, s - 1, GREEN)


def table_lookup(c, s):
    c.panel(1, 1, s - 4, s - 5, WHITE, GREEN)
    for y in range(4, s - 5, 3):
        c.line(1, y, s - 4, y, GREEN)
    magnifier(c, s, s - s // 3, s - s // 3, s // 5)


def bulleted_list(c, s):
    for y in range(2, s - 2, s // 4):
        c.box(1, y, 2, y + 1, BLUE)
        c.line(5, y + 1, s - 2, y + 1, BLACK)


def sigma(c, s):
    c.centred_text('\u03a3', NAVY)


def calculator(c, s):
    c.panel(2, 1, s - 3, s - 2, LIGHT_GREY, BLACK)
    c.box(4, 3, s - 5, 5, LIGHT_GREEN)
    for y in range(8, s - 3, 3):
        for x in range(4, s - 4, 3):
            c.box(x, y, x + 1, y + 1, NAVY)


def logo(c):
    c.box(0, 0, c.width - 1, c.height - 1, NAVY)
    c.box(0, c.height - 12, c.width - 1, c.height - 9, ORANGE)
    c.centred_text('VORLIX', WHITE, scale=4, y=6)
    c.text(c.width - 4 * (LETTER_WIDTH + 1) - 20, c.height - 8, 'HCM', WHITE)


# Name: (picture, side of one state in pixels, number of states).
GLYPHS = {
    'BTNCORREO': (envelope, 20, 2),
    'BTNCOPIAR': (two_pages, 20, 2),
    'BTNPEGAR': (clipboard, 20, 2),
    'BTNIMPRIMIR': (printer, 20, 2),
    'BTNPREVIEW': (page_with_magnifier, 20, 2),
    'BTNQBE': (letters_card('QBE', NAVY), 20, 2),
    'BTNFORMATABLA': (form_and_table, 20, 2),
    'BTNGRAFICAS': (bar_chart, 20, 2),
    'BTNREPORTES': (page_with_letter('R', RED), 20, 2),
    'BTNWORD': (tile_with_letter('W', BLUE), 20, 2),
    'BTNEXCEL': (tile_with_letter('X', GREEN), 20, 2),
    'BTNACCESS': (tile_with_letter('A', MAROON), 20, 2),
    'BTNFILTROFECHA': (date_filter, 18, 1),
    'BTNACEPTAR': (check_mark, 16, 2),
    'BTNCANCELAR': (cross(RED), 16, 2),
    'BTNAYUDA': (help_disc, 16, 2),
    'BTNBUSCAR': (search, 20, 2),
    'NOTAS': (note(with_text=False), 20, 2),
    'NOTASB': (note(with_text=True), 20, 2),
    'VPFIELD': (ellipsis, 20, 2),
    'FECHA': (calendar, 20, 2),
    'VPQUERY': (letters_card('Q?', GREEN), 20, 2),
    'VXDIVPOL': (globe, 20, 2),
    'VXHORA': (clock, 20, 2),
    'VNIVEL': (levels, 20, 2),
    'FECHA1': (run_date, 16, 1),
    'EJECFILTRO': (run_filter, 16, 1),
    'COPIAR': (two_pages, 16, 1),
    'PEGAR': (clipboard, 16, 1),
    'CORTAR': (scissors, 16, 1),
    'QBE': (table_lookup, 16, 1),
    'LISTA': (bulleted_list, 16, 1),
    'PRESENTACION': (page_with_magnifier, 16, 1),
    'CONFPRINT': (page_setup, 16, 1),
    'PRINTER': (printer, 16, 1),
    'AYUDA': (help_disc, 16, 1),
    'BORRAR': (cross(RED), 16, 1),
    'EXCEL': (tile_with_letter('X', GREEN), 16, 1),
    'TVACCESSEXPORT': (tile_with_letter('A', MAROON), 16, 1),
    'CORREO': (envelope, 16, 1),
    'REPORTES': (page_with_letter('R', RED), 16, 1),
    'GRAFICAS': (bar_chart, 16, 1),
    'WORD': (tile_with_letter('W', BLUE), 16, 1),
    'SUMATORIA': (sigma, 16, 1),
    'CALCULADORA': (calculator, 16, 1),
}
LOGO_NAME, LOGO_SIZE = 'LOGOVORLIX', (185, 58)


def glyph(picture, side, states):
    normal = Canvas(side, side)
    picture(normal, side)
    normal.dot(0, side - 1, BACKGROUND)
    if states == 1:
        return normal
    both = Canvas(side * 2, side)
    both.paste(normal, 0)
    both.paste(normal.greyed(), side)
    return both


def main():
    root = Path(__file__).resolve().parent.parent
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else root / 'framework' / 'images'
    folder.mkdir(parents=True, exist_ok=True)
    for name, (picture, side, states) in GLYPHS.items():
        glyph(picture, side, states).save(folder / f'{name}.bmp')
    banner = Canvas(*LOGO_SIZE)
    logo(banner)
    banner.save(folder / f'{LOGO_NAME}.bmp')
    print(f'{len(GLYPHS) + 1} bitmaps written to {folder}')


if __name__ == '__main__':
    main()
