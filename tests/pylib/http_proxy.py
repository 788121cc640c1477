"""A real HTTP proxy on loopback for tests: Debian's tinyproxy in the
foreground, on a free port, with its configuration and log in a folder of
the test's own. It accepts clients from 127.0.0.1 only and CONNECT to any
port (no ConnectPort line), as a site's proxy for HTTPS would.

    with HttpProxy(tmpdir) as proxy:
        ... use proxy.url ("http://127.0.0.1:N") ...
        proxy.connects()   # ["127.0.0.1:443", ...]: the CONNECT targets seen
"""

import os
import re
import socket
import subprocess
import time

from smtp_servers import free_port


class HttpProxy:
    def __init__(self, workdir):
        self.dir = os.path.abspath(workdir)
        os.makedirs(self.dir, exist_ok=True)
        self.log_file = os.path.join(self.dir, "tinyproxy.log")
        self.conf_file = os.path.join(self.dir, "tinyproxy.conf")
        self.port = None
        self._proc = None

    @property
    def url(self):
        return f"http://127.0.0.1:{self.port}"

    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *exc):
        self.stop()

    def start(self, attempts=5):
        for _ in range(attempts):
            self.port = free_port()
            with open(self.conf_file, "w") as f:
                f.write(f"Port {self.port}\n"
                        "Listen 127.0.0.1\n"
                        "Timeout 30\n"
                        f'LogFile "{self.log_file}"\n'
                        "LogLevel Info\n"
                        "MaxClients 20\n"
                        "Allow 127.0.0.1\n"
                        "DisableViaHeader Yes\n")
            # -d: stay in the foreground, so the test owns the process.
            with open(os.path.join(self.dir, "tinyproxy.err"), "ab") as err:
                self._proc = subprocess.Popen(["tinyproxy", "-d", "-c", self.conf_file],
                                              stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                              stderr=err)
            if self._wait_listening():
                return self
            self.stop()  # the port was taken meanwhile: another one
        raise RuntimeError(f"tinyproxy did not start; see {self.dir}")

    def _wait_listening(self, timeout=10.0):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            if self._proc.poll() is not None:
                return False
            try:
                socket.create_connection(("127.0.0.1", self.port), timeout=1).close()
                return True
            except OSError:
                time.sleep(0.05)
        return False

    def stop(self):
        if self._proc is not None:
            self._proc.terminate()
            try:
                self._proc.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self._proc.kill()
                self._proc.wait()
            self._proc = None

    def log(self):
        try:
            with open(self.log_file, errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def connects(self):
        """The targets ("host:port") of the CONNECT requests in the log."""
        return re.findall(r'Request \(file descriptor \d+\): CONNECT (\S+) HTTP/1\.[01]',
                          self.log())
