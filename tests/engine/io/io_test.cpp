/*
 * Exercises files, folders, tagged values, zip archives and HTTP requests against the real file
 * system and a server on the loopback interface. Each test works in a scratch folder of its own.
 * Several tests change state of the whole process, such as the umask or the file size limit, and
 * put it back before they check results, so that a failed check cannot leave it changed.
 */
#include <csignal>
#include <future>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "engine/io/file_handle.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "engine/io/http_request.h"
#include "engine/io/tagged_file.h"
#include "engine/io/zip_reader.h"
#include "support/loopback_server.h"

namespace brisquel {
namespace {

using namespace std::chrono_literals;

class Io : public testing::Test {
protected:
    std::filesystem::path File(std::string_view name) const { return _folder.Path() / name; }

    // Blocks until the request is done. It has no limit of its own and relies on the timeout the
    // request was made with.
    static HttpResponse Finish(HttpRequest request) {
        while (!request.Poll()) std::this_thread::sleep_for(1ms);
        return request.Response();
    }

private:
    ScratchFolder _folder;
};

TEST_F(Io, APackagePathNeverLeavesThePackage) {
    // The running program is a file that certainly exists, so a refusal cannot be put down to a
    // missing file.
    const std::filesystem::path outside = std::filesystem::read_symlink("/proc/self/exe");
    // A path with ".." in it resolves only if the folder it starts from exists.
    std::filesystem::create_directories(Folders::Package());
    EXPECT_FALSE(Folders::PackageFile(outside.native()));
    EXPECT_FALSE(Folders::PackageFile(outside.lexically_relative(Folders::Package()).native()));
    EXPECT_FALSE(Folders::PackageFile(""));
}

TEST_F(Io, AFailedWriteLeavesTheOldFileWhole) {
    ASSERT_TRUE(ReplaceFile(File("save"), "old"));
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // A limit of 8 bytes makes the write of 100 fail partway, as a full disk would. Only the soft
    // limit is lowered, because an unprivileged process could not raise the hard one again.
    const rlimit fullDisk{.rlim_cur = 8, .rlim_max = usual.rlim_max};
    // Writing past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write returns an error instead.
    std::signal(SIGXFSZ, SIG_IGN);

    setrlimit(RLIMIT_FSIZE, &fullDisk);
    const bool replaced = ReplaceFile(File("save"), std::string(100, 'x'));
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(replaced);
    EXPECT_EQ(ReadFile(File("save")), "old");
    EXPECT_FALSE(std::filesystem::exists(File("save.new")));
}

TEST_F(Io, TheFileBesideIsMadeAfreshNeverThroughWhatWasPlantedThere) {
    ASSERT_TRUE(ReplaceFile(File("outside"), "theirs"));
    const std::function<void()> plants[] = {
        [&] { std::filesystem::create_symlink(File("outside"), File("save.new")); },
        // What a crash leaves behind.
        [&] { std::filesystem::copy_file(File("outside"), File("save.new")); },
    };
    for (const auto& plant : plants) {
        plant();
        ASSERT_TRUE(ReplaceFile(File("save"), "mine"));
        EXPECT_EQ(ReadFile(File("save")), "mine");
        EXPECT_EQ(ReadFile(File("outside")), "theirs");
        // symlink_status looks at the link itself, so a link left behind is found whatever it
        // points to.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(File("save.new"))));
    }
}

TEST_F(Io, WhatIsNotARegularFileReadsAsMissingAtOnce) {
    ASSERT_EQ(mkfifo(File("pipe").c_str(), 0600), 0);
    std::filesystem::create_directory(File("folder"));
    for (const char* name : {"pipe", "folder", "missing"}) {
        // Opening a pipe for reading normally blocks until a writer comes, so the read runs on
        // another thread and the test can notice that it hangs.
        auto read = std::async(std::launch::async, [&] { return ReadFile(File(name)); });
        const bool waited = read.wait_for(2s) == std::future_status::timeout;
        // A writer that comes and goes releases a reader that waits for one, and lets it read to the end.
        FileHandle(open(File(name).c_str(), O_WRONLY | O_NONBLOCK));
        EXPECT_FALSE(waited) << name;
        EXPECT_EQ(read.get(), std::nullopt) << name;
    }
}

TEST_F(Io, FilesAndTheirTailsAreForTheirOwnerAlone) {
    // With the umask cleared, the permissions seen below come from the modes the code asks for and
    // not from the environment.
    const mode_t usual = umask(0);
    const bool replaced = ReplaceFile(File("save"), "0123456789");
    const auto appended = AppendToFile(File("log"), "line\n");
    // As an earlier build left them.
    const FileHandle left(open(File("left log").c_str(), O_WRONLY | O_CREAT, 0644));
    const FileHandle opened = OpenOwnFile(File("left lock"), O_RDWR);
    umask(usual);
    // Widens the lock file again, so that the second OpenOwnFile has to narrow a file that already
    // exists.
    chmod(File("left lock").c_str(), 0644);
    const auto appendedToLeft = AppendToFile(File("left log"), "line\n");
    const FileHandle reopened = OpenOwnFile(File("left lock"), O_RDWR);

    ASSERT_TRUE(replaced && appended && appendedToLeft && opened && reopened);
    for (const char* name : {"save", "log", "left log", "left lock"}) {
        constexpr auto OwnerOnly = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
        EXPECT_EQ(std::filesystem::status(File(name)).permissions(), OwnerOnly) << name;
    }
    EXPECT_EQ(ReadFileTail(File("save"), 3), "789");
    // A tail longer than the file is the whole file.
    EXPECT_EQ(ReadFileTail(File("save"), 30), "0123456789");
    // The result is the size after appending: 5 bytes from before and 5 new ones.
    EXPECT_EQ(AppendToFile(File("log"), "more\n"), 10U);
}

TEST_F(Io, TheGamesOwnFilesAreNeverWrittenOrReadThroughALinkNorWrittenIntoAPipe) {
    const std::string theirs = R"({"tag": "theirs"})";
    ASSERT_TRUE(ReplaceFile(File("outside"), theirs));
    std::filesystem::create_symlink(File("outside"), File("link"));
    ASSERT_EQ(mkfifo(File("pipe").c_str(), 0600), 0);
    // Without a reader, a non-blocking open of the pipe for writing fails by itself. With this one
    // in place, the append has to be refused because the target is a pipe.
    const FileHandle reader(open(File("pipe").c_str(), O_RDONLY | O_NONBLOCK));

    EXPECT_EQ(AppendToFile(File("link"), "mine"), std::nullopt);
    EXPECT_EQ(AppendToFile(File("pipe"), "mine"), std::nullopt);
    EXPECT_FALSE(OpenOwnFile(File("link"), O_RDWR));
    EXPECT_EQ(ReadFile(File("outside")), theirs);
    EXPECT_EQ(ReadFile(File("link"), Links::Refuse), std::nullopt);
    EXPECT_EQ(ReadFileTail(File("link"), 3, Links::Refuse), std::nullopt);
    EXPECT_EQ(TaggedFile(File("link")).GetString("tag"), std::nullopt);
    // What the game only reads, as in its package, may be laid out with links.
    EXPECT_EQ(ReadFile(File("link")), theirs);
    EXPECT_EQ(TaggedFile(File("link"), Links::Follow).GetString("tag"), "theirs");
}

TEST_F(Io, APrivateFolderIsMadeWithEveryFolderAboveIt) {
    // As the umask is cleared, a parent folder made with default permissions would show up as open
    // to everyone.
    const mode_t usual = umask(0);
    Folders::SetData(File("made/saves"));
    umask(usual);

    for (const char* name : {"made", "made/saves"}) {
        EXPECT_EQ(std::filesystem::status(File(name)).permissions(), std::filesystem::perms::owner_all) << name;
    }
}

TEST_F(Io, TaggedValuesComeBackByTagAndType) {
    TaggedFile(File("tags")).Set("on", true);
    // The number needs more than 32 bits. Each Set goes through a new TaggedFile, so it must also
    // keep the tags that earlier ones wrote.
    TaggedFile(File("tags")).Set("count", 5'000'000'000);
    TaggedFile(File("tags")).Set("name", "雪");

    const TaggedFile file(File("tags"));
    EXPECT_EQ(file.GetBool("on"), true);
    EXPECT_EQ(file.GetInt("count"), 5'000'000'000);
    EXPECT_EQ(file.GetString("name"), "雪");
    EXPECT_EQ(file.GetInt("name"), std::nullopt);
}

TEST_F(Io, ADamagedTaggedFileHoldsNothingAndCanBeWrittenAgain) {
    // In turn: an empty file, JSON cut off in the middle, valid JSON that is not an object, and
    // bytes that are not UTF-8.
    for (const char* damage : {"", "{\"on\": tr", "[true]", "\xff\xfe"}) {
        ASSERT_TRUE(ReplaceFile(File("tags"), damage));
        TaggedFile file(File("tags"));
        EXPECT_EQ(file.GetBool("on"), std::nullopt);
        EXPECT_TRUE(file.Set("on", true));
    }
}

TEST_F(Io, UnzipsTheFirstEntryWithinItsBound) {
    const std::string text(50'000, 'a');
    ASSERT_TRUE(ReplaceFile(File("z"), text) && ReplaceFile(File("a"), "second"));
    // The entries are stored in the order given, so z comes first although a sorts before it. The
    // option -0 stores them uncompressed, which puts the text itself into the archive.
    ASSERT_EQ(std::system(("cd " + File("").native() + " && zip -q -0 two.zip z a").c_str()), 0);
    std::string archive = ReadFile(File("two.zip")).value();

    EXPECT_EQ(UnzipFirstEntry(archive, text.size()), text);
    // The bound is inclusive: the exact size passes, and one byte less refuses the entry rather
    // than cutting it short.
    EXPECT_EQ(UnzipFirstEntry(archive, text.size() - 1), std::nullopt);
    EXPECT_EQ(UnzipFirstEntry(archive.substr(0, 100), text.size()), std::nullopt);
    EXPECT_EQ(UnzipFirstEntry("", text.size()), std::nullopt);
    // Byte 1000 lies within the 50,000 stored bytes of z. Flipping a bit there leaves every length
    // intact, so only the checksum can reveal it.
    archive[1000] ^= 0x10;
    EXPECT_EQ(UnzipFirstEntry(archive, text.size() * 100), std::nullopt);
}

TEST_F(Io, RequestsPostFormsReadFilesAndTimeOut) {
    const LoopbackServer server([](const httplib::Request& request, httplib::Response& response) {
        if (request.path == "/slow") std::this_thread::sleep_for(200ms);
        response.set_content(request.get_param_value("a b"), "text/plain");
    });
    // Both the name and the value hold characters that mean something in a form, so they come back
    // whole only if they were escaped.
    EXPECT_EQ(Finish(HttpRequest::Post(server.Url(), {{"x", "1"}, {"a b", "c&d=雪"}}, 5s)).body, "c&d=雪");
    EXPECT_TRUE(Finish(HttpRequest::Get(server.Url() + "slow", 30ms)).networkError);

    ASSERT_TRUE(ReplaceFile(File("odd #name?"), "local"));
    // The space, # and ? belong to the file name and must be escaped by FileUrl, while the query
    // appended afterwards must not become part of the path.
    const HttpResponse local = Finish(HttpRequest::Get(FileUrl(File("odd #name?")) + "?t=1", 5s));
    EXPECT_EQ(local.status, 200);
    EXPECT_EQ(local.body, "local");
    EXPECT_TRUE(Finish(HttpRequest::Get(FileUrl(File("missing")), 5s)).networkError);
}

TEST_F(Io, DestroyingARequestCancelsIt) {
    {
        const HttpRequest request = HttpRequest::Get("http://127.0.0.1:1/", 5s);
        EXPECT_TRUE(HttpRequest::AnyUnderWay());
    }
    EXPECT_FALSE(HttpRequest::AnyUnderWay());
}

}  // namespace
}  // namespace brisquel
