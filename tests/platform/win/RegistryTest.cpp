/*
 * Exercises TRegistry, which keeps its keys and values in a file under the scratch root, so
 * separate objects see each other's changes. An object has one open key at a time: values are read
 * and written there, relative key names start from it, and names with a leading backslash start at
 * the root. The tests also cover letter case, access rights, deletion and damaged files.
 */
#include "platform/win/Registry.h"

#include <functional>

#include "platform/win/RegistryFile.h"
#include "tests/platform/win/ScratchRoot.h"

using RegistryTest = ScratchRoot;

TEST_F(RegistryTest, OpensExistingKeysAndCreatesOnlyWhenAsked) {
    TRegistry registry;
    EXPECT_FALSE(registry.OpenKey("\\SOFTWARE\\VORLIX\\VNmZolta", false));
    EXPECT_EQ(registry.CurrentPath(), "");
    // The refused open must not leave part of the path behind, not even the topmost key.
    EXPECT_FALSE(registry.KeyExists("\\SOFTWARE"));

    ASSERT_TRUE(registry.OpenKey("\\SOFTWARE\\VORLIX\\VNmZolta", true));
    EXPECT_EQ(registry.CurrentPath(), "SOFTWARE\\VORLIX\\VNmZolta");
    EXPECT_TRUE(registry.KeyExists("\\software\\vorlix"));

    TRegistry other;
    // A second object finds the key in spite of other letter case and a trailing backslash.
    EXPECT_TRUE(other.OpenKey("\\SOFTWARE\\Vorlix\\vnmzolta\\", false));
}

TEST_F(RegistryTest, ValuesWrittenInOneCaseAreReadInAnother) {
    {
        // The inner block destroys the writer before the reader exists, so the reader depends on
        // what was stored.
        TRegistry writer;
        ASSERT_TRUE(writer.OpenKey("\\SOFTWARE\\Vorlix", true));
        // Tabs, line ends and backslashes have a meaning in the stored file, so this text returns
        // unchanged only if they are escaped.
        writer.WriteString("Vinculos", "Nómina\tcon\\tabulador\r\ny línea");
        writer.WriteInteger("Handle", -42);
        writer.WriteBool("Activo", true);
    }
    TRegistry reader(KEY_READ);
    ASSERT_TRUE(reader.OpenKeyReadOnly("\\software\\VORLIX"));
    EXPECT_EQ(reader.ReadString("VINCULOS"), "Nómina\tcon\\tabulador\r\ny línea");
    EXPECT_EQ(reader.ReadInteger("HANDLE"), -42);
    EXPECT_TRUE(reader.ReadBool("activo"));
    EXPECT_TRUE(reader.ValueExists("vinculos"));
    EXPECT_FALSE(reader.ValueExists("ADMON"));
}

TEST_F(RegistryTest, RelativeKeysStartAtTheOpenKeyOrTheRoot) {
    TRegistry registry;
    // With no key open, a name without a leading backslash starts at the root.
    ASSERT_TRUE(registry.OpenKey("CoSymUndoAsq", true));
    EXPECT_EQ(registry.CurrentPath(), "CoSymUndoAsq");
    registry.WriteString("CusVerV", "menu");

    ASSERT_TRUE(registry.OpenKey("\\SOFTWARE", true));
    ASSERT_TRUE(registry.OpenKey("VORLIX", true));
    EXPECT_EQ(registry.CurrentPath(), "SOFTWARE\\VORLIX");
    // KeyExists follows the open key as well and looks for SOFTWARE\VORLIX\CoSymUndoAsq here. The
    // leading backslash in the next check makes it start at the root.
    EXPECT_FALSE(registry.KeyExists("CoSymUndoAsq"));
    EXPECT_TRUE(registry.KeyExists("\\CoSymUndoAsq"));

    registry.CloseKey();
    EXPECT_EQ(registry.CurrentPath(), "");
    EXPECT_TRUE(registry.KeyExists("cosymundoasq"));
    ASSERT_TRUE(registry.OpenKey("CoSymUndoAsq", false));
    EXPECT_EQ(registry.ReadString("CusVerV"), "menu");
}

TEST_F(RegistryTest, MissingOrMistypedValuesRaise) {
    TRegistry registry(KEY_ALL_ACCESS | KEY_WOW64_64KEY);
    ASSERT_TRUE(registry.OpenKey("\\SOFTWARE\\VORLIX\\VNmZolta", true));
    registry.WriteString("HANDLE", "12");
    registry.WriteInteger("ADMON", 7);

    // A missing string reads as empty, whereas a missing integer or boolean raises, as the "Falta"
    // cases below show.
    EXPECT_EQ(registry.ReadString("CusVerV"), "");
    struct Case { const char* name; std::function<void()> read; };
    const Case cases[] = {
        {"HANDLE", [&] { registry.ReadInteger("HANDLE"); }},
        {"ADMON", [&] { registry.ReadString("ADMON"); }},
        {"Falta", [&] { registry.ReadInteger("Falta"); }},
        {"Falta", [&] { registry.ReadBool("Falta"); }},
    };
    for (const Case& c : cases) {
        try {
            c.read();
            // ADD_FAILURE records the failure without throwing, so the loop goes on to the
            // remaining cases.
            ADD_FAILURE() << c.name << " did not raise";
        } catch (const ERegistryException& error) {
            // Missing and mistyped values give the same message, so callers cannot tell them apart
            // by it.
            EXPECT_EQ(error.Message, std::string("Invalid data type for '") + c.name + "'");
        }
    }
}

