/*
 * Runs real picture and stage jobs on small sources in a scratch folder and checks the reports and
 * the files written. The cases cover reuse of earlier results, errors that stay with their own
 * source, and removal of stale output.
 */
#include <gmock/gmock.h>

#include "ScratchFolder.h"
#include "bake/jobs/JobRunner.h"
#include "bake/pictures/PictureJobs.h"
#include "bake/stages/StageJobs.h"

namespace zumlet::bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class JobRunnerTest : public testing::Test {
protected:
    void writePart(const char* colour) {
        folder.write("art/parts/dot.svg", fmt::format(R"(<svg><circle r="5" fill="{}"/></svg>)", colour));
    }
    BakeReport bakePictures() { return runner.run(pictureJobs(folder.path())); }

    static constexpr auto PICTURE = R"(<svg width="8" height="8"><include href="dot.svg"/></svg>)";
    // Declared before assets and runner, whose initialisers use its path.
    ScratchFolder folder;
    fs::path assets = folder.path() / "build/assets";
    JobRunner runner{folder.path() / "build"};
};

TEST_F(JobRunnerTest, BakesAgainOnlyForContentThatItHasNotSeen) {
    folder.write("art/pictures/sky.svg", PICTURE);
    writePart("red");
    EXPECT_EQ(bakePictures().baked, 1);
    const std::string red = readFile(assets / "images/sky.jpg");
    EXPECT_EQ(bakePictures().filesUpdated, 0);

    // Only the included part changes, not sky.svg, so this shows that a picture's includes count
    // as its content.
    writePart("blue");
    EXPECT_EQ(bakePictures().baked, 1);
    EXPECT_NE(readFile(assets / "images/sky.jpg"), red);

    writePart("red");
    // Nothing is baked, yet the red image returns: the result of the first run was kept.
    EXPECT_EQ(bakePictures().baked, 0);
    EXPECT_EQ(readFile(assets / "images/sky.jpg"), red);
}

TEST_F(JobRunnerTest, ABadSourceIsNamedEveryTimeAndStopsNoOther) {
    writePart("red");
    folder.write("art/pictures/bad.svg", "<svg>\n<g></svg>");
    folder.write("art/atlases/boss20/dot.svg", PICTURE);
    // The second run shows that a failure is not remembered as finished work: the error is
    // reported again.
    for (int run = 0; run < 2; ++run) EXPECT_THAT(bakePictures().errors, ElementsAre(HasSubstr("bad.svg:2")));
    EXPECT_THAT(readFile(assets / "images/boss20.atf"), StartsWith("\x13\xab\xa1\x5c"));

    fs::remove(folder.path() / "art/atlases/boss20/dot.svg");
    // With its only source gone, boss20 has no job left, so its atlas is stale; bad.svg never
    // produced an image, which leaves the folder empty.
    runner.removeStale("assets", pictureJobs(folder.path()));
    EXPECT_TRUE(fs::is_empty(assets / "images"));
}

TEST_F(JobRunnerTest, ThePathsFileServesEveryStageThatCompiles) {
    folder.write("stages/paths/shared.yaml", "paths: {cross: 'from 1400,100; line -90,100'}");
    folder.write("stages/level3.yaml", "timeline: 1 wave 2 cross/y; 2 endStage");
    folder.write("stages/level5.yaml", "timeline: 1 wave 2 lost; 2 endStage");
    // Level 5 asks for the path "lost", which shared.yaml does not define, while level 3 finds
    // "cross".
    EXPECT_THAT(runner.run(stageJobs(folder.path())).errors, ElementsAre(HasSubstr("level5.yaml:1")));
    for (const char* file : {"data/level3.json", "data/paths.json"}) {
        // The key joins the level's number to the reference in its timeline: level 3 and "cross/y"
        // give "3.cross/y", in both files.
        EXPECT_THAT(readFile(assets / file), AllOf(StartsWith("\xEF\xBB\xBF["), HasSubstr("\"3.cross/y\"")));
    }
}

}  // namespace
}  // namespace zumlet::bake
