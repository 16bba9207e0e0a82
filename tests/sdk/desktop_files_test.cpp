/*
 * Checks how the game's desktop files cope with a named pipe, a symbolic link, a huge log and a
 * data folder that does not exist yet. Each test first puts the unusual file or folder in place,
 * then calls the game's own preferences, event log or services, and at last looks at the disk or
 * at the process's memory. The tests need POSIX calls and Linux's /proc.
 */
#include <fstream>
#include <future>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>

#include "engine/io/file_handle.h"
#include "engine/io/files.h"
#include "engine/io/tagged_file.h"
#include "framework/constants.h"
#include "framework/service.h"
#include "platform/tenjin_service.h"
#include "sdk/desktop/event_log.h"
#include "sdk/device_sdk.h"
#include "sdk/sdks.h"
#include "support/game_test.h"

namespace brisquel {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class DesktopFiles : public GameTest {
protected:
    static fs::path InData(std::string_view name) { return Folders::Data() / name; }

    /// Runs a call that might wait on a pipe. Waiting fails the test; then the other end releases the call: a reader
    /// that stays until the call ends, and a writer that comes and goes, so that the call can read to the end.
    template <class Call>
    static auto WithoutWaitingOn(const fs::path& pipe, Call call) {
        // The call gets a thread of its own, so that this one can time it and free it if it hangs.
        auto result = std::async(std::launch::async, call);
        const bool waited = result.wait_for(2s) == std::future_status::timeout;
        const FileHandle reader(open(pipe.c_str(), O_RDONLY | O_NONBLOCK));
        // Opening a pipe for writing without waiting fails if nobody reads it, so the reader above
        // has to be opened first. The temporary closes at once, which gives a waiting reader its
        // end of file.
        FileHandle(open(pipe.c_str(), O_WRONLY | O_NONBLOCK));
        EXPECT_FALSE(waited) << pipe;
        return result.get();
    }

    /// Kilobytes of this process's memory, as `/proc/self/status` counts them under that name.
    static long MemoryKb(std::string_view name) {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);) {
            // Skips the name and its colon; stol then passes over the blanks and stops before the
            // unit, so "VmRSS:   1234 kB" gives 1234.
            if (line.starts_with(name)) return std::stol(line.substr(name.size() + 1));
        }
        return 0;
    }
};

TEST_F(DesktopFiles, APipeOrALinkInTheDataFolderNeitherStallsTheGameNorLeadsOutOfIt) {
    ASSERT_EQ(mkfifo(InData("preferences.json").c_str(), 0600), 0);
    EXPECT_EQ(WithoutWaitingOn(InData("preferences.json"),
                               [] { return TaggedFile::Preferences().GetString("AdvertisingId"); }),
              std::nullopt);

    // The log exists by now, and mkfifo fails on a name that is taken.
    ASSERT_TRUE(fs::remove(EventLog::Path()));
    ASSERT_EQ(mkfifo(EventLog::Path().c_str(), 0600), 0);
    WithoutWaitingOn(EventLog::Path(), [] { EventLog::Write("ads", "into a pipe"); });

    const ScratchFolder elsewhere;
    ASSERT_TRUE(ReplaceFile(elsewhere.Path() / "theirs", "theirs"));
    ASSERT_TRUE(fs::remove(EventLog::Path()));
    fs::create_symlink(elsewhere.Path() / "theirs", EventLog::Path());
    EventLog::Write("ads", "through a link");
    EXPECT_EQ(ReadFile(elsewhere.Path() / "theirs"), "theirs");

    // Doubled braces are fmt's way to write single ones. Had the count been read through the link,
    // the start would make it 42 and not 1.
    const std::string counted = fmt::format(R"({{"{}": 41}})", GlobalWord::TENJIN_APP_START_COUNT_KEY);
    ASSERT_TRUE(ReplaceFile(elsewhere.Path() / "counted", counted));
    ASSERT_TRUE(fs::remove(InData("preferences.json")));
    fs::create_symlink(elsewhere.Path() / "counted", InData("preferences.json"));
    Service::Tenjin()->Init();
    EXPECT_EQ(Service::Tenjin()->AppStartCount(), 1);
    EXPECT_EQ(ReadFile(elsewhere.Path() / "counted"), counted);
}

TEST_F(DesktopFiles, AnOversizedLogIsCutFromTheTailThatItKeeps) {
    ASSERT_TRUE(ReplaceFile(EventLog::Path(), ""));
    // Growing the file leaves a hole that takes hardly any disk space on common file systems, yet
    // reading it whole would need 1 GiB of memory.
    fs::resize_file(EventLog::Path(), std::uintmax_t{1} << 30);
    // Resets the peak, so that it tells of this write alone.
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = MemoryKb("VmRSS");

    EventLog::Write("ads", "first");
    EventLog::Write("ads", "second");

    // The peak after both writes is held against the memory in use before them. The limit is 64
    // MiB, given in kilobytes.
    EXPECT_LT(MemoryKb("VmHWM") - before, 64 * 1024);
    EXPECT_EQ(ReadFile(EventLog::Path()), "{\"sdk\":\"ads\",\"name\":\"second\"}\n");
}

TEST_F(DesktopFiles, AFolderThatTheGameMakesAndAllItsFilesAreForTheirOwnerAlone) {
    const fs::path made = Folders::Data() / "made";
    // With a mask of 0 the system takes no permission away, so the modes found below are those
    // that the game asked for. The mask holds for the whole process and is put back afterwards.
    const mode_t usual = umask(0);
    // Neither level exists, so the game has to make the parent too, which is the one checked
    // below.
    Folders::SetData(made / "saves");
    Restart();
    // Called for the file it leaves, not for the id: preferences.json is expected below.
    std::ignore = Sdks::I().device->AdvertisingId();
    EventLog::Write("ads", "a line");
    umask(usual);

    EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all);
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(Folders::Data())) {
        names.push_back(entry.path().filename());
        EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << names.back();
    }
    // Makes sure that the loop had these files to look at; in an empty folder it would pass
    // without checking anything.
    EXPECT_THAT(names, testing::IsSupersetOf({"Data.bytes", "tmp.png", "preferences.json", "events.jsonl"}));
}

}  // namespace
}  // namespace brisquel
