#!/usr/bin/env python3
"""Time from the start of the game's process to its first kitchen frame on
screen, in a window on an Xvfb display (started here, not timed).

    scripts/measure-startup.py [--runs N] [--app build/kitchenrush] [--level L] [-- extra app flags]

Prints each run and the median. The app logs the steady-clock time of the
first frame of each scene it puts on screen; the process start is taken on
the same clock just before it is started. The app starts on the kitchen of
level L's first job (the splash opens it at once).
"""
import argparse, os, re, statistics, subprocess, sys, tempfile, time

def free_display():
    for n in range(420, 600):
        if not os.path.exists(f"/tmp/.X{n}-lock") and not os.path.exists(f"/tmp/.X11-unix/X{n}"):
            return n
    sys.exit("no free X display number")

def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--runs", type=int, default=7)
    ap.add_argument("--app", default="build/kitchenrush")
    ap.add_argument("--scene", default="GamePlay", help="the first kitchen scene's name")
    ap.add_argument("--level", default="1", help="the level whose first job is started")
    ap.add_argument("extra", nargs="*")
    a = ap.parse_args()
    n = free_display()
    xvfb = subprocess.Popen(["Xvfb", f":{n}", "-screen", "0", "1600x1000x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{n}"):
                break
            time.sleep(0.05)
        env = dict(os.environ, DISPLAY=f":{n}")
        pattern = re.compile(r'first frame of "%s" on screen at ([0-9.]+) s' % re.escape(a.scene))
        times = []
        for i in range(a.runs):
            with tempfile.TemporaryDirectory() as user:
                t0 = time.monotonic()
                p = subprocess.run([a.app, "--userdir", user, "--level", a.level, "--after", "0.5", *a.extra],
                                   env=env, capture_output=True, text=True, timeout=60)
                m = pattern.search(p.stderr)
                if not m:
                    sys.exit(f"run {i}: no kitchen frame logged\n{p.stderr}")
                ms = (float(m.group(1)) - t0) * 1000
                times.append(ms)
                print(f"run {i}: {ms:.0f} ms")
        print(f"median {statistics.median(times):.0f} ms, best {min(times):.0f} ms, worst {max(times):.0f} ms")
    finally:
        xvfb.terminate()
        xvfb.wait()

if __name__ == "__main__":
    main()
