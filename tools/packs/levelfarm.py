"""What make-packs and make-levels share: level files written whole, the progress line, and
`quillora-tools generate` run for a range of seeds, here or on the workers of a Dask cluster.

A seed always gives the same level file, so ranges of seeds are work that any machine can do in
any order. On a cluster each task runs `quillora-tools generate` for one bounded range in a
private scratch folder of its worker and sends back the names and bytes of the level files;
the client writes them into its own folder as a local run would. A worker that is lost has its
task run again elsewhere by the scheduler; a task that fails otherwise stops the run with its
message. Every task first checks that the worker's quillora-tools is the client's build (same
version and cipher key), since another build would make other levels from the same seeds.
"""

import os
import re
import socket
import subprocess
import sys
import tempfile
import threading
import time
import uuid

LEVEL_NAME = re.compile(r"^T(\d+)_A(\d+)_D(\d+)_(-?\d+)\.lvl$")

# Seeds per generate run by depth limit: one seed of a deep step can take minutes, a shallow one
# milliseconds.
SEEDS_PER_TASK = {1: 200, 2: 200, 3: 50, 4: 4, 5: 1}


class RunFailed(Exception):
    """A run that cannot go on; its text says why."""


def seed_of(name):
    match = LEVEL_NAME.match(name)
    return int(match.group(4)) if match else None


def write_whole(directory, name, data):
    """Puts a file in place as quillora-tools does: a temporary file of its own beside it,
    flushed to the disk, renamed over the name, and the folder flushed."""
    path = os.path.join(directory, name)
    temporary = f"{path}.{os.getpid()}-{uuid.uuid4().hex[:12]}.part"
    handle = os.open(temporary, os.O_WRONLY | os.O_CREAT | os.O_EXCL | os.O_NOFOLLOW, 0o666)
    try:
        with os.fdopen(handle, "wb") as file:
            file.write(data)
            file.flush()
            os.fsync(file.fileno())
        os.replace(temporary, path)
    except BaseException:
        if os.path.exists(temporary):
            os.unlink(temporary)
        raise
    folder = os.open(directory, os.O_RDONLY | os.O_DIRECTORY)
    try:
        os.fsync(folder)
    finally:
        os.close(folder)


def duration(seconds):
    whole = max(0, int(seconds))
    if whole >= 3600:
        return f"{whole // 3600}:{whole // 60 % 60:02d}:{whole % 60:02d}"
    return f"{whole // 60}:{whole % 60:02d}"


class Progress:
    """One line on a terminal, redrawn in place: levels done, levels left, workers and the time
    left at the pace so far. Nothing when the output is not a terminal."""

    def __init__(self, total, stream=sys.stdout):
        self.total = total
        self.stream = stream
        self.live = stream.isatty()
        self.started = time.monotonic()
        self.shown = False

    def elapsed(self):
        return time.monotonic() - self.started

    def show(self, done, workers):
        if not self.live:
            return
        left = max(0, self.total - done)
        if done == 0:
            pace = "time left unknown"
        else:
            pace = f"{duration(self.elapsed() / done * left)} left"
        levels = "level" if done == 1 else "levels"
        plural = "" if workers == 1 else "s"
        line = f"{done} {levels} done, {left} left, {workers} worker{plural}, {pace}"
        self.stream.write(f"\r\033[K{line}")
        self.stream.flush()
        self.shown = True

    def close(self):
        if self.shown:
            self.stream.write("\r\033[K")
            self.stream.flush()
            self.shown = False


def tool_version(tools):
    """The two lines `quillora-tools --version` prints: version and key fingerprint."""
    try:
        result = subprocess.run([tools, "--version"], stdin=subprocess.DEVNULL,
                                capture_output=True, text=True, timeout=60)
    except OSError as error:
        raise RunFailed(f"cannot run {tools}: {error}") from None
    if result.returncode != 0 or not result.stdout.startswith("quillora-tools "):
        raise RunFailed(f"{tools} --version does not name a quillora-tools build:\n"
                        f"{result.stdout}{result.stderr}")
    return result.stdout


def one_line(text):
    return text.strip().replace("\n", ", ")


def generate_command(tools, depth, min_difficulty, first, end, out):
    return [tools, "generate", "--max-depth", str(depth), "--min-difficulty",
            str(min_difficulty), "--seeds", f"{first}:{end}", "--out", out, "--jobs", "1"]


