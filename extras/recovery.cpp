#include "recovery.h"

#include "convert_steps.h"

#include "recovery_sections.h"

#include "core/document_port.h"
#include "core/font_roles.h"
#include "core/session.h"

#include <QLocale>
#include <QSet>

#include <exception>

namespace qz {

namespace {

using namespace Qt::StringLiterals;

// How many times the lyrics search looks at the character after a neume.
constexpr int kLyricsAttempts = 11;

class Recovery {
public:
    explicit Recovery(Session& session) : session_(session), document_(session.document()) {}

    ~Recovery()
    {
        // Recovered music fonts are read back in their symbol form from now on.
        try {
            session_.host().refreshSymbolFonts();
        } catch (const std::exception&) {
            // The failure that matters, if any, is already on its way up.
        }
    }

    void run()
    {
        for (const RecoverySection& section : recoverySections()) {
            bool found = false;
            for (const RecoverySearch& search : section.searches) {
                if ((found = searchAndTake(search)))
                    break;
            }
            if (section.usSigns)
                usSignsFound_ = found;
            if (found && section.lyricsAfter)
                findLyrics();
        }
    }

private:
    // One find font run: the pattern in the font, from the selection on, stopping at
    // the end of the document; a success selects the character found.
    bool findFontRun(const QString& pattern, const QString& font)
    {
        FindSpec spec = passFind(pattern, font);
        spec.wrap = FindWrap::Stop;
        return document_.execute(spec, Replace::None);
    }

    bool findInFirstFont(const QString& pattern, const QStringList& fonts)
    {
        for (const QString& font : fonts) {
            if (fontOccurs(font) && findFontRun(pattern, font))
                return true;
        }
        return false;
    }

    // Most fonts of a family list are not in a given document. Finding any text in
    // the font (no pattern) answers that far faster than the pattern search over
    // the whole document; the selection is put back for the search itself.
    // The recovery changes nothing in the document, so a font not found from its
    // start is not looked for again.
    bool fontOccurs(const QString& font)
    {
        if (absentFonts_.contains(font))
            return false;
        const int start = document_.selectionStart(), end = document_.selectionEnd();
        if (!findFontRun(QString(), font)) {
            if (start == 0)
                absentFonts_.insert(font);
            return false;
        }
        document_.setRange(start, end);
        return true;
    }

    bool searchAndTake(const RecoverySearch& search)
    {
        document_.setRange(0, 0);
        if (!findInFirstFont(search.pattern, *search.fonts))
            return false;
        const Font found = document_.selectionFont();
        for (const Take& take : search.takes) {
            if (take.unlessUsFound && usSignsFound_)
                continue;
            apply(take, found);
        }
        return true;
    }

    // The first character after a neume that is in no music font (and is not one of
    // the program's own "Tahoma" spacing characters) is taken as lyrics; otherwise the
    // search jumps to the next neume and looks again.
    void findLyrics()
    {
        for (int attempt = 0; attempt < kLyricsAttempts; ++attempt) {
            const int end = document_.selectionEnd();
            document_.setRange(end, end + 1);
            const Font next = document_.selectionFont();
            const QString name = next.name.value_or(QString());
            if (!isMusicFont(name, session_.roleFonts()) && name.compare(u"Tahoma"_s, Qt::CaseInsensitive) != 0) {
                apply({Attribute::Name, &Settings::keimeno}, next);
                apply({Attribute::Size, &Settings::Pmegethos}, next);
                apply({Attribute::Position, &Settings::apostash}, next);
                apply({Attribute::Bold, &Settings::entona}, next);
                apply({Attribute::Italic, &Settings::plagia}, next);
                return;
            }
            findInFirstFont(basicNeumePattern(), byzantinaFonts());
        }
    }

