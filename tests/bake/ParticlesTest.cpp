/*
 * Gives checkParticles small faulty settings and expects each to be refused with a message that
 * names its fault.
 */
#include "bake/pictures/Particles.h"

#include <gmock/gmock.h>

#include "ScratchFolder.h"

namespace zumlet::bake {
namespace {

TEST(ParticlesTest, ASlipIsRefusedWithItsReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"<sparks/>", "root must be <particles>"},
        {R"(<particles max="many"/>)", "max of <particles>"},
        {R"(<particles blend="glow"/>)", R"("glow" is not one of)"},
        {R"(<particles><lief value="1"/></particles>)", "no setting <lief>"},
        {R"(<particles><life drag="1"/></particles>)", "<life> has no attribute drag"},
        {R"(<particles><end color="#ff701"/></particles>)", "is not #rrggbb"},
    };
    for (const auto& [text, reason] : cases) {
        // A text that is not well-formed XML stops the test here, so a typo in a case cannot pass
        // for a refusal. The colour #ff701, for one, is fine as XML and fails for its five digits.
        pugi::xml_document document;
        ASSERT_TRUE(document.load_string(text));
        EXPECT_THAT(failureOf([&] { checkParticles(document.document_element()); }), testing::HasSubstr(reason));
    }
}

}  // namespace
}  // namespace zumlet::bake
