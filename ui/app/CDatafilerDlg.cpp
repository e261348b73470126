#include "CDatafilerDlg.h"

#include "CHjaelp.h"
#include "CModulKatalog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
QLineEdit* Felt(const QString& tekst, const char* navn, QWidget* parent)
{
    auto* e = new QLineEdit(tekst, parent);
    e->setReadOnly(true);
    e->setObjectName(QString::fromLatin1(navn));
    e->setMinimumWidth(420);
    e->setCursorPosition(0);
    return e;
}
} // namespace

CDatafilerDlg::CDatafilerDlg(const CModulKatalog& katalog, QWidget* parent, const QString& server) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Datafiler"));
    CHjaelp::SaetEmne(this, QStringLiteral("dlg-113"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* form = new QFormLayout;
    // The folder holds the data, which is the program's own folder only when the
    // program may write there; the database is an SQLite file under its old name,
    // or the database on a server that the program opened instead.
    form->addRow(QStringLiteral("Datakatalog"), Felt(katalog.UdenSkraastreg(), "datakatalog", this));
    if (server.isEmpty())
        form->addRow(QStringLiteral("Database (SQLite)"),
                     Felt(katalog.sti + QStringLiteral("ravnik.mdb"), "database", this));
    else
        form->addRow(QStringLiteral("Database (PostgreSQL)"), Felt(server, "database", this));
    form->addRow(QStringLiteral("Fil med indstillinger"),
                 Felt(katalog.sti + QStringLiteral("settings.dat"), "indstillinger", this));

    auto* lay = new QVBoxLayout(this);
    lay->addLayout(form);
    if (katalog.brugerKatalog) {
        // A program installed where the user may not write keeps its files in
        // the user's own data folder; the user should know where they are.
        const QString grund = CModulKatalog::ErSystemKatalog(katalog.programKatalog)
                                  ? QStringLiteral("Programmet er installeret i %1.")
                                  : QStringLiteral("Programmets eget katalog (%1) kan ikke skrives i.");
        QString programKatalog = katalog.programKatalog;
        if (programKatalog.size() > 1)
            programKatalog.chop(1);
        auto* note = new QLabel(grund.arg(programKatalog) +
                                    QStringLiteral(" Databasen og indstillingerne ligger derfor i brugerens "
                                                   "datakatalog ovenfor."),
                                this);
        note->setObjectName(QStringLiteral("brugerkatalog"));
        note->setWordWrap(true);
        lay->addWidget(note);
    }
    auto* knapper = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(knapper, &QDialogButtonBox::accepted, this, &QDialog::accept);
    lay->addWidget(knapper);
    setFixedSize(sizeHint());
}