    static bool isMusicFont(const QString& name, const RoleFonts& roles)
    {
        return isByzantinaFont(name, roles) || isFthoresFont(name, roles) || isLoipaFont(name, roles) ||
               isXronosFont(name, roles) || isPalaiaFont(name, roles) || isIsonFont(name, roles) ||
               isQzFont(name, roles);
    }

    // The set-if-different operations: a field is written, and the flag raised, only
    // when the value differs from the one it holds.
    template <typename V>
    void setIfDifferent(V& field, const V& value)
    {
        if (field == value)
            return;
        field = value;
        recoveredSettingsFlag(session_) = true;
    }

    static QString sizeText(float size)
    {
        QLocale locale;
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        return locale.toString(static_cast<double>(size), 'g', 7);
    }

    void apply(const Take& take, const Font& found)
    {
        Settings& settings = session_.settings();
        // Bold, italic and shadow are on only when the document says so; a mixed value is off.
        auto flag = [&](bool Settings::*field, const std::optional<bool>& value) {
            setIfDifferent(settings.*field, value.value_or(false));
        };
        switch (take.attribute) {
        case Attribute::Name:
            if (found.name)
                setIfDifferent(settings.*std::get<QString Settings::*>(take.field), *found.name);
            break;
        case Attribute::Size:
            if (found.size)
                setIfDifferent(settings.*std::get<QString Settings::*>(take.field), sizeText(*found.size));
            break;
        case Attribute::Position:
            if (found.position)
                setIfDifferent(settings.*std::get<QString Settings::*>(take.field), QString::number(*found.position));
            break;
        case Attribute::Colour:
            if (found.color)
                setIfDifferent(settings.*std::get<int Settings::*>(take.field), *found.color);
            break;
        case Attribute::Bold:
            flag(std::get<bool Settings::*>(take.field), found.bold);
            break;
        case Attribute::Italic:
            flag(std::get<bool Settings::*>(take.field), found.italic);
            break;
        case Attribute::Shadow:
            flag(std::get<bool Settings::*>(take.field), found.shadow);
            break;
        }
    }

    Session& session_;
    DocumentPort& document_;
    bool usSignsFound_ = false;
    QSet<QString> absentFonts_;
};

} // namespace

bool& recoveredSettingsFlag(Session& session)
{
    return session.state<RecoveryState>().recovered;
}

void recoverSettings(Session& session)
{
    Recovery(session).run();
}

QString recoveryCaption()
{
    return u"QZ - Ανάκτηση Ρυθμίσεων"_s;
}

QString recoveryOfferQuestion()
{
    return u"Υπάρχει ένα ανοιχτό έγγραφο! Θέλεις να γίνει προσπάθεια ανάκτησης των γραμματοσειρών και των "
           u"χρωμάτων από το ενεργό έγγραφο;"_s
        + u"\n\n"_s
        + u" Αν θέλεις να απενεργοποιήσεις αυτή τη δυνατότητα και να μην εμφανιστεί ξανά αυτό το μήνυμα "
          u"πάτησε Άκυρο. "_s;
}

QString recoveryOnDemandQuestion()
{
    return u"Θέλεις να ανακτήσει το QZ τις ρυθμίσεις των γραμματοσειρών και των χρωμάτων από το ενεργό "
           u"έγγραφο;"_s;
}

Answer offerRecovery(Session& session)
{
    // No is the default: Enter leaves the settings as they are.
    const Answer answer =
        session.prompts().question(recoveryCaption(), recoveryOfferQuestion(), Buttons::YesNoCancel, Answer::No);
    if (answer == Answer::Yes)
        recoverSettings(session);
    else if (answer == Answer::Cancel)
        session.settings().format_auto = false;
    return answer;
}

Answer recoverOnDemand(Session& session)
{
    const Answer answer = session.prompts().question(recoveryCaption(), recoveryOnDemandQuestion(), Buttons::YesNo);
    if (answer == Answer::Yes)
        recoverSettings(session);
    return answer;
}

} // namespace qz
