// The gorgon buttons by name, the gorgon colour, and what a failure leaves.
#include "gorgon_test_support.h"

#include "core/command_names.h"
#include "core/messages.h"

namespace qz::test {
namespace {

// Each button's left and right form (as read back) and the role font they are typed in.
struct Button {
    const char* command;
    char16_t left;
    char16_t right;
    const char* font;
};
const Button kButtons[] = {
    {"h1Click", 0xF065, 0xF065, NB},   {"h2Click", 0xF045, 0xF045, NB},   {"h3Click", 0xF072, 0xF072, NB},
    {"h4Click", 0xF052, 0xF052, NB},   {"j1Click", 0xF034, 0xF034, LP},   {"j2Click", 0xF024, 0xF024, LP},
    {"j3Click", 0xF035, 0xF035, LP},   {"j4Click", 0xF025, 0xF025, LP},   {"j5Click", 0xF036, 0xF036, LP},
    {"j6Click", 0xF05E, 0xF05E, LP},   {"j7Click", 0xF037, 0xF037, LP},   {"j8Click", 0xF026, 0xF026, LP},
    {"j9Click", 0xF038, 0xF038, LP},   {"j10Click", 0xF02A, 0xF02A, LP},  {"j11Click", 0xF039, 0xF039, LP},
    {"j12Click", 0xF028, 0xF028, LP},  {"i4Click", 0xF060, 0xF060, LP},   {"i5Click", 0xF07E, 0xF07E, LP},
    {"i6Click", 0xF031, 0xF031, LP},   {"i7Click", 0xF021, 0xF021, LP},   {"i8Click", 0xF051, 0xF051, LP},
    {"i9Click", 0xF032, 0xF032, LP},   {"i10Click", 0xF040, 0xF040, LP},  {"i11Click", 0xF033, 0xF033, LP},
    {"i12Click", 0xF023, 0xF023, LP},  {"i1Click", 0xF0A9, 0xF090, LP},   {"xr1Click", 0xF065, 0xF072, NB},
    {"xr2Click", 0xF045, 0xF052, NB},  {"xr3Click", 0xF060, 0xF07E, LP},  {"xr4Click", 0xF031, 0xF021, LP},
    {"xr5Click", 0xF032, 0xF040, LP},  {"xr13Click", 0xF033, 0xF023, LP}, {"xr19Click", 0xF034, 0xF024, LP},
    {"xr16Click", 0xF035, 0xF025, LP}, {"xr15Click", 0xF036, 0xF05E, LP}, {"xr17Click", 0xF037, 0xF026, LP},
    {"xr20Click", 0xF038, 0xF02A, LP}, {"xr18Click", 0xF039, 0xF028, LP}, {"xr26Click", 0xF0AD, 0xF0AE, LP},
};

// Byzantina A takes the left form, loipa _ the right one; on both the sign is simply typed.
TEST_F(GorgonTest, EveryButtonTypesItsFormsByName)
{
    const Ch leftBase{0xF041, NB}, rightBase{0xF05F, LF};
    for (const Button& b : kButtons) {
        for (const bool right : {false, true}) {
            SCOPED_TRACE(std::string(b.command) + (right ? " right" : " left"));
            reset();
            build({right ? rightBase : leftBase});
            ASSERT_TRUE(run(b.command));
            EXPECT_EQ(lastRule(), "G11q");
            const Char typed = chars().back();
            EXPECT_EQ(typed.code, right ? b.right : b.left);
            EXPECT_EQ(typed.font, b.font);
        }
    }
}

TEST_F(GorgonTest, SignsTakeTheGorgonColourAndBold)
{
    session.settings().xgorgo = 0x0000FF;
    session.settings().Bgorgo = true;
    build({{0xF076, NB}});
    run(cmd::h1Click);  // V6: the joined glyph
    Char typed = chars().back();
    EXPECT_EQ(typed.color, 0x0000FF);
    EXPECT_TRUE(typed.bold);
    EXPECT_FALSE(typed.shadow);
    run(cmd::h1Click);  // V1: the replacement
    typed = chars().back();
    EXPECT_EQ(typed.code, 0xF065);
    EXPECT_EQ(typed.color, 0x0000FF);
    EXPECT_TRUE(typed.bold);
}

const QString kNoDocument = messages::kAttention + QStringLiteral(": ") + messages::kNoActiveDocument;

TEST_F(GorgonTest, NoDocumentShowsTheMessageOnce)
{
    build({{0xF041, NB}});
    doc().setFailing(true);
    run(cmd::h1Click);
    doc().setFailing(false);
    EXPECT_EQ(prompts.messages(), QStringList{kNoDocument});
    expectDocument({{0xF041, NB}});
}

// A music size that is no integer fails the press where the size is first needed: rules
// that move or kern change nothing; a sign the core insertion already typed stays.
TEST_F(GorgonTest, BadMusicSizeFailsThePress)
{
    struct Row {
        const char* name;
        std::vector<Ch> before;
        const char* command;
        std::vector<Ch> after;
    };
    const Ch a0{0xF0A0, LF}, v{0xF076, NB}, A{0xF041, NB};
    const Row rows[] = {
        {"kerned append", {a0}, "j1Click", {a0}},
        {"lowering the last sign", {A, {0xF07E, LP}}, "i5Click", {A, {0xF07E, LP}}},
        {"replacing with kerning", {v, {0xF0D8, NB}}, "h1Click", {v, {0xF0D8, NB}}},
        {"after-base insert", {{0xF061, LF}}, "j3Click", {{0xF061, LF}}},
        {"plain sign: typed before the size is read", {A}, "h1Click", {A, {0xF065, NB}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        reset();
        build(row.before);
        session.settings().MMegethos = QStringLiteral("22pt");
        run(row.command);
        EXPECT_EQ(prompts.messages(), QStringList{kNoDocument});
        const std::vector<Char> got = chars();
        ASSERT_EQ(got.size(), row.after.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].code, row.after[i].code);
            EXPECT_EQ(got[i].font, QString::fromUtf8(row.after[i].font));
            EXPECT_EQ(got[i].position, 0);
            EXPECT_EQ(got[i].spacing, 0.0f);
        }
    }
}

} // namespace
} // namespace qz::test
