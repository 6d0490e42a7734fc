// Texts of the remote-control server window and its connection log.
#pragma once

#include <QString>
#include <QStringList>

namespace qz::remote::texts {

inline const QString kWindowCaption = QStringLiteral("QZ Server");

// The information the log starts with, line by line.
inline const QStringList kLogIntro = {
    QStringLiteral("QZ Server Ver 2.0"),
    QStringLiteral("Για να γίνει αλλαγή στις ρυθμίσεις του Server πρέπει να γίνει διακοπή του. "),
    QString(),
    QStringLiteral("Αν ήδη έχει γίνει σύνδεση του QZclient για να αλλάξετε τις ρυθμίσεις πρέπει να "),
    QStringLiteral("κλείσετε το QZclient και στη συνέχεια να επανεκκινήσετε το QZ."),
    QString(),
};

inline const QString kClientConnected = QStringLiteral("Το πρόγραμμα πελάτη συνδέθηκε");
inline const QString kClientDisconnected = QStringLiteral("Το πρόγραμμα πελάτη αποσυνδέθηκε");
inline const QString kUnexpectedError = QStringLiteral("Μη αναμενόμενη εξαίρεση!");

// The guards that keep the unauthenticated protocol on the local network and
// within bounds. %1 is the client's address.
inline const QString kPeerRefused =
    QStringLiteral("Απορρίφθηκε σύνδεση από τη διεύθυνση %1: δεν ανήκει στο τοπικό δίκτυο");
inline const QString kTooManyClients =
    QStringLiteral("Απορρίφθηκε σύνδεση από τη διεύθυνση %1: πάρα πολλά συνδεδεμένα προγράμματα πελάτη");
// %1 is the longest line allowed, in bytes.
inline const QString kLineTooLong =
    QStringLiteral("Η σύνδεση έκλεισε: το πρόγραμμα πελάτη έστειλε γραμμή μεγαλύτερη από %1 byte");
inline const QString kIdleClosed = QStringLiteral("Η σύνδεση έκλεισε λόγω αδράνειας");
// %1 is the command's name: one that opens a program, a page or a file on this computer.
inline const QString kCommandRefused =
    QStringLiteral("Δεν εκτελέστηκε η εντολή %1: ανοίγει πρόγραμμα ή αρχείο στον υπολογιστή");

// The general error report of a port that is not a port number (a text that is not an
// integer at all reports the conversion's own text).
inline const QString kBadPort = QStringLiteral("'%1' is not a valid port number");

} // namespace qz::remote::texts
