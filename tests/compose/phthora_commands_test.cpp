// Every button of the ison, pen, measure, phthora, sharp and flat groups runs
// by name and types a sign of its group's role.
#include "phthora_test_support.h"

namespace qz::test::imp {
namespace {

// Parameterised by a command name and a settings role name. Each pair runs in its own fixture, so
// every run starts from an empty document with one ordinary Byz base.
class CommandNames : public CompositionTest, public ::testing::WithParamInterface<std::pair<const char*, const char*>> {
};

TEST_P(CommandNames, TypesOneSignInItsRole)
{
    const auto [command, role] = GetParam();
    given({{kByz, 0xF061}});
    ASSERT_TRUE(registry.contains(command));
    press({command});
    const auto out = chars();
    ASSERT_EQ(out.size(), 2u) << command;
    // The role name is looked up with settings().get and its result dereferenced. The typed sign
    // must carry exactly that font.
    EXPECT_EQ(out[1].font, *session.settings().get(role)) << command;
    EXPECT_TRUE(prompts.messages().isEmpty());
}

// Builds 48 pairs: 15 commands in the ison role, 29 in fthores and 4 in normal. sa1 and sa6 sit
// with the fthores role, while sa2–sa5 type in the normal font.
std::vector<std::pair<const char*, const char*>> commandsAndRoles()
{
    std::vector<std::pair<const char*, const char*>> out;
    for (const char* c : {"k1Click", "k2Click", "k3Click", "k4Click", "k5Click", "k6Click", "k7Click", "k8Click",
                          "l1Click", "l2Click", "l3Click", "pen1Click", "pen2Click", "pen3Click", "pen4Click"})
        out.push_back({c, "ison"});
    for (const char* c : {"di1Click", "di2Click", "di5Click", "dm4Click", "dm5Click", "dm6Click", "sa1Click",
                          "sa6Click", "ft19Click", "ft20Click", "ft1Click", "ft2Click", "ft3Click", "ft4Click",
                          "ft5Click", "ft6Click", "ft7Click", "ft8Click", "ft9Click", "ft10Click", "ft11Click",
                          "ft12Click", "ft13Click", "ft14Click", "ft15Click", "ft16Click", "ft17Click", "ft18Click",
                          "ft21Click"})
        out.push_back({c, "fthores"});
    for (const char* c : {"sa2Click", "sa3Click", "sa4Click", "sa5Click"})
        out.push_back({c, "normal"});
    return out;
}

INSTANTIATE_TEST_SUITE_P(IsonMeasurePhthora, CommandNames, ::testing::ValuesIn(commandsAndRoles()));

// The bars of the neume font take a separator mark after an ordinary base.
class RegisteredCommands : public CompositionTest {};

// One fixture serves both commands, so each loop pass puts in a new document. The result must be
// base, separator and bar, with the bar in the normal role's font at index 2.
TEST_F(RegisteredCommands, NeumeFontBarsRunByName)
{
    for (const char* command : {"di3Click", "di4Click"}) {
        host.setDocument(std::make_unique<MemoryDocument>());
        given({{kByz, 0xF061}});
        press({command});
        const auto out = chars();
        ASSERT_EQ(out.size(), 3u) << command;
        EXPECT_EQ(out[2].font, session.settings().normal) << command;
    }
}

} // namespace
} // namespace qz::test::imp
