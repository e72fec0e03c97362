#!/usr/bin/python3
"""Takes the main-window pictures of the user guides again from the program.

Runs build/ci/app/Quendra under its own Xvfb, with settings kept in a
temporary home, drives it with xdotool as a student would (menus, dialogs,
mouse on the panes) and grabs its windows with xwd. Without a window manager
a popup menu is a window of its own: it is grabbed apart and laid over the
main window where it stands.

    /usr/bin/python3 scripts/guide-pictures.py [build/ci/app/Quendra]

Needs Xvfb, xdotool, xwd (x11-apps) and python3-numpy; writes docs/images/.
"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib

import numpy as np

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
APP = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else os.path.join(ROOT, 'build/ci/app/Quendra')
IMAGES = os.path.join(ROOT, 'docs/images')
WORK = tempfile.mkdtemp(prefix='quendra-pictures-')

# Where the parameter dialogs (565 x 259 at scale 1) keep their controls.
DIALOG_WIDTH = 565
FIRST_VARIANT, SECOND_VARIANT, SEQUENCE_FIELD, OK_BUTTON = (341, 148), (341, 174), (436, 99), (509, 234)
MENU_KEYS = {
    'it': {'amp': ['a'], 'freq': ['r', 'Return'], 'phase': ['f'], 'qam': ['q']},
    'en': {'amp': ['a'], 'freq': ['f'], 'phase': ['p'], 'qam': ['q']},
}


def read_xwd(path):
    """The pixels of a 24/32-bit ZPixmap xwd file as rows of RGB."""
    data = open(path, 'rb').read()
    header = struct.unpack('>25I', data[:100])
    size, width, height, byte_order, line_bytes, colours = \
        header[0], header[4], header[5], header[7], header[12], header[19]
    start = size + colours * 12
    pixels = np.frombuffer(data[start:start + line_bytes * height], dtype=np.uint8)
    pixels = pixels.reshape(height, line_bytes)[:, :width * 4].reshape(height, width, 4)
    return pixels[:, :, [2, 1, 0]] if byte_order == 0 else pixels[:, :, [1, 2, 3]]


def write_png(path, rgb):
    height, width, _ = rgb.shape
    raw = b''.join(b'\x00' + np.ascontiguousarray(row).tobytes() for row in rgb)

    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))
    with open(path, 'wb') as out:
        out.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0))
                  + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def output(command):
    return subprocess.run(command, capture_output=True, text=True).stdout.strip()


class Session:
    """The program on a display of its own, in one language."""

    def __init__(self, display, lang, scale=None):
        self.display = display
        self.server = subprocess.Popen(['Xvfb', f':{display}', '-screen', '0', '2400x1600x24', '-nolisten', 'tcp'],
                                       stderr=subprocess.DEVNULL)
        time.sleep(1)
        os.environ['DISPLAY'] = f':{display}'
        home = os.path.join(WORK, f'home{display}')
        os.makedirs(os.path.join(home, 'config'))
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, 'config'))
        if scale:
            env['QT_SCALE_FACTOR'] = str(scale)
        self.app = subprocess.Popen([APP, '--lang', lang], env=env,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.lang = lang
        time.sleep(3)
        self.window = self.windows()[0]

    def windows(self):
        return output(['xdotool', 'search', '--pid', str(self.app.pid), '--onlyvisible']).split()

    def xdo(self, *arguments):
        subprocess.run(['xdotool', *map(str, arguments)])
        time.sleep(0.3)

    def geometry(self, window=None):
        text = output(['xdotool', 'getwindowgeometry', window or self.window])
        x, y = text.split('Position: ')[1].split(' ')[0].split(',')
        width, height = text.split('Geometry: ')[1].split('x')
        return int(x), int(y), int(width), int(height)

    def resize(self, width, height):
        self.xdo('windowmove', self.window, 0, 0)
        self.xdo('windowsize', self.window, width, height)
        time.sleep(1)

    def point(self, x, y):
        """Moves the mouse to (x, y) of the main window."""
        left, top, _, _ = self.geometry()
        self.xdo('mousemove', left + int(x), top + int(y))

    def grab(self, window=None):
        path = os.path.join(WORK, f'grab{self.display}.xwd')
        subprocess.run(f'xwd -id {window or self.window} -silent > {path}', shell=True, check=True)
        return read_xwd(path)

    def modulate(self, family, second_variant=False, sequence=None):
        self.point(300, 300)
        self.xdo('windowfocus', self.window)  # no window manager gives it back after a dialog
        self.xdo('key', 'alt+m')
        for key in MENU_KEYS[self.lang][family]:
            self.xdo('key', key)
        time.sleep(1.2)
        dialog = [w for w in self.windows() if w != self.window][0]
        left, top, width, _ = self.geometry(dialog)
        scale = width / DIALOG_WIDTH

        def click(spot):
            self.xdo('mousemove', left + round(spot[0] * scale), top + round(spot[1] * scale))
            self.xdo('click', 1)
        click(SECOND_VARIANT if second_variant else FIRST_VARIANT)
        if sequence:
            click(SEQUENCE_FIELD)
            self.xdo('key', 'ctrl+a')
            self.xdo('type', sequence)
        click(OK_BUTTON)
        time.sleep(1.5)
        self.point(self.geometry()[2] - 5, 5)  # off the panes: the status bar says "Ready"
        time.sleep(0.5)

    def close(self):
        self.app.kill()
        self.app.wait()
        self.server.kill()
        self.server.wait()


def save(name, rgb):
    write_png(os.path.join(IMAGES, name), rgb)
    print(name, f'{rgb.shape[1]}x{rgb.shape[0]}')


def trace_layout(rgb):
    """The trace's first and last columns and the rows of the three plots."""
    warm = (rgb[:, :, 0] > 170) & (rgb[:, :, 1] > 140) & (rgb[:, :, 2] < 130)
    warm[:90] = False  # the toolbar's yellow icons
    rows = np.where(warm.any(axis=1))[0]
    columns = np.where(warm.any(axis=0))[0]
    gaps = np.where(np.diff(rows) > 10)[0]
    panes = [(rows[0], rows[gaps[0]]), (rows[gaps[0] + 1], rows[gaps[1]]), (rows[gaps[1] + 1], rows[-1])]
    return warm, columns.min(), columns.max(), panes


