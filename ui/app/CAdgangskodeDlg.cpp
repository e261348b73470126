/*
 * Builds the password prompt from top to bottom: a sentence naming the server and, when one is
 * given, the user; a line with the server's last answer, only when there is one; a masked input
 * field; a note that the password is not kept; and OK and Cancel. After the dialog is accepted,
 * the caller reads the typed text with Adgangskode.
 */
#include "CAdgangskodeDlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CAdgangskodeDlg::CAdgangskodeDlg(const QString& server, const QString& bruger, const QString& aarsag, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Adgangskode"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* lay = new QVBoxLayout(this);
    // With no user the phrase is empty, so the sentence ends right after the word for password.
    const QString hvem = bruger.isEmpty() ? QString() : QStringLiteral(" for brugeren %1").arg(bruger);
    auto* tekst = new QLabel(this);
    // Plain-text format makes server, user and reason show literally even if they contain markup.
    tekst->setTextFormat(Qt::PlainText);
    tekst->setText(QStringLiteral("Databaseserveren %1 kræver en adgangskode%2.").arg(server, hvem));
    tekst->setWordWrap(true);
    lay->addWidget(tekst);
    if (!aarsag.isEmpty()) {
        auto* svar = new QLabel(QStringLiteral("Serveren svarede: %1").arg(aarsag), this);
        svar->setObjectName(QStringLiteral("aarsag"));
        svar->setTextFormat(Qt::PlainText);
        svar->setWordWrap(true);
        lay->addWidget(svar);
    }
    m_felt = new QLineEdit(this);
    m_felt->setObjectName(QStringLiteral("adgangskode"));
    m_felt->setEchoMode(QLineEdit::Password);
    m_felt->setMinimumWidth(280);
    lay->addWidget(m_felt);
    auto* note = new QLabel(QStringLiteral("Adgangskoden bruges kun til denne forbindelse og gemmes ikke."), this);
    note->setWordWrap(true);
    lay->addWidget(note);
    auto* knapper = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The Cancel button's standard caption is replaced with the Danish word.
    knapper->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuller"));
    connect(knapper, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knapper, &QDialogButtonBox::rejected, this, &QDialog::reject);
    lay->addWidget(knapper);
}

std::string CAdgangskodeDlg::Adgangskode() const
{
    // toStdString returns the typed text encoded as UTF-8.
    return m_felt->text().toStdString();
}
