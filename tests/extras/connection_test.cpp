// The connection button: connect again, offer the recovery on an open
// document, and make a formatted document when none is open.
#include "tests/support/session_fixture.h"

#include "core/command_names.h"

#include "extras/connection.h"
#include "extras/convert_commands.h"
#include "extras/recovery.h"

namespace qz::test {
namespace {

using namespace Qt::StringLiterals;

class ConnectionTest : public SessionTest {
protected:
    ConnectionTest()
    {
        // The signal is connected in the constructor, so every name it sends during a test is
        // recorded, including the name from the first command.
        QObject::connect(&connectionState(session), &ConnectionState::connected,
                         [this](const QString& name) { connectedNames << name; });
    }

    // A document open before the button is pressed, its neume in another family.
    void openDocument()
    {
        // Writes "a" in QZByzantine at 24; with the offer answered Yes, the normal font setting is
        // expected to take this family.
        raw(u"QZByzantine"_s, u'a', 24.0f);
    }

    QStringList connectedNames;
};

TEST_F(ConnectionTest, WithNoDocumentOpenANewFormattedOneIsMade)
{
    host.setDocument(nullptr);  // the word processor runs with no document open
    ASSERT_EQ(host.currentDocument(), nullptr);
    EXPECT_TRUE(run(cmd::ConnectWordClick));
    ASSERT_NE(host.currentDocument(), nullptr);
    EXPECT_EQ(host.disconnects(), 1);
    const ParagraphFormatPatch p = doc().paragraphFormat();
    // A new document gets exact line spacing of 58 and justified paragraphs.
    EXPECT_EQ(p.lineSpacingRule, LineSpacingRule::Exactly);
    EXPECT_EQ(p.lineSpacing, 58.0f);
    EXPECT_EQ(p.alignment, Alignment::Justify);
    EXPECT_TRUE(prompts.messages().isEmpty()) << "nothing to recover from a new document";
    // The connected signal is sent once, with the new document's name.
    EXPECT_EQ(connectedNames, QStringList{doc().name()});
}

TEST_F(ConnectionTest, AnOpenDocumentIsOfferedTheRecovery)
{
    openDocument();
    const ParagraphFormatPatch before = doc().paragraphFormat();
    prompts.answer = Answer::Yes;
    run(cmd::ConnectWordClick);
    // Yes gives exactly one message, the caption and the question joined by ": ".
    EXPECT_EQ(prompts.messages(), QStringList{recoveryCaption() + u": "_s + recoveryOfferQuestion()});
    EXPECT_EQ(session.settings().normal, u"QZByzantine"_s);
    EXPECT_EQ(doc().paragraphFormat(), before) << "an open document is not reformatted";
    EXPECT_EQ(connectedNames.size(), 1);
}

TEST_F(ConnectionTest, WithTheOfferSwitchedOffNothingIsAsked)
{
    openDocument();
    session.settings().format_auto = false;
    run(cmd::ConnectWordClick);
    // With the offer switched off nothing is asked, and the normal font keeps its value, "BZ
    // Byzantina".
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(session.settings().normal, u"BZ Byzantina"_s);
}

TEST_F(ConnectionTest, CancelSwitchesTheOfferOff)
{
    openDocument();
    prompts.answer = Answer::Cancel;
    run(cmd::ConnectWordClick);
    // Cancel does more than refuse once: it turns format_auto off, so later connections ask
    // nothing.
    EXPECT_FALSE(session.settings().format_auto);
}

TEST_F(ConnectionTest, AFailingRecoveryIsNotReported)
{
    openDocument();
    // The document fails its calls; the offer is still asked once, no message about the failure
    // follows, and the connected signal is still sent once.
    doc().setFailing(true);
    prompts.answer = Answer::Yes;
    connectToDocument(session);
    EXPECT_EQ(prompts.messages(), QStringList{recoveryCaption() + u": "_s + recoveryOfferQuestion()});
    EXPECT_EQ(connectedNames.size(), 1);
}

} // namespace
} // namespace qz::test
