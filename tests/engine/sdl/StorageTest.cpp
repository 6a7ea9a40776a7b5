/*
 * Puts the file store, the encrypted store on top of it and the asset folder through real trouble
 * on disk: a size limit, killed processes, missing permissions and damaged files. The rule behind
 * most tests is that a record reads back whole, old or new, or counts as missing. Each test works
 * in a temporary folder that the fixture removes, and counts log messages to see that a failure is
 * told once.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/runtime/Log.h"
#include "engine/sdl/AssetFolder.h"
#include "engine/sdl/EncryptedStore.h"
#include "engine/sdl/FileStore.h"

namespace zumlet {
namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;

class StorageTest : public testing::Test {
protected:
    ~StorageTest() override { fs::remove_all(folder); }

    // The process id keeps test programs that run at the same time out of each other's folder.
    const fs::path folder = fs::path(testing::TempDir()) / fmt::format("zumlet-storage-{}", ::getpid());
    FileStore files{folder};
    int errors = 0;
    LogCapture log{[this](LogLevel, std::string_view) { ++errors; }};
};

TEST_F(StorageTest, ARecordIsAPrivateFileHoldingJustItsText) {
    EXPECT_EQ(files.read("game/settings"), std::nullopt);
    EXPECT_TRUE(files.write("game/settings", "a longer text"));
    // Shorter than the text before it, so anything left of the old record would show in the next
    // read.
    EXPECT_TRUE(files.write("game/settings", "1,2"));
    EXPECT_EQ(FileStore(folder).read("game/settings"), "1,2");
    EXPECT_EQ(fs::status(folder / "game/settings").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(errors, 0);
}

TEST_F(StorageTest, AFullDiskLeavesTheOldRecordWholeAndNoLitter) {
    files.write("save", "old");
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Just the soft limit is lowered; with the hard one kept, the usual limit can be set again
    // afterwards.
    const rlimit tiny{4, usual.rlim_max};
    // Writing past the limit raises this signal, which would end the process. Ignored, it lets the
    // write fail with an error instead, much as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const bool written = files.write("save", "more than fits");
    // Put back before the checks, whose output may go to a file as well.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(written);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(files.read("save"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
}

TEST_F(StorageTest, GamesKilledWhileTheySaveLeaveAWholeRecordAndNoPileOfLitter) {
    constexpr std::size_t LENGTH = 200'000;
    EncryptedStore sealed(files);
    for (RecordStore* const store : {static_cast<RecordStore*>(&files), static_cast<RecordStore*>(&sealed)}) {
        // The parent gets the child's id back, while the child writes until it is killed. It
        // leaves by _exit if a write fails, which skips the fixture's destructor and so leaves the
        // folder to the parent.
        const auto saveForEver = [store](char letter) {
            const pid_t child = ::fork();
            if (child != 0) return child;
            while (store->write("save", std::string(LENGTH, letter))) continue;
            ::_exit(1);
        };
        store->write("save", std::string(LENGTH, 'a'));
        for (int round = 0; round < 40; ++round) {
            const pid_t games[] = {saveForEver('b'), saveForEver('c')};
            // From 0 to 9.75 ms, so that the kills fall at different moments of a save.
            std::this_thread::sleep_for(std::chrono::microseconds(250 * round));
            for (const pid_t game : games) {
                ASSERT_GT(game, 0);
                ::kill(game, SIGKILL);
                int status = 0;
                ::waitpid(game, &status, 0);
                // False if the child ended by itself, which it does when one of its writes has
                // failed.
                EXPECT_TRUE(WIFSIGNALED(status)) << "one game's save made the other's fail";
            }
            const std::string record = store->read("save").value_or("?");
            // A whole record is one letter repeated 200,000 times. A cut one, a mixture of two
            // games and the "?" for a missing one all fail here.
            ASSERT_TRUE(record == std::string(LENGTH, record[0])) << record.size();
        }
        store->write("save", "last");
    }
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(folder), {}), 4)
        << "save, encrypted/, its save and the key";
}

TEST_F(StorageTest, AReadOnlyFolderKeepsItsRecordsAndSaysSo) {
    constexpr uid_t NOBODY = 65534;
    const bool isRoot = ::geteuid() == 0;
    // Permission bits do not stop root, so the effective user is changed, and before the first
    // write, so that the folder belongs to that user.
    if (isRoot && ::seteuid(NOBODY) != 0) GTEST_SKIP() << "no folder is read-only for root";
    EncryptedStore encrypted(files);
    files.write("save", "old");
    encrypted.write("save", "old");
    const auto allowWriting = [this](fs::perm_options change) {
        for (const fs::path& each : {folder, folder / "encrypted"})
            fs::permissions(each, fs::perms::owner_write, change);
    };
    allowWriting(fs::perm_options::remove);
    EXPECT_FALSE(files.write("save", "new"));
    EXPECT_FALSE(files.write("more/save", "new"));
    EXPECT_FALSE(encrypted.write("save", "new"));
    EXPECT_EQ(errors, 3);
    EXPECT_EQ(files.read("save"), "old");
    EXPECT_EQ(encrypted.read("save"), "old");
    // Given back before the end, or the fixture could not empty the folder.
    allowWriting(fs::perm_options::add);
    ASSERT_TRUE(!isRoot || ::seteuid(0) == 0);
}

TEST_F(StorageTest, AnEncryptedItemOutlastsTheRunAndIsNotInTheClear) {
    EXPECT_TRUE(EncryptedStore(files).write("save", "120,3,5,2,0,1"));
    EXPECT_TRUE(EncryptedStore(files).write("empty", ""));
    // A new store each time, so the key has to come from disk and not from the memory of the one
    // that wrote.
    EXPECT_EQ(EncryptedStore(files).read("save"), "120,3,5,2,0,1");
    EXPECT_EQ(EncryptedStore(files).read("empty"), "");
    EXPECT_EQ(files.read("encrypted/save")->find("120,3"), std::string::npos);
}

TEST_F(StorageTest, AnItemThatDoesNotDecryptIsMissingAndCanBeWrittenAgain) {
    const std::pair<const char*, std::string> damages[] = {
        {"encrypted/save", "short"},
        {"encrypted/save", std::string(60, 'x')},
        {"encrypted.key", "short"},
        {"encrypted.key", std::string(32, 'x')},
    };
    EncryptedStore store(files);
    // The same store goes through all four: after a damaged record or key the next round writes
    // again and must read its text back. Spoiling the key file also spoils the read, so the store
    // does not go by a key it remembers.
    for (const auto& [file, contents] : damages) {
        store.write("save", "text");
        ASSERT_EQ(store.read("save"), "text");
        files.write(file, contents);
        EXPECT_EQ(store.read("save"), std::nullopt) << file;
    }
}

TEST_F(StorageTest, NoNameLeadsOutOfTheAssetsFolder) {
    files.write("assets/data/level1.json", "[1]");
    // A real file outside the assets, so a path that got out would find something to read.
    files.write("secret", "!");
    const AssetFolder assets = AssetFolder::forProgramIn(folder / "release");
    EXPECT_EQ(assets.read("assets/data/level1.json"), (Bytes{'[', '1', ']'}));
    EXPECT_EQ(assets.read("assets/data/level1.json", 1), Bytes{'['});

    // After "assets/" comes a path from the root, which would replace the folder if it were simply
    // joined to it.
    const std::string absolute = "assets/" + (folder / "secret").string();
    // The sv suffix keeps the characters behind the zero. Taken as a C string, that path would end
    // at the zero and name a file that exists. "assets/data" is a folder and has no contents to
    // read.
    for (const std::string_view path : {"secret"sv, "assets/../secret"sv, "assets/data/../../secret"sv, "assets/data"sv,
                                        "assets/data/level1.json\0.png"sv, std::string_view(absolute)}) {
        EXPECT_EQ(assets.read(path), std::nullopt) << path;
    }
}

TEST_F(StorageTest, AnInstalledProgramFindsItsAssetsUnderShare) {
    files.write("share/games/zumlet/assets/a", "1");
    // From bin/ the assets are found in share/games/zumlet beside it; the slash at the end of the
    // program's folder must make no difference.
    EXPECT_EQ(AssetFolder::forProgramIn(folder / "bin/").read("assets/a"), Bytes{'1'});
}

}  // namespace
}  // namespace zumlet
