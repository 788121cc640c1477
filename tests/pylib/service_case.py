"""The set-up and tear-down that every Linux test of a running notifier
shares: a temporary folder of the test's own holding the controller
stand-in and the notifier's installation (conf, logs, bin/norvexctl), and,
when the test asks, a mail server on loopback. Everything is ended and
removed at the test's end, the notifier first."""

import os
import shutil
import tempfile
import unittest

import launchers
import mail_checks
import service_runs
import smtp_servers


def install(tmp, launcher=None):
    """The controller stand-in and the notifier of one installation in
    `tmp`: (controller, notifier)."""
    launcher = launcher or launchers.Native(os.environ["NORVEX_EXE"])
    controller = service_runs.ControllerLog(os.path.join(tmp, "controller"))
    notifier = service_runs.Notifier(launcher, os.path.join(tmp, "home"), controller)
    return controller, notifier


class ServiceTestCase(unittest.TestCase):
    """A TestCase whose tests each have self.tmp, self.controller and
    self.notifier (service_runs.Notifier, not started). `tmp_name` names the
    temporary folder."""

    tmp_name = "service"

    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix=f"norvex-{self.tmp_name}-")
        self.addCleanup(shutil.rmtree, self.tmp, ignore_errors=True)
        self.controller, self.notifier = install(self.tmp)
        self.addCleanup(self.notifier.kill)

    def mail_server(self, **kwargs):
        """A mail server on loopback (smtp_servers.SmtpServer, not started),
        its mails kept in the test's folder."""
        return smtp_servers.SmtpServer(os.path.join(self.tmp, "mail"), **kwargs)

    def started_mail_server(self, **kwargs):
        """A mail server already running, stopped at the test's end."""
        server = self.mail_server(**kwargs).start()
        self.addCleanup(server.stop)
        return server

    def configure(self, **kwargs):
        """Writes the notifier's corvane.toml (mail_checks.write_config)."""
        mail_checks.write_config(self.notifier.conf, **kwargs)
