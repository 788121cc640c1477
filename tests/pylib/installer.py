"""The Windows installer in tests: its tables as msiinfo reads them, further
builds of it, and the Windows side of an installation under Wine (msiexec,
the registry, the service manager)."""

import os
import struct
import subprocess

from wine_prefix import windows_path

SOURCE = os.environ["NORVEX_SOURCE_DIR"]
BUILD = os.environ["NORVEX_BUILD_DIR"]
MSI = os.path.join(BUILD, "norvex_mail_notification-x64.msi")
STAGED_EXE = os.path.join(BUILD, "package", "norvex_mail_notification",
                          "norvex_mail_notification.exe")
ACTIONS_DLL = os.path.join(BUILD, "norvex_service_actions.dll")
SAMPLE = os.path.join(SOURCE, "packaging", "corvane.toml")
MAKE_MSI = os.path.join(SOURCE, "packaging", "windows", "make-msi")
SERVICE = "norvex-mail-notification"
SERVICE_KEY = rf"HKLM\System\CurrentControlSet\Services\{SERVICE}"
EVENT_SOURCE_KEY = (r"HKLM\SYSTEM\CurrentControlSet\Services\EventLog\Application"
                    r"\Norvex Mail Notification")
UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall"
STOPPED, RUNNING = "1", "4"


def table(msi, name):
    """The rows of table `name` as dicts by column name ([] when the package
    has no such table)."""
    run = subprocess.run(["msiinfo", "export", msi, name], capture_output=True, text=True)
    if run.returncode != 0:
        return []
    lines = run.stdout.splitlines()
    columns = lines[0].split("\t")
    return [dict(zip(columns, line.split("\t"))) for line in lines[3:] if line]


def property_value(msi, name):
    return {r["Property"]: r["Value"] for r in table(msi, "Property")}[name]


def _fixed_file_info(data):
    # VS_VERSIONINFO: the key "VS_VERSION_INFO" in UTF-16, padding to 32 bits,
    # then VS_FIXEDFILEINFO.
    key = "VS_VERSION_INFO\0".encode("utf-16-le")
    at = data.find(key)
    assert at >= 0, "no version resource"
    at = (at + len(key) + 3) & ~3
    assert struct.unpack_from("<I", data, at)[0] == 0xFEEF04BD, "no VS_FIXEDFILEINFO"
    return at


def file_version(exe):
    """The four-part file version of the .exe's VS_FIXEDFILEINFO."""
    with open(exe, "rb") as f:
        data = f.read()
    ms, ls = struct.unpack_from("<2I", data, _fixed_file_info(data) + 8)
    return f"{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}"


def rebuilt(exe, out, build, tail=b""):
    """A copy of `exe` as a later build would be: file and product version
    with `build` as the fourth field, and `tail` appended so that a test can
    tell the copies apart."""
    with open(exe, "rb") as f:
        data = bytearray(f.read())
    at = _fixed_file_info(data)
    for offset in (12, 20):  # dwFileVersionLS, dwProductVersionLS
        ls = struct.unpack_from("<I", data, at + offset)[0]
        struct.pack_into("<I", data, at + offset, (ls & 0xFFFF0000) | build)
    with open(out, "wb") as f:
        f.write(bytes(data) + tail)
    return out


def make_msi(exe, out):
    subprocess.run([MAKE_MSI, exe, SAMPLE, ACTIONS_DLL, out], check=True,
                   capture_output=True, timeout=120)
    return out


class WineSystem:
    """msiexec, reg and sc of one Wine prefix."""

    def __init__(self, env):
        self.env = env

    def wine(self, *args, timeout=120):
        return subprocess.run(["wine", *args], env=self.env, stdin=subprocess.DEVNULL,
                              capture_output=True, timeout=timeout)

    def msiexec(self, action, msi):
        return self.wine("msiexec", action, windows_path(msi), "/qn", timeout=300)

    def registry(self, key):
        """The values of `key` by name as (type, data), or None when the key
        does not exist."""
        run = self.wine("reg", "query", key)
        if run.returncode != 0:
            return None
        values = {}
        for line in run.stdout.decode(errors="replace").splitlines():
            parts = line.strip().split(None, 2)
            if len(parts) >= 2 and parts[1].startswith("REG_"):
                values[parts[0]] = (parts[1], parts[2] if len(parts) == 3 else "")
        return values

    def installed_versions(self):
        run = self.wine("reg", "query", UNINSTALL_KEY, "/s")
        versions, name = [], None
        for line in run.stdout.decode(errors="replace").splitlines():
            parts = line.strip().split(None, 2)
            if len(parts) == 3 and parts[0] == "DisplayName":
                name = parts[2]
            if len(parts) == 3 and parts[0] == "DisplayVersion" and name == "Norvex Mail Notification":
                versions.append(parts[2])
        return versions

    def service_state(self):
        out = self.wine("sc", "query", SERVICE).stdout.decode(errors="replace")
        for line in out.splitlines():
            if line.strip().startswith("STATE"):
                return line.split(":", 1)[1].split()[0]
        return None
