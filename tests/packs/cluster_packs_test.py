#!/usr/bin/python3
"""Makes packs and levels on a Dask cluster of this machine and checks that they are the bytes
a local run makes: a scheduler and two workers on 127.0.0.1, a small ladder of two bands, once
as it is, once with a worker killed in the middle of a task, and once stopped and started again
on its scratch folder; then a plain generate run, a worker with another build of quillora-tools
and a task that fails. Everything it starts is stopped by its process group when it ends.

  cluster_packs_test.py --tools PATH
"""

import argparse
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SOURCE = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
MAKE_PACKS = os.path.join(SOURCE, "tools", "packs", "make-packs")
MAKE_LEVELS = os.path.join(SOURCE, "tools", "packs", "make-levels")
# Four levels of three touches, then three of up to four touches that take a worker about a
# second each: long enough for a worker to die in the middle of one.
LADDER = {
    "packs": 1,
    "bands": [4, 3],
    "steps": [
        {"depth": 3, "min_difficulty": 500, "touches": [3, 3], "min_cells": 5},
        {"depth": 4, "min_difficulty": 700, "touches": [2, 4]},
    ],
    "seeds_per_task": {"3": 5, "4": 1},
}
# A run that takes longer than this has hung.
RUN_SECONDS = 120

failures = []


def check(condition, what, detail=""):
    print(("ok: " if condition else "FAILED: ") + what, flush=True)
    if not condition:
        print(detail, flush=True)
        failures.append(what)


class Cluster:
    """A scheduler and workers on the loopback address, each in a process group of its own so
    that killing one takes the quillora-tools it runs with it."""

    def __init__(self, folder):
        self.folder = folder
        self.processes = {}
        scheduler_file = os.path.join(folder, "scheduler.json")
        self.start("scheduler", ["dask-scheduler", "--host", "127.0.0.1", "--port", "0",
                                 "--dashboard-address", "127.0.0.1:0",
                                 "--scheduler-file", scheduler_file])
        self.address = self.wait_for(lambda: self.read_address(scheduler_file), "the scheduler")

    @staticmethod
    def read_address(path):
        try:
            with open(path) as file:
                return json.load(file)["address"]
        except (OSError, ValueError, KeyError):
            return None

    def start(self, name, command, environment=None):
        log = open(os.path.join(self.folder, f"{name}.log"), "w")
        self.processes[name] = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=log,
                                                stderr=subprocess.STDOUT, env=environment,
                                                start_new_session=True)

    def start_worker(self, name):
        # The worker's private scratch folders go below the test's folder.
        scratch = os.path.join(self.folder, f"{name}-tmp")
        os.makedirs(scratch)
        self.start(name, ["dask-worker", self.address, "--host", "127.0.0.1", "--nthreads", "1",
                          "--no-nanny", "--dashboard-address", "127.0.0.1:0", "--name", name,
                          "--local-directory", os.path.join(self.folder, f"{name}-dask")],
                   {**os.environ, "TMPDIR": scratch})

    def wait_for(self, ready, what, seconds=60):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            value = ready()
            if value:
                return value
            for name, process in self.processes.items():
                if process.poll() is not None:
                    raise RuntimeError(f"{name} stopped while waiting for {what}")
            time.sleep(0.05)
        raise RuntimeError(f"no {what} after {seconds} s")

    def wait_for_workers(self, count):
        import distributed
        with distributed.Client(self.address, timeout=30) as client:
            client.wait_for_workers(count, timeout=60)

    def runs_a_task(self, name):
        """Whether the worker's process group holds a quillora-tools generate run."""
        group = self.processes[name].pid
        for entry in os.listdir("/proc"):
            if not entry.isdigit() or int(entry) == group:
                continue
            try:
                if os.getpgid(int(entry)) != group:
                    continue
                with open(f"/proc/{entry}/cmdline", "rb") as file:
                    words = file.read().split(b"\0")
            except OSError:
                continue
            if len(words) > 1 and words[1] == b"generate":
                return True
        return False

    def kill(self, name, how=signal.SIGKILL):
        process = self.processes.pop(name)
        try:
            os.killpg(process.pid, how)
        except ProcessLookupError:
            pass
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()

    def stop(self):
        for name in list(self.processes):
            self.kill(name, signal.SIGTERM)


def packs_command(tools, ladder, scratch, target, *more):
    return ["/usr/bin/python3", MAKE_PACKS, "--tools", tools, "--ladder", ladder,
            "--scratch", scratch, "--target", target, *more]


def run(command, expect_success=True):
    result = subprocess.run(command, stdin=subprocess.DEVNULL, capture_output=True, text=True,
                            timeout=RUN_SECONDS)
    if expect_success and result.returncode != 0:
        raise RuntimeError(f"{' '.join(command)} failed:\n{result.stdout}{result.stderr}")
    return result


def contents(folder):
    files = {}
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), "rb") as file:
            files[name] = file.read()
    return files


def levels_of(scratch):
    """Every level file of a scratch folder, by band folder and name, with its inode: a level
    generated again would be a new file."""
    found = {}
    root = os.path.join(scratch, "levels")
    for band in os.listdir(root):
        for name in os.listdir(os.path.join(root, band)):
            if name.endswith(".lvl"):
                found[(band, name)] = os.stat(os.path.join(root, band, name)).st_ino
    return found


def wait_while_running(process, until, what):
    deadline = time.monotonic() + RUN_SECONDS
    while process.poll() is None and time.monotonic() < deadline:
        if until():
            return True
        time.sleep(0.01)
    check(False, what)
    return False


