"""Event time texts of the Windows build under Wine, which takes the system
zone from TZ per process: the yearly rule of today applied to every year,
and the abbreviations from the table of Windows zone names.
"""

import datetime
import os
import subprocess
import unittest
import zoneinfo

HELPER = os.path.join(os.environ["NORVEX_HELPERS"], "local_time.exe")
INT64_MAX = 2**63 - 1


def event_times(tz, epochs):
    run = subprocess.run(["wine", HELPER, *map(str, epochs)],
                         env=dict(os.environ, TZ=tz, WINEDEBUG="-all"),
                         stdin=subprocess.DEVNULL, capture_output=True, timeout=120)
    if run.returncode != 0:
        raise AssertionError(f"local_time.exe failed: {run.stderr!r}")
    return run.stdout.decode().replace("\r\n", "\n").splitlines()


def utc(*fields):
    return int(datetime.datetime(*fields, tzinfo=datetime.timezone.utc).timestamp())


class EventTimeUnderWine(unittest.TestCase):
    def check(self, tz, cases):
        self.assertEqual(event_times(tz, [e for e, _ in cases]), [t for _, t in cases], tz)

    def test_epoch_zero_east_of_utc(self):
        self.check("Asia/Shanghai", [(0, "1970-01-01 08:00:00 +0800 CST"),
                                     (1678169109, "2023-03-07 14:05:09 +0800 CST")])

    def test_changes_of_new_york(self):
        self.check("America/New_York", [
            (utc(2023, 3, 12, 6, 59, 59), "2023-03-12 01:59:59 -0500 EST"),
            (utc(2023, 3, 12, 7), "2023-03-12 03:00:00 -0400 EDT"),
            (utc(2023, 11, 5, 5, 59, 59), "2023-11-05 01:59:59 -0400 EDT"),
            (utc(2023, 11, 5, 6), "2023-11-05 01:00:00 -0500 EST"),
        ])

    def test_todays_rule_for_past_and_future_years(self):
        # New York began daylight time on 1 April in 1990, Sydney only in
        # 1971; Windows shows both years with today's rule.
        self.check("America/New_York", [
            (utc(1990, 3, 20, 14), "1990-03-20 10:00:00 -0400 EDT"),
            (utc(2100, 1, 1), "2099-12-31 19:00:00 -0500 EST"),
            (utc(3000, 7, 1), "3000-06-30 19:00:00 -0500 EST"),
        ])
        self.check("Australia/Sydney", [
            (0, "1970-01-01 11:00:00 +1100 AEDT"),
            (utc(1970, 7, 1), "1970-07-01 10:00:00 +1000 AEST"),
            # After the last change of the span its daylight time stays.
            (utc(3000, 7, 1), "3000-07-01 11:00:00 +1100 AEDT"),
            (INT64_MAX, "292277026596-12-05 02:30:07 +1100 AEDT"),
        ])

    def test_abbreviations_from_the_table(self):
        self.check("Asia/Kolkata", [(1678169109, "2023-03-07 11:35:09 +0530 IST")])
        self.check("Asia/Kathmandu", [(0, "1970-01-01 05:45:00 +0545 +0545")])
        self.check("Europe/London", [(utc(2023, 7, 1), "2023-07-01 01:00:00 +0100 BST"),
                                     (utc(2023, 1, 1), "2023-01-01 00:00:00 +0000 GMT")])
        self.check("UTC", [(0, "1970-01-01 00:00:00 +0000 GMT")])

    def test_recent_years_agree_with_the_tz_database(self):
        # Where today's rule has held for years, each change falls where the
        # tz database puts it.
        for tz in ("America/New_York", "Europe/London", "Europe/Paris", "Australia/Sydney",
                   "America/Chicago"):
            zone = zoneinfo.ZoneInfo(tz)
            epochs = []
            for year in range(2024, 2031):
                t = utc(year, 1, 1)
                for _ in range(366):
                    nxt = t + 86400
                    if (datetime.datetime.fromtimestamp(t, zone).utcoffset()
                            != datetime.datetime.fromtimestamp(nxt, zone).utcoffset()):
                        lo, hi = t, nxt  # offset differs at hi: find the change
                        while hi - lo > 1:
                            mid = (lo + hi) // 2
                            same = (datetime.datetime.fromtimestamp(mid, zone).utcoffset()
                                    == datetime.datetime.fromtimestamp(lo, zone).utcoffset())
                            lo, hi = (mid, hi) if same else (lo, mid)
                        epochs += [hi - 1, hi]
                    t = nxt
            self.assertEqual(len(epochs), 4 * 7, tz)
            expected = [datetime.datetime.fromtimestamp(e, zone).strftime("%Y-%m-%d %H:%M:%S %z %Z")
                        for e in epochs]
            with self.subTest(tz=tz):
                self.assertEqual(event_times(tz, epochs), expected)


if __name__ == "__main__":
    unittest.main(verbosity=2)
