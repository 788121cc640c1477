"""scripts/demo --reports 2 ends by itself after two delivered reports."""
import os
import subprocess
import unittest

SOURCE = os.environ["NORVEX_SOURCE_DIR"]


class Demo(unittest.TestCase):
    def test_two_reports_then_exit_zero(self):
        run = subprocess.run([os.path.join(SOURCE, "scripts", "demo"), "--reports", "2"],
                             stdin=subprocess.DEVNULL, capture_output=True, timeout=400)
        out = run.stdout.decode(errors="replace")
        self.assertEqual(run.returncode, 0, out + run.stderr.decode(errors="replace"))
        self.assertIn("Send Test Mail Successfully.", run.stderr.decode(errors="replace"))
        self.assertIn("Subject:  Test Mail from Trevalon Server(", out)
        self.assertEqual(out.count("Subject:  Trevalon Server("), 2, out)
        self.assertIn("report 2 delivered", out)
        self.assertIn("Virtual disk 0 rebuild finished", out)
        self.assertIn("Trevalon Mail Notification End", out)


if __name__ == "__main__":
    unittest.main()