def generate_on_worker(tools, version, depth, min_difficulty, first, end):
    """The task a worker runs: the level files of seeds first to end (left out), generated in a
    scratch folder of its own, as a list of (name, bytes)."""
    here = socket.gethostname()
    try:
        found = subprocess.run([tools, "--version"], stdin=subprocess.DEVNULL,
                               capture_output=True, text=True, timeout=60)
    except OSError as error:
        raise RuntimeError(f"the worker on {here} cannot run {tools}: {error}") from None
    if found.stdout != version:
        raise RuntimeError(
            f"the worker on {here} has another build of quillora-tools at {tools}, which "
            f"would make other levels: it reports {one_line(found.stdout)!r} where the "
            f"client's reports {one_line(version)!r}")
    with tempfile.TemporaryDirectory(prefix="quillora-levels-") as scratch:
        command = generate_command(tools, depth, min_difficulty, first, end, scratch)
        result = subprocess.run(command, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                stderr=subprocess.PIPE, text=True)
        if result.returncode != 0:
            raise RuntimeError(f"on {here}, {' '.join(command)} failed:\n{result.stderr}")
        levels = []
        for name in sorted(os.listdir(scratch)):
            with open(os.path.join(scratch, name), "rb") as file:
                levels.append((name, file.read()))
        return levels


def check_levels(levels, first, end):
    """The levels a task sent back, refused unless they are one level file for each seed of its
    range: the client writes them under these names."""
    seeds = [seed_of(name) if isinstance(name, str) else None for name, _ in levels]
    if (None in seeds or sorted(seeds) != list(range(first, end))
            or not all(isinstance(data, bytes) for _, data in levels)):
        names = ", ".join(repr(name) for name, _ in levels)
        raise RunFailed(f"the task for seeds {first}:{end} sent back other files: {names}")
    return levels


class LocalGenerator:
    """Runs each range as a `quillora-tools generate` process of this machine, straight into
    the folder."""

    def __init__(self, tools, jobs):
        self.tools = tools
        self.jobs = jobs
        self.processes = set()
        self.stopping = False
        self.lock = threading.Lock()

    def workers(self):
        return self.jobs

    def threads(self):
        return self.jobs

    def generate(self, depth, min_difficulty, first, end, directory):
        """True when the files of the range are in place; False when the run was stopped."""
        command = generate_command(self.tools, depth, min_difficulty, first, end, directory)
        with self.lock:
            if self.stopping:
                return False
            process = subprocess.Popen(command, stdin=subprocess.DEVNULL,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                       text=True)
            self.processes.add(process)
        _, errors = process.communicate()
        with self.lock:
            self.processes.discard(process)
        if self.stopping:
            return False
        if process.returncode != 0:
            raise RunFailed(f"{' '.join(command)} failed:\n{errors}")
        return True

    def stop(self):
        with self.lock:
            self.stopping = True
            for process in self.processes:
                process.terminate()

    def close(self):
        pass


class ClusterGenerator:
    """Runs each range as a task on the workers of a Dask scheduler and writes what comes back."""

    def __init__(self, address, tools, worker_tools):
        try:
            import cloudpickle
            import distributed
        except ImportError:
            raise RunFailed("--scheduler needs Dask's distributed package (Debian's "
                            "python3-distributed, which scripts/setup installs) and this "
                            "script run by /usr/bin/python3") from None
        # The workers need not have this file: the task travels by value, with the functions of
        # this module it calls.
        cloudpickle.register_pickle_by_value(sys.modules[__name__])
        self.version = tool_version(tools)
        self.worker_tools = worker_tools
        try:
            self.client = distributed.Client(address, timeout=30)
        except OSError as error:
            raise RunFailed(f"cannot reach the scheduler at {address}: {error}") from None
        self.lost = distributed.scheduler.KilledWorker
        self.futures = set()
        self.stopping = False
        self.lock = threading.Lock()

    def workers(self):
        return len(self.client.nthreads())

    def threads(self):
        return sum(self.client.nthreads().values())

    def fetch(self, depth, min_difficulty, first, end):
        """The checked (name, bytes) of the range; None when the run was stopped."""
        with self.lock:
            if self.stopping:
                return None
            # Not pure: a task lost with its worker must run again, not be taken as done.
            future = self.client.submit(generate_on_worker, self.worker_tools, self.version,
                                        depth, min_difficulty, first, end, pure=False)
            self.futures.add(future)
        try:
            levels = future.result()
        except self.lost as error:
            raise RunFailed(f"the task for seeds {first}:{end} was lost with every worker that "
                            f"took it ({error})") from None
        except Exception as error:
            if self.stopping:
                return None
            raise RunFailed(str(error)) from None
        finally:
            with self.lock:
                self.futures.discard(future)
        return check_levels(levels, first, end)

    def generate(self, depth, min_difficulty, first, end, directory):
        levels = self.fetch(depth, min_difficulty, first, end)
        if levels is None:
            return False
        # In seed order, as a local run writes them, so that a run stopped halfway has made
        # the first seeds of the range.
        for name, data in sorted(levels, key=lambda level: seed_of(level[0])):
            write_whole(directory, name, data)
        return True

    def stop(self):
        with self.lock:
            self.stopping = True
            futures = list(self.futures)
        self.client.cancel(futures)

    def close(self):
        self.client.close()
