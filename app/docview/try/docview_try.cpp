// A small program to try the document window by hand before the desktop
// program carries it: document windows on a window host, a session running
// every command on the active document, and a tiny palette whose buttons run
// commands without taking the keyboard from the document.
//
//   docview-try [FILE.docx ...]
#include "app/docview/document_window.h"
#include "app/docview/window_host.h"

#include "cli/cli_session.h"
#include "core/key_state.h"
#include "core/session.h"
#include "core/text_measure.h"

#include <QApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRawFont>
#include <QVBoxLayout>

namespace {

class DialogPrompts : public qz::Prompts {
public:
    // Every message shows as a warning box with no parent window, whatever its severity.
    void message(const QString& caption, const QString& text, qz::Severity) override
    {
        QMessageBox::warning(nullptr, caption, text);
    }
    // The default-answer argument is not used: Yes and No are always offered, and Cancel only for
    // YesNoCancel.
    qz::Answer question(const QString& caption, const QString& text, qz::Buttons buttons, qz::Answer) override
    {
        auto choices = QMessageBox::Yes | QMessageBox::No;
        if (buttons == qz::Buttons::YesNoCancel)
            choices |= QMessageBox::Cancel;
        switch (QMessageBox::question(nullptr, caption, text, choices)) {
        case QMessageBox::Yes: return qz::Answer::Yes;
        case QMessageBox::No: return qz::Answer::No;
        // A box closed without Yes or No, including by Cancel, answers Cancel.
        default: return qz::Answer::Cancel;
        }
    }
    // Returns -1 for every menu without showing anything.
    int menu(const QString&, const QStringList&) override { return -1; }
    QString openFileName(const QString& caption, const QString& folder, const QString& filter) override
    {
        return QFileDialog::getOpenFileName(nullptr, caption, folder, filter);
    }
    QString saveFileName(const QString& caption, const QString& folder, const QString& filter) override
    {
        return QFileDialog::getSaveFileName(nullptr, caption, folder, filter);
    }
};

// Returns the width of text at size pixels as the sum of each character's design-metric advance,
// measured one character at a time, so no kerning between characters enters the total. The font is
// loaded unhinted at 100 px and then rescaled, so the advances follow the outline rather than the
// pixel grid.
float advance(const QString& family, float size, const QString& text)
{
    QFont font(family);
    font.setPixelSize(100);
    font.setHintingPreference(QFont::PreferNoHinting);
    QRawFont raw = QRawFont::fromFont(font);
    raw.setPixelSize(size);
    float total = 0;
    for (QChar c : text) {
        quint32 g = 0;
        int n = 1;
        // Each UTF-16 unit is looked up on its own, so the two halves of a surrogate pair are
        // measured separately.
        raw.glyphIndexesForChars(&c, 1, &g, &n);
        QPointF a;
        raw.advancesForGlyphIndexes(&g, &a, 1, QRawFont::UseDesignMetrics);
        total += static_cast<float>(a.x());
    }
    return total;
}

// A chant in a stand-in font: each neume raised over its syllable, the syllable pulled back
// under the neume's centre by the neume's negative spacing, a red sign above some neumes.
std::unique_ptr<qz::MemoryDocument> sampleChant(int repeat = 1)
{
    using namespace qz;
    const QString font = QStringLiteral("DejaVu Sans");
    CharFormat title;
    title.name = font;
    title.size = 18;
    title.bold = true;
    CharFormat neume = title;
    neume.bold = false;
    neume.size = 26;
    neume.position = 16;
    CharFormat sign = neume;
    sign.size = 12;
    sign.position = 40;
    sign.color = 0x0000CC;  // red in Word's BGR
    CharFormat syllable;
    syllable.name = font;
    syllable.size = 14;
    CharFormat gap = syllable;
    ParagraphFormat centred;
    centred.alignment = Alignment::Center;
    ParagraphFormat music;
    music.alignment = Alignment::Justify;
    music.lineSpacingRule = LineSpacingRule::Exactly;
    music.lineSpacing = 58;
    DocumentContent content;
    Paragraph head;
    head.runs.push_back({QStringLiteral("Δοξαστικόν. Ἦχος πλ. δʹ"), title});
    head.format = centred;
    head.markFormat = title;
    content.paragraphs.push_back(head);
    const QStringList syllables = QStringLiteral("Κύ ρι ε ἐ κέ κρα ξα πρὸς σέ, εἰ σά κου σόν μου, εἰ σά κου σόν μου Κύ ρι ε. "
                                                 "Κα τευ θυν θή τω ἡ προ σευ χή μου ὡς θυ μί α μα ἐ νώ πι όν σου")
                                      .split(QChar(u' '));
    // Neumes are taken from this string in turn, by the group index k.
    const QString neumes = QStringLiteral("◡◠∪∩◡∩◠◡");
    Paragraph chant;
    chant.format = music;
    chant.markFormat = syllable;
    int k = 0;
    for (const QString& s : syllables) {
        const QString n(neumes[k % neumes.size()]);
        const float w = advance(font, neume.size, n), sw = advance(font, syllable.size, s);
        // A syllable wider than its neume widens the group on both sides.
        const float widen = std::max(0.0f, (sw - w) / 2);
        if (widen > 0) {
            CharFormat before = gap;
            before.spacing = widen;
            chant.runs.push_back({QStringLiteral(" "), before});
        }
        CharFormat nf = neume;
        if (k % 3 == 1) {
            // A sign centred above the neume, then the pen back to where the syllable starts.
            const float dw = advance(font, sign.size, QStringLiteral("•"));
            // The pen after the neume lands at its start plus (w - dw)/2, so a dot of width dw is
            // centred on the neume. The dot's spacing then brings the pen to start plus (w -
            // sw)/2, the same place the other branch reaches.
            nf.spacing = -(w + dw) / 2;
            chant.runs.push_back({n, nf});
            CharFormat over = sign;
            over.spacing = -(sw + dw) / 2;
            chant.runs.push_back({QStringLiteral("•"), over});
        } else {
            // With w = 20 and sw = 10, the pen after a neume drawn at 0 is 20 - 15 = 5. The
            // syllable then spans 5 to 15, so its centre, 10, falls under the neume's centre.
            nf.spacing = -(w + sw) / 2;
            chant.runs.push_back({n, nf});
        }
        // Spacing belongs to each character it is set on: only the syllable's last one carries
        // the step to the group's end.
        CharFormat sf = syllable;
        // Continuing that example, the last letter ends at 15 and its spacing of 5 brings the pen
        // to 20, the neume's end. With widen 5 (w = 20, sw = 30), the spacing is -5 + 10 = 5,
        // leaving the pen 5 past the syllable, mirroring the gap before it.
        sf.spacing = (w - sw) / 2 + 2 * widen;
        if (s.size() > 1)
            chant.runs.push_back({s.left(s.size() - 1), syllable});
        chant.runs.push_back({s.right(1), sf});
        chant.runs.push_back({QStringLiteral(" "), gap});
        ++k;
    }
    // A repeat of zero or less, including a --sample= value that is not a number, leaves only the
    // heading and the tail.
    for (int r = 0; r < repeat; ++r)
        content.paragraphs.push_back(chant);
    Paragraph tail;
    // The \v splits this paragraph into two lines without ending it.
    tail.runs.push_back({QStringLiteral("Τέλος\vκαὶ ἀρχή"), syllable});
    tail.markFormat = syllable;
    content.paragraphs.push_back(tail);
    content.textBoxes.push_back({QStringLiteral("Κ\r"), 1});
    return MemoryDocument::fromContent(content, QStringLiteral("Δείγμα"));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    DialogPrompts prompts;
    qz::docview::WindowDocumentHost host(prompts);
    const qz::CommandRegistry registry = qz::cli::buildRegistry();
    qz::FixedTextMeasure measure;
    qz::ManualKeyState keys;
    qz::Session session(host, prompts, measure, keys, registry);
    // The callback reads the session by reference; setSymbolFontSource applies it at once to any
    // window already open.
    host.setSymbolFontSource([&] { return session.symbolFonts(); });

    // A tool window kept on top that is never activated, so its buttons leave keyboard focus in
    // the document window.
    QWidget palette(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    palette.setAttribute(Qt::WA_ShowWithoutActivating);
    auto* layout = new QVBoxLayout(&palette);
    auto* title = new QLabel(&palette);
    layout->addWidget(title);
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    for (const char* command : {"a1Click", "a7Click", "a15Click", "a6Click"}) {
        auto* button = new QPushButton(QString::fromLatin1(command), &palette);
        // Each button runs the command named on its label through the session, and it does not
        // take focus when clicked.
        button->setFocusPolicy(Qt::NoFocus);
        QObject::connect(button, &QPushButton::clicked, [&session, command] { session.run(QString::fromLatin1(command)); });
        row->addWidget(button);
    }
    // Runs on every window activation and when the last window closes; the palette's window title
    // copies the label's text.
    auto updateTitle = [&] {
        qz::DocumentPort* document = host.currentDocument();
        title->setText(document ? QStringLiteral("Νευμοθέτης V 6.6   Ενεργό έγγραφο:") + document->name()
                                : QStringLiteral("Νευμοθέτης V 6.6   Προσοχή! Δεν υπάρχει ενεργό έγγραφο. Πάτησε το κουμπί -W-"));
        palette.setWindowTitle(title->text());
    };
    host.onWindowActivate = updateTitle;
    host.onQuit = updateTitle;

    // Arguments after the program name are either --sample, --sample=N or file paths. A file that
    // cannot be read shows the reader's message and adds no window.
    const QStringList files = app.arguments().mid(1);
    for (const QString& file : files) {
        if (file == QStringLiteral("--sample"))
            host.adopt(sampleChant());
        else if (file.startsWith(QStringLiteral("--sample=")))  // the chant paragraph that many times
            host.adopt(sampleChant(file.mid(9).toInt()));
        else
            host.openDocument(file);
    }
    // When no argument produced a window, an empty document opens so that a document is active
    // from the start.
    if (host.windows().empty())
        host.newDocument();
    updateTitle();
    palette.move(700, 20);
    palette.show();
    // Quitting is left to the handler below, which ends the event loop once the active document
    // becomes null with no windows left.
    app.setQuitOnLastWindowClosed(false);
    QObject::connect(&host, &qz::docview::WindowDocumentHost::activeDocumentChanged, &app, [&](qz::MemoryDocument* d) {
        if (!d && host.windows().empty())
            app.quit();
    });
    return app.exec();
}