def zoom_pictures(display, lang, band_name, cursors_name):
    """Dragging the band from 5.5 to 10.8 ms; then zoomed, with the fixed
    cursors on two carrier crests one period apart and the mouse at 9.3 ms."""
    session = Session(display, lang)
    session.resize(1000, 640)
    session.modulate('amp')
    _, left, right, panes = trace_layout(session.grab().astype(int))
    column = lambda ms: left + (right - left) * ms / 20.0  # the whole signal is 20 ms
    middle = lambda pane: (panes[pane][0] + panes[pane][1]) // 2
    session.point(column(5.5), middle(0))
    session.xdo('mousedown', 1)
    for fraction in np.linspace(0, 1, 8)[1:]:
        session.point(column(5.5 + fraction * 5.3), middle(0))
    time.sleep(0.5)
    save(band_name, session.grab())
    session.xdo('mouseup', 1)
    session.point(995, 5)
    time.sleep(1)

    warm, _, _, _ = trace_layout(session.grab().astype(int))
    carrier = warm[panes[1][0] - 5:panes[1][1] + 5]
    tops = np.array([np.argmax(carrier[:, x]) if carrier[:, x].any() else 10**6 for x in range(carrier.shape[1])])
    crest_columns = np.where(tops == tops.min())[0]
    crests = [run.mean() for run in np.split(crest_columns, np.where(np.diff(crest_columns) > 1)[0] + 1)]
    crests = [c for c in crests if left + 3 < c < right - 3]  # those cut by the plot's edges are not crests
    slope, start = np.polyfit(np.arange(len(crests)), crests, 1)
    first = round(start + 3 * slope)  # the crests inside are at 6.17, 6.83, 7.5, 8.17 ... ms
    second = first + round(slope)
    session.point(first, middle(1))
    session.xdo('click', 1)
    time.sleep(1)
    session.point(second, middle(1))
    session.xdo('keydown', 'shift')
    session.xdo('click', 1)
    session.xdo('keyup', 'shift')
    time.sleep(1)
    session.point(round(second + (9.3 - 8.8333) / 0.66667 * slope), middle(2))
    time.sleep(1)
    save(cursors_name, session.grab())
    session.close()