def test_packs(tools, cluster, folder):
    ladder = os.path.join(folder, "ladder.json")
    with open(ladder, "w") as file:
        json.dump(LADDER, file)

    def path(name):
        return os.path.join(folder, name)

    run(packs_command(tools, ladder, path("local"), path("local-packs"), "--jobs", "2"))
    local = contents(path("local-packs"))
    check(list(local) == ["000.pack"], "a local run makes the ladder's pack")

    run(packs_command(tools, ladder, path("cluster"), path("cluster-packs"),
                      "--scheduler", cluster.address))
    check(contents(path("cluster-packs")) == local,
          "the cluster makes the local run's pack, byte for byte")

    # A worker dies in the middle of a task: the scheduler runs the task again on the other.
    making = subprocess.Popen(packs_command(tools, ladder, path("lost"), path("lost-packs"),
                                            "--scheduler", cluster.address),
                              stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, text=True)
    if wait_while_running(making, lambda: cluster.runs_a_task("first"),
                          "the first worker runs a task while the pack is made"):
        cluster.kill("first")
    output, _ = making.communicate(timeout=RUN_SECONDS)
    check(making.returncode == 0, "the run goes on without the killed worker", output)
    check(contents(path("lost-packs")) == local,
          "with a worker killed mid-task the cluster still makes the same pack")

    # The client is stopped once some tasks are in: started again, it keeps every level it has.
    scratch = path("stopped")
    making = subprocess.Popen(packs_command(tools, ladder, scratch, path("stopped-packs"),
                                            "--scheduler", cluster.address),
                              stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    some_done = (lambda: os.path.isdir(os.path.join(scratch, "levels"))
                 and any(name.startswith("done-")
                         for band in os.listdir(os.path.join(scratch, "levels"))
                         for name in os.listdir(os.path.join(scratch, "levels", band))))
    if wait_while_running(making, some_done, "the stopped run finishes a task first"):
        making.send_signal(signal.SIGINT)
    making.wait(timeout=RUN_SECONDS)
    kept = levels_of(scratch)
    run(packs_command(tools, ladder, scratch, path("stopped-packs"),
                      "--scheduler", cluster.address))
    again = levels_of(scratch)
    check(bool(kept) and all(again.get(level) == inode for level, inode in kept.items()),
          f"a run started again keeps the levels already made ({len(kept)})")
    check(contents(path("stopped-packs")) == local, "and makes the same pack")


def test_levels(tools, cluster, folder):
    def path(name):
        return os.path.join(folder, name)

    settings = ["--max-depth", "3", "--min-difficulty", "500", "--seeds", "0:12"]
    run([tools, "generate", *settings, "--out", path("generated")])
    made = [MAKE_LEVELS, "--scheduler", cluster.address, "--tools", tools, *settings]
    run([*made, "--out", path("made"), "--seeds-per-task", "5"])
    check(contents(path("made")) == contents(path("generated")),
          "make-levels writes the files of quillora-tools generate, byte for byte")

    other = path("other-tools")
    with open(other, "w") as file:
        file.write("#!/bin/sh\necho 'quillora-tools 0.0'\n"
                   "echo 'cipher key fingerprint 0123456789abcdef'\n")
    failing = path("failing-tools")
    with open(failing, "w") as file:
        file.write(f"#!/bin/sh\n[ \"$1\" = --version ] && exec '{tools}' --version\n"
                   "echo 'quillora-tools generate: cannot write the level: disk full' >&2\n"
                   "exit 1\n")
    # A worker's tool that makes a file of another seed and one that is no level file: the
    # client writes only the files of a task's own seeds.
    stray = path("stray-tools")
    with open(stray, "w") as file:
        file.write(f"#!/bin/sh\n[ \"$1\" = --version ] && exec '{tools}' --version\n"
                   "while [ \"$1\" != --out ]; do shift; done\n"
                   "echo x > \"$2/T01_A01_D0001_999.lvl\"\n"
                   "echo x > \"$2/notes.txt\"\n")
    for script in (other, failing, stray):
        os.chmod(script, 0o755)
    refused = run([*made, "--out", path("refused"), "--worker-tools", other], False)
    check(refused.returncode != 0 and "another build of quillora-tools" in refused.stderr
          and "quillora-tools 0.0, cipher key fingerprint 0123456789abcdef" in refused.stderr,
          "a worker with another build refuses the task", refused.stderr)
    failed = run([*made, "--out", path("failed"), "--worker-tools", failing], False)
    check(failed.returncode != 0
          and "cannot write the level: disk full" in failed.stderr,
          "a task that fails stops the run with its message", failed.stderr)
    strayed = run([*made, "--out", path("strayed"), "--worker-tools", stray], False)
    check(strayed.returncode != 0 and "sent back other files: 'T01_A01_D0001_999.lvl'"
          in strayed.stderr, "files of other seeds than a task's are refused", strayed.stderr)
    check(not any(os.listdir(path(name)) for name in ("refused", "failed", "strayed")),
          "and nothing is written")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tools", required=True)
    tools = os.path.abspath(parser.parse_args().tools)
    folder = tempfile.mkdtemp(prefix="quillora-cluster-")
    cluster = None
    try:
        cluster = Cluster(folder)
        cluster.start_worker("first")
        cluster.start_worker("second")
        cluster.wait_for_workers(2)
        test_levels(tools, cluster, folder)
        test_packs(tools, cluster, folder)
    except (OSError, RuntimeError, subprocess.TimeoutExpired) as error:
        check(False, str(error))
    finally:
        if cluster is not None:
            cluster.stop()
        if failures:
            for log in sorted(name for name in os.listdir(folder) if name.endswith(".log")):
                with open(os.path.join(folder, log)) as file:
                    print(f"--- {log}\n{file.read()[-3000:]}")
        shutil.rmtree(folder, ignore_errors=True)
    print(f"{len(failures)} failed" if failures else "every check passed")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
