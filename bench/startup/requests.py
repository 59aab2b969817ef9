#!/usr/bin/env python3
"""The wineserver requests of each start, read from the server's own trace.

    requests.py TRACE   (the wineserver's output with WINEDEBUG=+server; bench/startup/run
                         --requests writes one)

Under Wine much of what a program asks of the system is a round trip to the wineserver (window
properties, window lists, the focus, paint regions), and a round trip costs the same whether the
machine is busy or not; counting them tells how much of a start is waiting on the server, with no
noise. For each program it prints the median number of requests per start, whole processes from
launch to exit, then the requests quorvane.exe makes more or less often than the bare form.
"""
import collections
import re
import statistics
import sys

PROGRAMS = ('quorvane', 'bare_form', 'empty_window')
REQUEST = re.compile(r'^([0-9a-f]{4}): (\w+)\((.*)$')
SHOWN_DIFFERENCES = 12


def read_starts(path):
    """The request counts of each started program's process, by program."""
    thread_process, process_program, starting = {}, {}, None
    counts = collections.defaultdict(collections.Counter)
    for line in open(path, errors='replace'):
        m = REQUEST.match(line)
        if not m:
            continue
        thread, request, rest = m.groups()
        reply = rest.startswith(')')
        if request == 'new_process' and not reply:
            named = [name for name in re.findall(r'\\(\w+)\.exe', rest) if name in PROGRAMS]
            starting = named[0] if named else None
        elif request == 'new_process' and starting:
            process_program[re.search(r'pid=([0-9a-f]{4})', rest)[1]] = starting
        elif request in ('init_first_thread', 'new_thread') and reply:
            ids = re.search(r'pid=([0-9a-f]{4}), tid=([0-9a-f]{4})', rest)
            if ids:
                thread_process[ids[2]] = ids[1]
        if reply:
            continue
        process = thread_process.get(thread)
        if process in process_program:
            counts[process][request] += 1
    starts = collections.defaultdict(list)
    for process, requests in counts.items():
        starts[process_program[process]].append(requests)
    return starts


def median_counts(starts):
    names = {name for requests in starts for name in requests}
    return {name: statistics.median(requests[name] for requests in starts) for name in names}


def main():
    starts = read_starts(sys.argv[1])
    print('wineserver requests per start (median over starts, launch to exit)')
    for program in PROGRAMS:
        if starts[program]:
            total = statistics.median(sum(r.values()) for r in starts[program])
            print(f'  {program + ".exe":<18}{total:>8.0f}  ({len(starts[program])} starts)')
    if not (starts['quorvane'] and starts['bare_form']):
        return
    ours, bare = median_counts(starts['quorvane']), median_counts(starts['bare_form'])
    names = sorted(set(ours) | set(bare), key=lambda n: -abs(ours.get(n, 0) - bare.get(n, 0)))
    print(f'\n  {"request":<28}{"quorvane":>9}{"bare":>7}{"more":>7}')
    for name in names[:SHOWN_DIFFERENCES]:
        more = ours.get(name, 0) - bare.get(name, 0)
        if more:
            print(f'  {name:<28}{ours.get(name, 0):>9.0f}{bare.get(name, 0):>7.0f}{more:>+7.0f}')


if __name__ == '__main__':
    main()