def main_windows(display, lang, prefix):
    """The window as it opens, after ASK with the proposed values; the View
    menu open on the time in seconds; the modulated pane of each variant."""
    session = Session(display, lang)
    session.modulate('amp')
    ask = session.grab()
    if lang == 'it':
        save('guida-finestra-principale.png', ask)
        save('main-window.png', ask)
    else:
        save('guide-main-window.png', ask)

    session.xdo('windowfocus', session.window)
    session.xdo('key', 'alt+v')
    time.sleep(1)
    session.xdo('key', 'Down')
    session.xdo('key', 'Down')
    time.sleep(0.8)
    picture = session.grab()
    left, top, _, _ = session.geometry()
    for menu in (w for w in session.windows() if w != session.window):
        x, y, width, height = session.geometry(menu)
        picture[y - top:y - top + height, x - left:x - left + width] = session.grab(menu)
    save('guida-tempo-secondi.png' if lang == 'it' else 'guide-time-seconds.png', picture)
    session.xdo('key', 'Escape')
    session.xdo('key', 'Escape')

    variants = [('ask', 'amp', False, None), ('ook', 'amp', True, None), ('fsk', 'freq', False, None),
                ('cpfsk', 'freq', True, None), ('psk', 'phase', False, None), ('dpsk', 'phase', True, None),
                ('qam4', 'qam', False, '00011011'), ('qam16', 'qam', True, '1111000010010110')]
    for tag, family, second, sequence in variants:
        session.modulate(family, second, sequence)
        save(f'{prefix}-vmto-{tag}.png', session.grab()[372:522])  # caption and plot of the modulated pane
    session.modulate('qam', False, '11100100')
    save('guida-bit-qam4.png' if lang == 'it' else 'guide-bits-qam4.png', session.grab())
    session.close()


def exported_panes(display):
    """File > Export Picture > Three Panes, as a PNG file."""
    session = Session(display, 'it')
    session.modulate('amp')
    path = os.path.join(WORK, 'riquadri.png')
    session.xdo('windowfocus', session.window)
    session.xdo('key', 'ctrl+e')
    time.sleep(2)
    dialog = [w for w in session.windows() if w != session.window][0]
    session.xdo('windowfocus', dialog)
    session.xdo('type', path)
    session.xdo('key', 'Return')
    time.sleep(2)
    session.close()
    shutil.copyfile(path, os.path.join(IMAGES, 'guida-immagine-riquadri.png'))
    print('guida-immagine-riquadri.png')


def double_scale(display):
    session = Session(display, 'it', scale=2)
    session.resize(1736, 1084)
    session.modulate('amp')
    save('main-window-2x.png', session.grab())
    session.close()


if __name__ == '__main__':
    try:
        zoom_pictures(71, 'it', 'guida-zoom-banda.png', 'guida-zoom-cursori.png')
        zoom_pictures(72, 'en', 'guide-zoom-band.png', 'guide-zoom-cursors.png')
        main_windows(73, 'it', 'guida')
        main_windows(74, 'en', 'guide')
        exported_panes(75)
        double_scale(76)
    finally:
        shutil.rmtree(WORK, ignore_errors=True)