TEST_F(RegistryTest, WritesNeedAnOpenKeyWithWriteAccess) {
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey("\\SOFTWARE\\VORLIX", true));
    registry.WriteString("VINCULOS", "antes");
    // Opening the key again read-only replaces the write access that this object had.
    ASSERT_TRUE(registry.OpenKeyReadOnly("\\SOFTWARE\\VORLIX"));
    EXPECT_THROW(registry.WriteString("VINCULOS", "después"), ERegistryException);
    // Without write access DeleteValue returns false, while WriteString raises.
    EXPECT_FALSE(registry.DeleteValue("VINCULOS"));
    EXPECT_EQ(registry.ReadString("VINCULOS"), "antes");

    // Write access is restored first, so that the failure below comes from the deleted key and not
    // from missing rights.
    ASSERT_TRUE(registry.OpenKey("\\SOFTWARE\\VORLIX", false));
    // Another object removes the key while this one still has it open.
    TRegistry().DeleteKey("\\SOFTWARE\\VORLIX");
    try {
        registry.WriteInteger("HANDLE", 1);
        ADD_FAILURE() << "a write to a deleted key did not raise";
    } catch (const ERegistryException& error) {
        EXPECT_EQ(error.Message, "Failed to set data for 'HANDLE'");
    }
}

TEST_F(RegistryTest, DeletesKeysWithWhatIsBelowThemAndSingleValues) {
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey("\\SOFTWARE\\VORLIX\\VNmZolta\\Sub", true));
    ASSERT_TRUE(registry.OpenKey("\\SOFTWARE\\VORLIX", false));
    registry.WriteString("VINCULOS", "x");
    registry.WriteString("OTRO", "y");
    EXPECT_TRUE(registry.DeleteValue("vinculos"));
    EXPECT_FALSE(registry.DeleteValue("vinculos"));
    EXPECT_EQ(registry.ReadString("OTRO"), "y");

    registry.CloseKey();
    // The key goes together with Sub below it, but its parent stays.
    EXPECT_TRUE(registry.DeleteKey("\\SOFTWARE\\VORLIX\\vnmzolta"));
    EXPECT_FALSE(registry.KeyExists("\\SOFTWARE\\VORLIX\\VNmZolta\\Sub"));
    EXPECT_TRUE(registry.KeyExists("\\SOFTWARE\\VORLIX"));
    EXPECT_FALSE(registry.DeleteKey("\\SOFTWARE\\VORLIX\\VNmZolta"));
    // The root itself cannot be deleted.
    EXPECT_FALSE(registry.DeleteKey("\\"));
}

TEST_F(RegistryTest, OnlyTheCurrentUsersRootIsAvailable) {
    TRegistry registry;
    EXPECT_EQ(registry.RootKey(), HKEY_CURRENT_USER);
    EXPECT_NO_THROW(registry.SetRootKey(HKEY_CURRENT_USER));
    EXPECT_THROW(registry.SetRootKey(HKEY_LOCAL_MACHINE), ERegistryException);
}

TEST_F(RegistryTest, DamagedFileKeepsWhatCanBeRead) {
    // The first text contains a NUL and needs an explicit length, because a plain literal would
    // end there. The others hold a number that is not one, a record with too few fields, a key
    // without a name, an integer beyond 32 bits and a lone backslash at the end.
    const std::string damaged[] = {
        std::string("\0\xff\xfe garbage\n\n\t\t\t\n", 16),
        "key\tSOFTWARE\\\\VORLIX\ninteger\tHANDLE\tdoce\nstring\tsolo dos campos\n",
        "key\nkey\tSOFTWARE\\\\VORLIX\ninteger\tADMON\t99999999999\nstring\tX\t\\",
    };
    for (const std::string& content : damaged) {
        // Intact records follow the damage. After the third text the line break comes right behind
        // a lone backslash and must still end that record, or "Bien" would be lost.
        writeFile(RegistryFilePath().filename(), content + "\nkey\tBien\r\ninteger\tValor\t5\r\n");
        TRegistry registry;
        // The key may or may not survive the damage, but HANDLE must not appear with an invented
        // value. ValueExists is asked only if the open succeeded.
        EXPECT_FALSE(registry.OpenKey("\\SOFTWARE\\VORLIX", false) && registry.ValueExists("HANDLE"));
        ASSERT_TRUE(registry.OpenKey("\\Bien", false));
        EXPECT_EQ(registry.ReadInteger("Valor"), 5);
        registry.WriteInteger("Valor", 6);
        EXPECT_EQ(registry.ReadInteger("Valor"), 6);
    }
}
