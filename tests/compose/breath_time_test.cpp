// Time signs on and beside the neume: h5 to h12, tr1, tr2 and the chooser xr9.
#include "quality_fixture.h"

namespace qz::test {
namespace {

// Same row layout as the breath-mark table: name, document before, commands pressed, expected text
// after, and a final value used by the fixture's check.
class TimeSigns : public QualityCaseTest {};

TEST_P(TimeSigns, BeforeCommandsAfter) { check(); }

// In kerned rows the pair of ~ values keeps the base's total. For example, the tr1 row's base ~1
// becomes ~2.2 on the base and ~-1.2 on the sign, and h11's ~1 becomes ~-3.9996 and ~4.9996.
// Several bases replace themselves: a loipa question mark becomes Z under h9, and a neume
// backslash becomes a loipa one with dots. xr9 cycles i, U, u and back to i over four presses.
const QualityCase kTimeSignCases[] = {
    // h5 "u": kerned, raised by the base's height, or joined to an "s" base.
    {"h5_loipa_s_kerned", "L:F073 X:F073", "h5", "L:F073~2.2 N:F075~-2.2 X:F073 |", 11},
    {"h5_old_S_kerned", "P:F053", "h5", "P:F053~2.2 N:F075~-2.2 |", 11},
    {"h5_after_k", "N:F06B", "h5", "N:F06B N:F075@1 |", 10},
    {"h5_after_loipa_zero", "L:F030", "h5", "L:F030 N:F075@4 |", 10},
    {"h5_after_old_semicolon", "P:F03B", "h5", "P:F03B N:F075@4 |", 10},
    {"h5_after_A", "N:F041", "h5", "N:F041 N:F075@8 |", 10},
    {"h5_after_L", "N:F04C", "h5", "N:F04C N:F075@10 |", 10},
    {"h5_s_joined", "N:F073 N:F043", "h5", "N:F073 N:F075 N:F043 |", 10},
    {"h5_s_not_joined", "N:F073 X:F073", "h5", "N:F073 X:F073 N:F075 |", 10},
    {"h5_after_A2_kerned", "N:F0A2", "h5", "N:F0A2~-6.6 N:F075~6.6 |", 11},
    {"h5_after_old_A2_kerned", "P:F0A2", "h5", "P:F0A2~-6.6 N:F075~6.6 |", 11},
    {"h5_old_s_joined", "P:F073 P:F078", "h5", "P:F073 N:F075 P:F078 |", 10},
    {"h5_old_s_needs_old_x", "P:F073 N:F043", "h5", "P:F073 N:F043 N:F075 |", 10},
    {"h5_other", "N:F061", "h5", "N:F061 N:F075 |", 10},

    // h6: "I" or U+F091, turning into each other when pressed again.
    {"h6_after_hold_base", "N:F041", "h6", "N:F041 N:F091 |", 10},
    {"h6_after_loipa_hold_base", "L:F04E", "h6", "L:F04E N:F091 |", 10},
    {"h6_other", "N:F061", "h6", "N:F061 N:F049 |", 10},
    {"h6_I_turns_into_F091", "N:F061", "h6 h6", "N:F061 N:F091 |", 10},
    {"h6_F091_turns_into_I", "N:F041", "h6 h6", "N:F041 N:F049 |", 10},
    {"h6_slash_after_the_base", "N:F041 N:F02F", "h6", "N:F041 N:F02F N:F049 |", 10},
    {"h6_s_joined", "N:F073 N:F043", "h6", "N:F073 N:F049 N:F043 |", 10},
    {"h6_old_s_joined", "P:F073 P:F078", "h6", "P:F073 N:F049 P:F078 |", 10},

    // h7, h8
    {"h7_anywhere", "N:F06B", "h7", "N:F06B N:F069 |", 10},
    {"h8_after_loipa_parenthesis", "L:F029", "h8", "L:F029 N:F055@9 |", 10},
    {"h8_after_old_j", "P:F06A", "h8", "P:F06A N:F055@9 |", 10},
    {"h8_other", "N:F067", "h8", "N:F067 N:F055 |", 10},

    // h9: "*" kerned after the neumes that carry it, else "8"; dots on a backslash.
    {"h9_category_1_kerned", "N:F041", "h9", "N:F041~-6.6 N:F02A~6.6 |", 11},
    {"h9_byzantina_semicolon", "N:F03B X:F073", "h9", "N:F03B~-6.6 N:F02A~6.6 X:F073 |", 11},
    {"h9_category_5_kerned", "P:F068", "h9", "P:F068~-6.6 N:F02A~6.6 |", 11},
    {"h9_loipa_A0_is_not_kerned", "L:F0A0", "h9", "L:F0A0 N:F038 |", 9},
    {"h9_category_2", "N:F061", "h9", "N:F061 N:F038 |", 9},
    {"h9_loipa_question_mark_becomes_Z", "L:F03F", "h9", "N:F05A |", 2},
    {"h9_s_joined", "N:F073 N:F043", "h9", "N:F073 N:F038 N:F043 |", 10},
    {"h9_dots_once", "N:F061 Q:0020#1 N:F05C", "h9", "N:F061 Q:0020#1 L:F05C |", 10},
    {"h9_dots_twice", "N:F061 Q:0020#1 N:F05C", "h9 h9", "N:F061 Q:0020#1 L:F05C L:F07C |", 10},
    {"h9_dots_three_times", "N:F061 Q:0020#1 N:F05C", "h9 h9 h9",
     "N:F061 Q:0020#1 L:F05C L:F07C L:F07C |", 10},

    // h10, h12, tr2: the spacing of an apostrophe base moves to the sign.
    {"h10_after_apostrophe", "N:F027~3", "h10", "N:F027 N:F02A~3 |", 12},
    {"h10_after_loipa_A4", "L:F0A4~1.5 X:F073", "h10", "L:F0A4 N:F02A~1.5 X:F073 |", 12},
    {"h10_after_equals_lowered", "N:F03D~2", "h10", "N:F03D N:F02A@-8~2 |", 13},
    {"h10_category_3_does_not_count", "N:F078", "h10", "N:F078 N:F02A |", 9},
    {"h10_dot", "L:F07C", "h10", "L:F07C L:F07C |", 10},
    {"h12_category_3_transfer", "N:F078~1", "h12", "N:F078 N:F028~1 |", 12},
    {"h12_after_plus_lowered", "N:F02B", "h12", "N:F02B N:F028@-8 |", 13},
    {"h12_other", "N:F061", "h12", "N:F061 N:F028 |", 9},
    {"h12_two_dots_on_neume_backslash", "N:F05C", "h12", "L:F05C L:F07C |", 10},
    {"h12_two_more_dots", "N:F05C", "h12 h12", "L:F05C L:F07C L:F07C L:F07C |", 10},
    {"tr2_after_apostrophe", "N:F027~3", "tr2", "N:F027 N:F029~3 |", 12},
    {"tr2_after_equals_lowered", "N:F03D", "tr2", "N:F03D N:F029@-8 |", 13},
    {"tr2_other", "N:F061", "tr2", "N:F061 N:F029 |", 10},
    {"tr2_three_dots", "N:F05C", "tr2", "L:F05C L:F07C L:F07C |", 10},

    // h11 "9"
    {"h11_after_l_lowered", "N:F06C", "h11", "N:F06C N:F039@-2 |", 10},
    {"h11_after_semicolon_parenthesis", "N:F03B~1", "h11", "N:F03B~-3.9996 N:F028~4.9996 |", 11},
    {"h11_s_joined", "N:F073 N:F043", "h11", "N:F073 N:F039 N:F043 |", 10},
    {"h11_other", "N:F061", "h11", "N:F061 N:F039 |", 9},
    {"h11_two_dots_on_loipa_backslash", "L:F05C", "h11", "L:F05C L:F07C L:F07C |", 10},

    // tr1 "0"
    {"tr1_category_1_kerned", "N:F041~1 X:F073", "tr1", "N:F041~2.2 N:F030~-1.2 X:F073 |", 11},
    {"tr1_s_joined", "N:F073 N:F043", "tr1", "N:F073 N:F030 N:F043 |", 10},
    {"tr1_other", "N:F061", "tr1", "N:F061 N:F030 |", 10},
    {"tr1_three_dots", "L:F05C", "tr1", "L:F05C L:F07C L:F07C L:F07C |", 10},

    // xr9: "u", "i", "U" chosen by the base, and turned into the next when pressed again.
    {"xr9_after_semicolon_once", "N:F03B", "xr9", "N:F03B N:F069 |", 10},
    {"xr9_after_semicolon_twice", "N:F03B", "xr9 xr9", "N:F03B N:F055 |", 10},
    {"xr9_after_semicolon_three_times", "N:F03B", "xr9 xr9 xr9", "N:F03B N:F075 |", 10},
    {"xr9_after_semicolon_four_times", "N:F03B", "xr9 xr9 xr9 xr9", "N:F03B N:F069 |", 10},
    {"xr9_category_3_gives_i", "N:F078", "xr9", "N:F078 N:F069 |", 10},
    {"xr9_loipa_x_gives_i", "L:F078", "xr9", "L:F078 N:F069 |", 10},
    {"xr9_loipa_parenthesis_gives_raised_U", "L:F029", "xr9", "L:F029 N:F055@9 |", 10},
    {"xr9_byzantina_g_gives_U", "N:F067", "xr9", "N:F067 N:F055 |", 10},
    {"xr9_old_g_gives_U", "P:F067", "xr9", "P:F067 N:F055 |", 10},
    {"xr9_otherwise_u", "N:F041", "xr9", "N:F041 N:F075@8 |", 10},
    {"xr9_old_u_gives_i", "N:F03B P:F075", "xr9", "N:F03B N:F069 |", 10},
};

// Every row of the table runs as its own test, named by its first field.
INSTANTIATE_TEST_SUITE_P(Table, TimeSigns, ::testing::ValuesIn(kTimeSignCases), qualityCaseName);

// The old-sign mode, or for h6 also Alt held, puts the sign in the old-sign font.
TEST_F(QualityTest, OldSignChoice)
{
    // A base document, the command, whether old-sign mode is on, whether Alt is held, and the
    // expected text.
    struct Row {
        const char* before;
        const char* command;
        bool mode;
        bool alt;
        const char* after;
    };
    const Row rows[] = {
        {"N:F06B", "h5", true, false, "N:F06B P:F075@1 |"},
        {"N:F06B", "h5", false, true, "N:F06B N:F075@1 |"},  // only the mode counts for h5
        {"N:F061", "h7", true, false, "N:F061 P:F069 |"},
        {"L:F029", "h8", true, false, "L:F029 P:F055@9 |"},
        {"N:F041", "h6", true, false, "N:F041 P:F049 |"},
        {"N:F041", "h6", false, true, "N:F041 P:F049 |"},
        {"N:F061 N:F049", "h6", false, true, "N:F061 P:F049 |"},  // the cycle turns "I" into the old "I"
    };
    // Each row starts on a new document. The mode is toggled only when it differs from the row's
    // value, since toggling is the only switch. Alt is set anew for every row.
    for (const Row& row : rows) {
        host.setDocument(std::make_unique<MemoryDocument>());
        if (session.oldSignMode() != row.mode)
            session.toggleOldSignMode();
        keys.alt = row.alt;
        put(QString::fromUtf8(row.before));
        press(row.command);
        EXPECT_EQ(text().toStdString(), row.after) << row.command << (row.mode ? " mode" : "") << (row.alt ? " alt" : "");
    }
}

// Positions are whole points; an exact half goes to the even neighbour.
TEST_F(QualityTest, RaisedUAtSizeTen)
{
    session.settings().MMegethos = "10";
    const std::pair<const char*, const char*> rows[] = {
        {"N:F06B", "N:F06B N:F075#10 |"},     // 0.5 -> 0
        {"N:F041", "N:F041 N:F075@4#10 |"},   // 3.5 -> 4
        {"N:F04B", "N:F04B N:F075@4#10 |"},   // 4.5 -> 4
    };
    // A fresh document per row, so each h5 sees only its own base at size 10.
    for (const auto& [before, after] : rows) {
        host.setDocument(std::make_unique<MemoryDocument>());
        put(QString::fromUtf8(before));
        press("h5");
        EXPECT_EQ(text().toStdString(), after);
    }
}

} // namespace
} // namespace qz::test
