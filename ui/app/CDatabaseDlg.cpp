/*
 * Lets the user choose between the local database file and a PostgreSQL server, with the fields
 * filled from the choice stored at sti. The server fields can be edited only while the server
 * button is checked. accept reads the fields through Valg and checks a server choice for missing
 * parts. It writes the choice only when it differs from the stored one, reports the outcome
 * through the message sink and then closes. A failed check or a failed write keeps the dialog
 * open.
 */
#include "CDatabaseDlg.h"

#include "base/IMessageSink.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// Builds one server text field. The object name tells the field apart among the dialog's children,
// and the minimum width leaves room for a host or database name.
QLineEdit* Felt(const std::string& tekst, const char* navn, QWidget* parent)
{
    auto* e = new QLineEdit(QString::fromStdString(tekst), parent);
    e->setObjectName(QString::fromLatin1(navn));
    e->setMinimumWidth(300);
    return e;
}
} // namespace

CDatabaseDlg::CDatabaseDlg(const std::string& sti, const QString& filSti, const QString& aaben, IMessageSink& sink,
                           QWidget* parent)
    : QDialog(parent), m_sti(sti), m_sink(sink), m_gemt(CDatabaseValg::Load(sti))
{
    setWindowTitle(QStringLiteral("Database"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    m_fil = new QRadioButton(QStringLiteral("&Lokal fil (ravnik.mdb)"), this);
    m_fil->setObjectName(QStringLiteral("lokalfil"));
    auto* filNavn = new QLabel(filSti, this);
    filNavn->setObjectName(QStringLiteral("filsti"));
    filNavn->setTextInteractionFlags(Qt::TextSelectableByMouse);
    filNavn->setContentsMargins(20, 0, 0, 6);
    m_server = new QRadioButton(QStringLiteral("&Databaseserver (PostgreSQL)"), this);
    m_server->setObjectName(QStringLiteral("server"));

    m_serverFelter = new QWidget(this);
    auto* form = new QFormLayout(m_serverFelter);
    form->setContentsMargins(20, 0, 0, 0);
    m_vaert = Felt(m_gemt.vaert, "vaert", m_serverFelter);
    m_vaert->setPlaceholderText(QStringLiteral("fx db.firma.dk"));
    form->addRow(QStringLiteral("&Server"), m_vaert);
    m_port = new QSpinBox(m_serverFelter);
    m_port->setObjectName(QStringLiteral("port"));
    // The range 1 to 65535 covers every TCP port. QSpinBox::setValue clamps a stored port outside
    // that range to the nearest bound.
    m_port->setRange(1, 65535);
    m_port->setValue(m_gemt.port);
    form->addRow(QStringLiteral("&Port"), m_port);
    m_database = Felt(m_gemt.database, "database", m_serverFelter);
    form->addRow(QStringLiteral("Data&base"), m_database);
    m_bruger = Felt(m_gemt.bruger, "bruger", m_serverFelter);
    form->addRow(QStringLiteral("Br&uger"), m_bruger);
    m_ssl = new QComboBox(m_serverFelter);
    m_ssl->setObjectName(QStringLiteral("sslmode"));
    for (const std::string& s : CDatabaseValg::SslTilstande())
        m_ssl->addItem(QString::fromStdString(s));
    // setCurrentText selects only an entry that is already in the list. A stored sslmode that is
    // not among SslTilstande leaves the combo box on the first entry added.
    m_ssl->setCurrentText(QString::fromStdString(m_gemt.sslmode));
    form->addRow(QStringLiteral("SSL-&tilstand"), m_ssl);

    auto* note = new QLabel(QStringLiteral("Programmet åbner den valgte database, næste gang det startes. "
                                           "Adgangskoden til serveren gemmes ikke: programmet spørger efter "
                                           "den, når serveren kræver en."),
                            this);
    note->setObjectName(QStringLiteral("note"));
    note->setWordWrap(true);
    auto* nu = new QLabel(QStringLiteral("Åben nu: ") + aaben, this);
    nu->setObjectName(QStringLiteral("aaben"));
    nu->setTextFormat(Qt::PlainText);

    (m_gemt.art == CDatabaseValg::Art::Server ? m_server : m_fil)->setChecked(true);
    // Only the server button is watched: both radio buttons share one parent and are
    // auto-exclusive, so every switch toggles this one.
    connect(m_server, &QRadioButton::toggled, this, &CDatabaseDlg::OpdaterFelter);
    // The stored choice was checked before the connection existed, so the fields are put in step
    // once by hand.
    OpdaterFelter();

    auto* knapper = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    knapper->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuller"));
    connect(knapper, &QDialogButtonBox::accepted, this, &CDatabaseDlg::accept);
    connect(knapper, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(m_fil);
    lay->addWidget(filNavn);
    lay->addWidget(m_server);
    lay->addWidget(m_serverFelter);
    lay->addWidget(note);
    lay->addWidget(nu);
    lay->addWidget(knapper);
}

void CDatabaseDlg::OpdaterFelter()
{
    m_serverFelter->setEnabled(m_server->isChecked());
}

CDatabaseValg CDatabaseDlg::Valg() const
{
    CDatabaseValg v;
    v.art = m_server->isChecked() ? CDatabaseValg::Art::Server : CDatabaseValg::Art::Fil;
    // Host, database and user are trimmed, so a field holding only blanks reads as empty; the SSL
    // mode is taken as the combo box shows it.
    v.vaert = m_vaert->text().trimmed().toStdString();
    v.port = m_port->value();
    v.database = m_database->text().trimmed().toStdString();
    v.bruger = m_bruger->text().trimmed().toStdString();
    v.sslmode = m_ssl->currentText().toStdString();
    return v;
}

void CDatabaseDlg::accept()
{
    const CDatabaseValg v = Valg();
    // Only a server choice is checked, because the file choice uses none of the server fields.
    if (v.art == CDatabaseValg::Art::Server) {
        // A non-empty Mangel text is shown as a warning, and the focus goes to the host field when
        // the host is empty, else to the database field.
        if (const std::string mangel = v.Mangel(); !mangel.empty()) {
            m_sink.Show(MessageIcon::Warning, kCaptionAdvarsel, mangel);
            (v.vaert.empty() ? m_vaert : m_database)->setFocus();
            return;
        }
    }
    // An unchanged choice is neither written nor announced; the dialog just closes.
    if (v != m_gemt) {
        std::string fejl;
        if (!v.Save(m_sti, &fejl)) {
            m_sink.Show(MessageIcon::Error, kCaptionFejl, fejl);
            // A failed write shows Save's reason and keeps the dialog open with the fields as
            // typed.
            return;
        }
        // m_gemt follows what was written, so later comparisons are made against the stored
        // content.
        m_gemt = v;
        m_sink.Show(MessageIcon::Information, kCaptionInformation,
                    "Valget er gemt. Programmet åbner " +
                        (v.art == CDatabaseValg::Art::Server ? "databasen " + v.Visning() + " på serveren"
                                                             : std::string("den lokale fil")) +
                        ", næste gang det startes.");
    }
    QDialog::accept();
}
