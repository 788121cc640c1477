// The English zone name behind translated names, from registry keys laid
// out like the system's "Time Zones" key.
#include "platform/clock_windows.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/utf16_windows.h"

namespace {

using platform::winzone::EnglishZoneName;

// Each test gets its own subkey under HKEY_CURRENT_USER, named with the process id so two test
// processes never share one. Zone then adds one child key per zone holding REG_SZ values, the
// layout EnglishZoneName walks.
class ZoneKeys : public ::testing::Test {
 protected:
  // ASSERT in SetUp stops the test before its body, so no Zone call ever runs with a null root_.
  void SetUp() override {
    path_ = L"Software\\NorvexClockTest" + std::to_wstring(GetCurrentProcessId());
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, path_.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                              nullptr, &root_, nullptr),
              ERROR_SUCCESS);
  }
  // The handle is closed before the tree is deleted. RegDeleteTreeW also removes every child key
  // that Zone created.
  void TearDown() override {
    RegCloseKey(root_);
    RegDeleteTreeW(HKEY_CURRENT_USER, path_.c_str());
  }
  // Key names and value texts arrive as UTF-8 and are widened before they reach the wide registry
  // calls.
  void Zone(const std::string& name, std::initializer_list<std::pair<const wchar_t*, std::string>> values) {
    HKEY key;
    ASSERT_EQ(RegCreateKeyExW(root_, platform::Widen(name).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                              nullptr, &key, nullptr),
              ERROR_SUCCESS);
    for (const auto& [value, text] : values) {
      const std::wstring w = platform::Widen(text);
      // The byte count includes the terminating wide null, so "Std" holding "Tokyo" stores (5 + 1)
      // * 2 = 12 bytes.
      RegSetValueExW(key, value, 0, REG_SZ, reinterpret_cast<const BYTE*>(w.c_str()),
                     static_cast<DWORD>((w.size() + 1) * sizeof(wchar_t)));
    }
    RegCloseKey(key);
  }

  HKEY root_ = nullptr;
  std::wstring path_;
};

// A key that cannot be listed ends the search instead of looping for ever.
TEST(ZoneKeysFailure, AnUnreadableKeyEndsTheSearch) {
  // After RegCloseKey the variable still holds its old non-null value, and the key itself is
  // deleted, so EnglishZoneName gets a handle on which every call fails.
  HKEY closed = nullptr;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\NorvexClockTestClosed", 0, nullptr, 0,
                            KEY_ALL_ACCESS, nullptr, &closed, nullptr),
            ERROR_SUCCESS);
  RegCloseKey(closed);
  RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\NorvexClockTestClosed");
  EXPECT_EQ(EnglishZoneName(closed, "Pacific Standard Time", "Pacific Daylight Time"),
            std::nullopt);
}

// The third key has a Std name equal to Romance's but no Dlt value. It shows that a missing value
// is not taken as a match.
TEST_F(ZoneKeys, FindsTheKeyOfTranslatedNames) {
  const std::string ete = "Pacifique (heure d\xE2\x80\x99\xC3\xA9t\xC3\xA9)";
  Zone("Pacific Standard Time", {{L"Std", "Pacifique (heure normale)"}, {L"Dlt", ete}});
  Zone("Romance Standard Time", {{L"Std", "Paris, Madrid"}, {L"Dlt", "Paris, Madrid (\xC3\xA9t\xC3\xA9)"}});
  Zone("Broken Standard Time", {{L"Std", "Paris, Madrid"}});  // no daylight name
  EXPECT_EQ(EnglishZoneName(root_, "Pacifique (heure normale)", ete), "Pacific Standard Time");
  EXPECT_EQ(EnglishZoneName(root_, "Paris, Madrid", "Paris, Madrid (\xC3\xA9t\xC3\xA9)"),
            "Romance Standard Time");
  // Both names must match.
  EXPECT_EQ(EnglishZoneName(root_, "Pacifique (heure normale)", "Pacifique"), std::nullopt);
  // "Paris, Madrid" matches the Std of both Romance and Broken. An empty daylight name still finds
  // nothing, so a missing Dlt is not read as an empty text.
  EXPECT_EQ(EnglishZoneName(root_, "Paris, Madrid", ""), std::nullopt);
}

TEST_F(ZoneKeys, TranslatedResourceNamesComeFirst) {
  // A resource reference that cannot be loaded falls back to Std and Dlt.
  Zone("Tokyo Standard Time", {{L"MUI_Std", "@tzres.dll,-99999"},
                               {L"MUI_Dlt", "@tzres.dll,-99998"},
                               {L"Std", "Tokio, Normalzeit"},
                               {L"Dlt", "Tokio, Sommerzeit"}});
  // The MUI values name resource ids that load nothing, so the plain Std and Dlt values decide the
  // match.
  EXPECT_EQ(EnglishZoneName(root_, "Tokio, Normalzeit", "Tokio, Sommerzeit"), "Tokyo Standard Time");
}

// The cut counts UTF-16 units, not UTF-8 bytes, because the text is widened before substr(0, 31)
// and narrowed after. A registry name longer than 31 units must still match its cut form.
TEST_F(ZoneKeys, SystemNamesAreCutTo31Characters) {
  const std::string standard = "Heure normale de l\xE2\x80\x99" "Europe centrale et orientale";
  const std::string daylight = "Heure d\xE2\x80\x99\xC3\xA9t\xC3\xA9 de l\xE2\x80\x99" "Europe centrale";
  Zone("Central Europe Standard Time", {{L"Std", standard}, {L"Dlt", daylight}});
  auto cut = [](const std::string& s) { return platform::Narrow(platform::Widen(s).substr(0, 31)); };
  EXPECT_EQ(EnglishZoneName(root_, cut(standard), cut(daylight)), "Central Europe Standard Time");
}

// Reads the host's own zone list with KEY_READ only. It needs the Pacific key to exist on the
// machine that runs the test.
TEST(SystemZoneKeys, EnglishNamesFindTheirOwnKey) {
  HKEY zones;
  ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE,
                          L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Time Zones", 0,
                          KEY_READ, &zones),
            ERROR_SUCCESS);
  EXPECT_EQ(EnglishZoneName(zones, "Pacific Standard Time", "Pacific Daylight Time"),
            "Pacific Standard Time");
  EXPECT_EQ(EnglishZoneName(zones, "No Such Standard Time", "No Such Daylight Time"), std::nullopt);
  RegCloseKey(zones);
}

}  // namespace
