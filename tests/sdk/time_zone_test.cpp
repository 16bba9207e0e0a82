/*
 * Builds a small system tree under a scratch root and checks which time zone id is found in it. A
 * link at etc/localtime names the zone by its target; for a plain file, etc/timezone is asked, and
 * then the zone file with the same content is looked for. Where several ids share that content, a
 * list of preferred ids can settle the choice.
 */
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "sdk/desktop/time_zone_files.h"

namespace brisquel {
namespace {

namespace fs = std::filesystem;

TEST(TimeZoneFiles, TheSystemZoneIsFoundHoweverTheSystemKeepsIt) {
    const ScratchFolder root;
    const fs::path zones = root.Path() / "usr/share/zoneinfo";
    for (const char* zone : {"Asia/Tokyo", "Europe/Berlin", "CET", "posix/Europe/Berlin"}) {
        fs::create_directories((zones / zone).parent_path());
        // Three of the four files get the same bytes, and the link below adds a fourth name for
        // them, so content alone does not settle the id.
        const bool isBerlin = std::string_view(zone).ends_with("Berlin") || std::string_view(zone) == "CET";
        ASSERT_TRUE(ReplaceFile(zones / zone, isBerlin ? "TZif2 berlin" : "TZif2 tokyo"));
    }
    fs::create_directories(zones / "Arctic");
    fs::create_symlink("../Europe/Berlin", zones / "Arctic/Longyearbyen");
    fs::create_directories(root.Path() / "etc");
    const fs::path localtime = root.Path() / "etc/localtime";

    fs::create_symlink("../usr/share/zoneinfo/Asia/Tokyo", localtime);
    EXPECT_EQ(TimeZoneFiles::SystemId(root.Path()), "Asia/Tokyo");

    fs::remove(localtime);
    fs::copy_file(zones / "Europe/Berlin", localtime);
    // Lisbon has no zone file here and localtime holds Berlin's bytes, so the answer can only come
    // from this text, without its line break.
    ASSERT_TRUE(ReplaceFile(root.Path() / "etc/timezone", "Europe/Lisbon\n"));
    EXPECT_EQ(TimeZoneFiles::SystemId(root.Path()), "Europe/Lisbon");

    fs::remove(root.Path() / "etc/timezone");
    // Europe/Berlin has to win over CET, the posix copy and the Arctic link, which all have its
    // content.
    EXPECT_EQ(TimeZoneFiles::SystemId(root.Path()), "Europe/Berlin");

    ASSERT_TRUE(ReplaceFile(localtime, "TZif2 elsewhere"));
    // No zone file has this content, so the id is empty.
    EXPECT_EQ(TimeZoneFiles::SystemId(root.Path()), "");
}

TEST(TimeZoneFiles, OfTheIdsThatACopiedZoneFileRepeatsAPreferredOneIsTaken) {
    const ScratchFolder root;
    const fs::path zones = root.Path() / "usr/share/zoneinfo/Europe";
    fs::create_directories(zones);
    // As the system keeps them: a file, a hard link or copy of it, and links to it.
    ASSERT_TRUE(ReplaceFile(zones / "Belgrade", "TZif2 belgrade") && ReplaceFile(zones / "Moscow", "TZif2 moscow"));
    fs::create_hard_link(zones / "Belgrade", zones / "Ljubljana");
    fs::create_symlink("Belgrade", zones / "Zagreb");
    fs::create_symlink("Belgrade", zones / "Podgorica");
    fs::create_directories(root.Path() / "etc");
    fs::copy_file(zones / "Belgrade", root.Path() / "etc/localtime");

    using Ids = std::vector<std::string_view>;
    // Moscow is passed over because its content differs. The order of the list does not decide:
    // Ljubljana is taken although Zagreb stands before it. If no preferred id fits, the result is
    // the same as without a list.
    for (const auto& [preferred, id] : {std::pair{Ids{}, "Europe/Belgrade"},
                                        {Ids{"Europe/Moscow", "Europe/Zagreb"}, "Europe/Zagreb"},
                                        {Ids{"Europe/Zagreb", "Europe/Ljubljana"}, "Europe/Ljubljana"},
                                        {Ids{"Europe/Moscow"}, "Europe/Belgrade"}}) {
        EXPECT_EQ(TimeZoneFiles::SystemId(root.Path(), preferred), id) << preferred.size();
    }
    // A link says which id the system is set to.
    fs::remove(root.Path() / "etc/localtime");
    fs::create_symlink("../usr/share/zoneinfo/Europe/Belgrade", root.Path() / "etc/localtime");
    // Zagreb has the same content and is preferred, but the link's own target comes first.
    EXPECT_EQ(TimeZoneFiles::SystemId(root.Path(), Ids{"Europe/Zagreb"}), "Europe/Belgrade");
}

}  // namespace
}  // namespace brisquel
