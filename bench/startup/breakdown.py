#!/usr/bin/env python3
"""Where a start's time goes, read from a Wine trace of the start-up benchmark.

    breakdown.py TRACE   (WINEDEBUG=+timestamp,+pid,+process,+win[,+message]; bench/startup/run
                          --trace writes one)

For each program it prints the medians over its starts (the first, unmeasured start left out), in
milliseconds from the benchmark's CreateProcess: until the main window is created, creating the
controls, from the last control until the main window is shown, and with +message the paints
from showing until the first key is dispatched, the key, the last paint, and the time spent in
each kind of control's outermost paint messages (WM_NCPAINT, WM_ERASEBKGND, WM_PAINT, WM_CTLCOLOR*). The trace itself slows every start
several times: compare the programs with each other, not with the benchmark's figures.
"""
import collections
import re
import statistics
import sys

FORM = 'app/form.cpp'
FIRST_CONTROL_ID = 1001
KINDS = ('透明标签', '定位编辑框', '编辑框', '标签', '按钮', '选择框', '分组框')
PAINT = {'WM_NCPAINT', 'WM_ERASEBKGND', 'WM_PAINT', 'WM_PRINTCLIENT', 'WM_SYNCPAINT',
         'WM_CTLCOLORSTATIC', 'WM_CTLCOLOREDIT', 'WM_CTLCOLORBTN'}
LINE = re.compile(r'^(\d+\.\d+):([0-9a-f]{4}):([0-9a-f]{4}):trace:(\w+):(.*)$')
SPY = re.compile(r'spy_(enter|exit)_message\s+\((0x[0-9a-f]+)\).*?\[[0-9a-f]{4}\] (\w+)')


def control_kinds():
    """The kind of each control id, from the form's rows in form order."""
    names = re.findall(r'NAMED\(([^)]*)\)', open(FORM, encoding='utf-8').read())[1:]
    kinds = {}
    for index, name in enumerate(names):
        kinds[FIRST_CONTROL_ID + index] = next((k for k in KINDS if name.startswith(k)), name)
    return kinds


def read_trace(path):
    """The trace lines of each process, and the launch time and program of each process."""
    lines, launches, launched = collections.defaultdict(list), {}, None
    for raw in open(path, errors='replace'):
        m = LINE.match(raw.rstrip('\n'))
        if not m:
            continue
        t, pid, channel, rest = float(m[1]) * 1000, m[2], m[4], m[5]
        lines[pid].append((t, channel, rest))
        if channel == 'process' and rest.startswith('CreateProcessInternalW app'):
            program = re.search(r'(\w+)\.exe', rest)
            launched = (t, program[1] if program else '?')
        elif channel == 'process' and 'CreateProcessInternalW started process pid' in rest:
            launches[rest.split()[-3]] = launched
    return lines, launches


class Start:
    """One program's start, read from its trace lines."""

    def __init__(self, lines, kinds):
        self.main = self.main_created = self.shown = self.key = None
        self.controls_created = []
        self.first_paint = self.last_paint_before_key = self.last_paint = None
        self.paint_ms = collections.Counter()
        self.window_kind = {}
        creating, stack = None, []
        for t, channel, rest in lines:
            if channel == 'win' and rest.startswith('WIN_CreateWindowEx'):
                creating = self.created(t, rest)
            elif channel == 'win' and rest.startswith('NtUserCreateWindowEx hwnd') and creating:
                window = int(re.search(r'hwnd (0x[0-9a-f]+)', rest)[1], 16)
                ident, parent = creating
                creating = None
                if parent == 0 and self.main is None:
                    self.main = window
                self.window_kind[window] = 'main window' if parent == 0 else kinds.get(ident, '?')
            elif channel == 'win' and rest.startswith('show_window') and self.shown is None:
                if int(re.search(r'hwnd=(0x[0-9a-f]+)', rest)[1], 16) == self.main:
                    self.shown = t
            elif channel == 'message' and 'DefWindowProc' not in rest:
                self.message(t, rest, stack)

    def created(self, t, rest):
        menu = re.search(r'menu=([0-9A-Fa-f]+)', rest)
        parent = re.search(r'parent=([0-9A-Fa-f]+)', rest)
        ident, parent = int(menu[1], 16) if menu else 0, int(parent[1], 16) if parent else 0
        if parent == 0 and self.main_created is None:
            self.main_created = t
        if ident >= FIRST_CONTROL_ID:
            self.controls_created.append(t)
        return ident, parent

    def message(self, t, rest, stack):
        m = SPY.match(rest)
        if not m:
            return
        phase, window, name = m[1], int(m[2], 16), m[3]
        if phase == 'enter':
            if name == 'WM_KEYDOWN' and self.key is None:
                self.key = t
            if name in PAINT and self.first_paint is None:
                self.first_paint = t
            stack.append((window, name, t))
            return
        while stack and stack[-1][:2] != (window, name):
            stack.pop()
        if not stack:
            return
        _, _, entered = stack.pop()
        if name not in PAINT:
            return
        self.last_paint = t
        if self.key is None:
            self.last_paint_before_key = t
        if not any(outer[1] in PAINT for outer in stack):  # time inside is counted once
            self.paint_ms['paint: ' + self.window_kind.get(window, 'other')] += t - entered

    def phases(self, launched):
        last_made = self.controls_created[-1] if self.controls_created else self.main_created
        phases = {'launch to main window created': self.main_created - launched,
                  'creating the controls': last_made - self.main_created,
                  'last control to shown': self.shown - last_made,
                  'launch to shown': self.shown - launched}
        if self.last_paint is not None:
            phases['shown to last paint before the key'] = (
                (self.last_paint_before_key or self.shown) - self.shown)
        if self.key is not None:
            phases['launch to the key (WM_KEYDOWN)'] = self.key - launched
        if self.last_paint is not None:
            phases['launch to the last paint'] = self.last_paint - launched
        phases.update(self.paint_ms)
        return phases


def main():
    kinds = control_kinds()
    lines, launches = read_trace(sys.argv[1])
    starts = collections.defaultdict(list)
    for pid, launch in launches.items():
        if pid in lines and launch:
            starts[launch[1]].append(Start(lines[pid], kinds).phases(launch[0]))
    programs = list(starts)
    measured = {p: starts[p][1:] or starts[p] for p in programs}  # the first start loads from disk
    print('medians of %s starts, ms (traced: slower than untraced)' %
          '/'.join(str(len(measured[p])) for p in programs))
    print('%-36s' % '' + ''.join('%14s' % p for p in programs))
    rows = []
    for p in programs:
        for phases in measured[p]:
            rows += [k for k in phases if k not in rows]
    for row in rows:
        cells = []
        for p in programs:
            values = [phases[row] for phases in measured[p] if row in phases]
            cells.append('%14s' % ('%.0f' % statistics.median(values) if values else '-'))
        print('%-36s' % row + ''.join(cells))


if __name__ == '__main__':
    main()
