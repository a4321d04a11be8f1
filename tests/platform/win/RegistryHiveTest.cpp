#include <gtest/gtest.h>

#include <string>

#include "platform/win/RegistryHive.h"

namespace {

std::string DeepPath(int levels) {
    std::string path = "K0";
    for (int i = 1; i < levels; ++i) path += "\\K" + std::to_string(i % 10);
    return path;
}

// The path as the file writes it: backslashes doubled.
std::string Escaped(const std::string& path) {
    std::string escaped;
    for (char c : path) escaped += c == '\\' ? std::string("\\\\") : std::string(1, c);
    return escaped;
}

TEST(RegistryHive, TheKeysAboveACreatedKeyExistSpelledAsItSpellsThem) {
    RegistryHive hive;
    hive.create("Software\\Vorlix\\Nomina");
    for (const char* path : {"", "SOFTWARE", "software\\VORLIX", "Software\\Vorlix\\Nomina"})
        EXPECT_TRUE(hive.exists(path)) << path;
    for (const char* path : {"Soft", "Software\\Vorlix\\Nom", "Software\\Vorlix\\Nomina\\Sub", "Software\\"})
        EXPECT_FALSE(hive.exists(path)) << path;
    ASSERT_NE(hive.find("SOFTWARE\\VORLIX"), nullptr);
    EXPECT_EQ(hive.find("SOFTWARE\\VORLIX")->path, "Software\\Vorlix");
}

TEST(RegistryHive, RemovingAKeyRemovesWhatIsBelowItAndNotItsNeighbours) {
    RegistryHive hive;
    for (const char* path : {"A\\B\\C", "A B", "A!", "AB\\C", "A\\B"}) hive.create(path);
    EXPECT_TRUE(hive.remove("a"));
    for (const char* path : {"A", "A\\B", "A\\B\\C"}) EXPECT_FALSE(hive.exists(path)) << path;
    for (const char* path : {"A B", "A!", "AB\\C"}) EXPECT_TRUE(hive.exists(path)) << path;
    EXPECT_FALSE(hive.remove("A"));
    EXPECT_FALSE(hive.remove(""));
}

TEST(RegistryHive, AKeyFiftyThousandLevelsDeepIsReadAndWrittenAsOneLine) {
    const std::string path = DeepPath(50000);
    const std::string text = "vorlix registry 1\nkey\t" + Escaped(path) + "\nstring\tNombre\tvalor\n";
    RegistryHive hive = RegistryHive::Parse(text);
    EXPECT_TRUE(hive.exists(DeepPath(25000)));
    ASSERT_NE(hive.find(path), nullptr);
    EXPECT_EQ(std::get<std::string>(hive.find(path)->findValue("NOMBRE")->data), "valor");
    EXPECT_LT(hive.Serialise().size(), 2 * text.size());
    EXPECT_TRUE(hive.remove(DeepPath(2)));
    EXPECT_FALSE(hive.exists(path));
}

}  // namespace
