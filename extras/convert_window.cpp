#include "convert_window.h"

#include "convert_steps.h"
#include "convert_tables.h"

#include "core/command_names.h"
#include "core/messages.h"
#include "core/session.h"
#include "settings/number.h"

#include <algorithm>
#include <exception>
#include <vector>

namespace qz {

namespace {

// The whole run as one list of replace-all steps, with the bar positions the
// steps reach. Sizes are converted as their step is reached: a size that is not a
// number ends the list there, and the steps before it still run.
class RunPlan {
public:
    RunPlan(const ConversionWindow& window, const SessionValues& values)
        : targets_(window.targets), sources_(values.sources), gorthmikoBold_(values.CheckBox20),
          lyricsBold_(keepOr(window.targets.NewEntona)), lyricsItalic_(keepOr(window.targets.newplagia))
    {
    }

    void addFontTable(const std::vector<FontStepRow>& table, bool settingsBarFollows)
    {
        for (const FontStepRow& row : table) {
            for (const FontSource& from : row.sources) {
                const QString source = from.resolve(sources_, targets_);
                const int size = row.size ? requireInt(targets_.*row.size) : 0;
                std::optional<int> position;
                // The lyrics' vertical position goes with the lyrics font only when it stays.
                if (source == targets_.newkeimeno)
                    position = requireInt(targets_.NewApostasi);
                steps_.push_back(fontReplacementStep(QString::fromUtf16(row.pattern), source, targets_.*row.target,
                                                     size, row.lyricsFlags ? lyricsBold_ : Keep::Leave,
                                                     row.lyricsFlags ? lyricsItalic_ : Keep::Leave, position));
            }
            if (row.progressSet >= 0 || row.progressAdvance != 0) {
                conversionBar_ = bar(row.progressSet >= 0 ? row.progressSet : conversionBar_ + row.progressAdvance);
                if (settingsBarFollows)
                    settingsBar_ = conversionBar_;
                mark();
            }
        }
    }

    void addRecolourTable()
    {
        for (const RecolourRow& row : recolourTable()) {
            const bool bold = row.bold ? targets_.*row.bold : gorthmikoBold_;
            const bool shadow = row.shadow ? targets_.*row.shadow : false;
            steps_.push_back(recolourStep(row.pattern(), targets_.*row.font, targets_.*row.colour, shadow, bold));
            if (row.progressAdvance != 0) {
                conversionBar_ = bar(conversionBar_ + row.progressAdvance);
                settingsBar_ = conversionBar_;
                mark();
            }
        }
    }

    const std::vector<FindSpec>& steps() const { return steps_; }

    struct Mark {
        int conversionBar;
        int settingsBar;
    };
    const std::vector<Mark>& marks() const { return marks_; }

private:
    // A bar stops at its maximum.
    static int bar(int position) { return std::clamp(position, 0, PassProgress::kMaximum); }
    // A position is reported when a bar moves (a full bar stays full).
    void mark()
    {
        if (conversionBar_ == reportedConversion_ && settingsBar_ == reportedSettings_)
            return;
        marks_.push_back({conversionBar_, settingsBar_});
        reportedConversion_ = conversionBar_;
        reportedSettings_ = settingsBar_;
    }

    const ConversionTargets& targets_;
    const ConversionSources& sources_;
    bool gorthmikoBold_;
    Keep lyricsBold_, lyricsItalic_;
    std::vector<FindSpec> steps_;
    std::vector<Mark> marks_;
    int conversionBar_ = 0;
    int settingsBar_ = 0;
    int reportedConversion_ = 0;
    int reportedSettings_ = 0;
};

} // namespace

ConversionWindow& conversionWindow(Session& session)
{
    return session.state<ConversionWindow>();
}

void activateConversionWindow(Session& session)
{
    conversionWindow(session).targets.fillFromSettings(session.settings(), session.values());
}

bool runConversion(Session& session)
{
    ConversionWindow& window = conversionWindow(session);
    PassProgress* progress = window.progress.get();
    if (progress) {
        progress->setPositions(0, 0);
        progress->setShown(true);
    }

    RunPlan plan(window, session.values());
    bool failed = false;
    try {
        plan.addFontTable(window.sourceMode == SourceMode::OwnFonts ? ownFontsTable() : otherMakersTable(),
                          window.sourceMode == SourceMode::OwnFonts);
        if (window.changeColours)
            plan.addRecolourTable();
    } catch (const std::exception&) {
        failed = true;  // the steps planned so far still run
    }

    bool ran = false;
    try {
        DocumentPort& document = session.document();
        UndoGroup group(&document);
        if (!plan.steps().empty())
            document.executeAll(plan.steps());
        ran = true;
    } catch (const std::exception&) {
        failed = true;
    }
    if (ran && progress) {
        // The batch ran as one sweep; the bars pass through the positions its steps reach.
        for (const RunPlan::Mark& m : plan.marks())
            progress->setPositions(m.conversionBar, m.settingsBar);
    }

    if (failed) {
        // The bars stay where the run stopped.
        session.prompts().message(messages::kAttention, messages::kNoActiveDocument);
        return false;
    }
    if (progress) {
        progress->setShown(false);
        progress->setPositions(0, 0);
    }
    return true;
}

namespace {

// A target's settings value: in the record, or among the session's values (Micro).
std::optional<QString> settingsValue(const Session& session, const char* field)
{
    const QString name = QString::fromUtf8(field);
    if (auto text = session.settings().get(name))
        return text;
    return session.values().get(name);
}

} // namespace

bool conversionTargetsDiffer(Session& session)
{
    const ConversionTargets& targets = conversionWindow(session).targets;
    for (const ConversionRow& row : conversionSetLayout()) {
        if (!row.fromField)
            continue;  // the effect choice is not a setting
        if (targets.get(QString::fromUtf8(row.field)) != settingsValue(session, row.fromField))
            return true;
    }
    return false;
}

QString conversionCloseQuestion()
{
    return QStringLiteral(
        "Θέλεις να μεταφέρεις τις επιλογές των γραμματοσειρών και των χρωμάτων στις Ρυθμίσεις για να "
        "πληκτρολογείς με τις επιλεγμένες γραμματοσειρές και χρώματα;");
}

void closeConversionWindow(Session& session)
{
    // Closing the window ends its passes (the initial letters and the lyrics tidy-up).
    session.run(cmd::StopPassesClick);
    if (!conversionTargetsDiffer(session))
        return;
    if (session.prompts().question(QStringLiteral("Νευμοθέτης - QZ"), conversionCloseQuestion(), Buttons::YesNo) !=
        Answer::Yes)
        return;
    const ConversionTargets& targets = conversionWindow(session).targets;
    for (const ConversionRow& row : conversionSetLayout()) {
        if (!row.fromField)
            continue;
        const QString field = QString::fromUtf8(row.fromField);
        const QString text = *targets.get(QString::fromUtf8(row.field));
        if (!session.settings().set(field, text))
            session.values().set(field, text);
    }
    // The music fonts may have changed: the document reads their characters in symbol form.
    session.host().refreshSymbolFonts();
}

QString openApplyPrompt(Session& session)
{
    conversionWindow(session).applyPromptShown = true;
    return session.values().sources.keimeno;
}

bool confirmApplyPrompt(Session& session, const QString& lyricsFont)
{
    ConversionWindow& window = conversionWindow(session);
    session.values().sources.keimeno = lyricsFont;
    window.applyPromptShown = false;
    activateConversionWindow(session);
    return runConversion(session);
}

void cancelApplyPrompt(Session& session)
{
    conversionWindow(session).applyPromptShown = false;
}

} // namespace qz
