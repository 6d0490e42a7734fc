// Which of the quality and time-sign commands guard their work, and the names
// they are registered under.
#include "quality_fixture.h"

#include "core/messages.h"

#include <algorithm>

namespace qz::test {
namespace {

const QString kNoDocument = messages::kAttention + QStringLiteral(": ") + messages::kNoActiveDocument;

struct Guard {
    const char* command;
    bool guarded;
};

// A document failure in a guarded command shows the no-document message; in the others
// it reaches the general error report with the failure's own text.
const Guard kGuards[] = {
    {"g1Click", true},   {"g2Click", true},   {"g3Click", true},   {"g4Click", true},   {"g5Click", false},
    {"g6Click", true},   {"g7Click", true},   {"g8Click", false},  {"g9Click", true},   {"g10Click", false},
    {"g11Click", true},  {"g12Click", false}, {"g13Click", true},  {"g14Click", true},  {"g15Click", true},
    {"g16Click", true},  {"g17Click", true},  {"g18Click", false}, {"g19Click", true},  {"g20Click", true},
    {"g21Click", true},  {"g22Click", true},  {"g23Click", true},  {"g24Click", true},  {"g25Click", true},
    {"h5Click", false},  {"h6Click", true},   {"h7Click", false},  {"h8Click", false},  {"h9Click", false},
    {"h10Click", false}, {"h11Click", false}, {"h12Click", false}, {"tr1Click", false}, {"tr2Click", false},
    {"xr9Click", true},  {"xr24Click", true},
};

TEST_F(QualityTest, EveryCommandIsRegisteredOnce)
{
    QStringList expected;
    for (const Guard& g : kGuards)
        expected << QString::fromUtf8(g.command);
    QStringList names = qualityAndTimeCommandNames();
    names.sort();
    expected.sort();
    EXPECT_EQ(names.join(u' ').toStdString(), expected.join(u' ').toStdString());
    for (const QString& name : expected)
        EXPECT_TRUE(registry.contains(name)) << name.toStdString();
}

TEST_F(QualityTest, DocumentFailureIsGuardedOrReported)
{
    for (const Guard& g : kGuards) {
        prompts.clear();
        host.setDocument(std::make_unique<MemoryDocument>());
        put("N:F061");
        doc().setFailing(true);
        run(QString::fromUtf8(g.command));
        const QStringList shown = prompts.messages();
        ASSERT_EQ(shown.size(), 1) << g.command << ": " << shown.join(u'|').toStdString();
        if (g.guarded)
            EXPECT_EQ(shown[0].toStdString(), kNoDocument.toStdString()) << g.command;
        else
            EXPECT_TRUE(shown[0].startsWith(messages::kApplicationTitle + QStringLiteral(": "))) << g.command;
    }
}

TEST_F(QualityTest, ABadSizeEndsAGuardedCommandWithTheNoDocumentMessage)
{
    session.settings().MMegethos = "22pt";
    put("N:F05F");
    press("g1");  // the kerning needs the size
    const QStringList shown = prompts.messages();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(std::ranges::all_of(shown, [](const QString& m) { return m == kNoDocument; }))
        << shown.join(u'|').toStdString();
}

TEST_F(QualityTest, ABadSizeInAnUnguardedCommandStopsAfterTheInsertionsOwnMessage)
{
    session.settings().MMegethos = "22pt";
    put("L:F029");
    press("h8");  // the insertion fails on the size and says so; the raise is not tried
    EXPECT_EQ(prompts.messages(), QStringList{kNoDocument});
}

TEST_F(QualityTest, XR9ReportsAFailureOfTheCommandItRuns)
{
    session.settings().MMegethos = "x";
    put("L:F029");
    press("xr9");  // runs h8, whose raise fails; xr9 guards it
    EXPECT_EQ(prompts.messages().last().toStdString(), kNoDocument.toStdString());
}

} // namespace
} // namespace qz::test
