/*
 * Shows an asset import before anything is stored. The constructor builds the dialog and calls
 * Laes, which reads the asset file, and the action file once one is chosen, through LaesImportFil.
 * Laes then hands their text to the CAktivImport and rebuilds the row table, the fault list, the
 * summary and the Gem button from the import's state. OnAktionsfil records the action file and
 * calls Laes again, so every view is redrawn from scratch instead of patched. OnGem asks the
 * import to store and accepts the dialog only on success.
 */
#include "CImportDlg.h"

#include "app/CHjaelp.h"
#include "base/IMessageSink.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "import/ImportFil.h"

#include <set>

CImportDlg::CImportDlg(CDbSession& session, IMessageSink& sink, long firmaId, const QString& fil, QWidget* parent)
    : QDialog(parent), m_sink(sink), m_import(session, firmaId), m_fil(fil)
{
    setWindowTitle(QStringLiteral("Importer aktiver"));
    CHjaelp::SaetEmne(this, QStringLiteral("dlg-import"));
    setObjectName(QStringLiteral("importdlg"));

    m_filer = new QLabel(this);
    m_opsummering = new QLabel(this);
    m_opsummering->setObjectName(QStringLiteral("opsummering"));
    m_opsummering->setWordWrap(true);
    m_raekker = new QTableWidget(this);
    m_raekker->setObjectName(QStringLiteral("raekker"));
    m_raekker->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_raekker->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_raekker->verticalHeader()->hide();
    auto* fejlLabel = new QLabel(QStringLiteral("&Fejl"), this);
    m_fejl = new QListWidget(this);
    m_fejl->setObjectName(QStringLiteral("fejl"));
    fejlLabel->setBuddy(m_fejl);

    auto* aktionsfil = new QPushButton(QStringLiteral("A&ktionsfil..."), this);
    aktionsfil->setObjectName(QStringLiteral("aktionsfil"));
    m_gem = new QPushButton(QStringLiteral("&Gem"), this);
    m_gem->setObjectName(QStringLiteral("gem"));
    auto* annuller = new QPushButton(QStringLiteral("&Annuller"), this);
    annuller->setObjectName(QStringLiteral("annuller"));
    connect(aktionsfil, &QPushButton::clicked, this, &CImportDlg::OnAktionsfil);
    connect(m_gem, &QPushButton::clicked, this, &CImportDlg::OnGem);
    connect(annuller, &QPushButton::clicked, this, &QDialog::reject);

    auto* knapper = new QHBoxLayout;
    knapper->addWidget(aktionsfil);
    knapper->addStretch(1);
    knapper->addWidget(m_gem);
    knapper->addWidget(annuller);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(m_filer);
    lay->addWidget(m_opsummering);
    lay->addWidget(m_raekker, 3);
    lay->addWidget(fejlLabel);
    lay->addWidget(m_fejl, 1);
    lay->addLayout(knapper);
    resize(900, 600);
    // Laes runs last, once every widget it writes to exists.
    Laes();
}

void CImportDlg::Laes()
{
    // Each file within the import's limits; what is refused says why.
    std::string aktiver, aktioner, fejl;
    QStringList ulaeselige;
    // A file that fails to read adds LaesImportFil's reason to ulaeselige; reading goes on, so the
    // other file and the import's own faults are still shown.
    if (!LaesImportFil(m_fil.toStdString(), aktiver, fejl))
        ulaeselige << QString::fromStdString(fejl);
    // The action file is read only after one has been chosen; with none, aktioner stays empty and
    // the import is given an empty file name.
    if (!m_aktionsfil.isEmpty() && !LaesImportFil(m_aktionsfil.toStdString(), aktioner, fejl))
        ulaeselige << QString::fromStdString(fejl);
    // The import is fed on every pass, even when a file failed, with whatever text that file
    // produced.
    m_import.Laes(aktiver, aktioner, QFileInfo(m_aktionsfil).fileName().toStdString());

    m_filer->setText(
        m_aktionsfil.isEmpty()
            ? QStringLiteral("Fil: %1").arg(QFileInfo(m_fil).fileName())
            : QStringLiteral("Filer: %1 og %2").arg(QFileInfo(m_fil).fileName(), QFileInfo(m_aktionsfil).fileName()));

    // The asset file as it was read, a row per line; rows with a fault stand out.
    std::set<long> fejlLinjer;
    // Only faults whose fil is empty mark table rows, since the table shows just the asset file;
    // faults in the action file appear only in the fault list.
    for (const CImportFejl& e : m_import.Fejl())
        if (e.fil.empty())
            fejlLinjer.insert(e.linje);
    // Column 0 holds the source line number and the import's headings follow, so cell index c
    // lands in column c + 1.
    QStringList overskrifter{QStringLiteral("Linje")};
    for (const std::string& o : m_import.Overskrifter())
        overskrifter << QString::fromStdString(o);
    // clear() removes the items and headings but keeps the dimensions, so the column and row
    // counts are set again afterwards.
    m_raekker->clear();
    m_raekker->setColumnCount(overskrifter.size());
    m_raekker->setHorizontalHeaderLabels(overskrifter);
    m_raekker->setRowCount(static_cast<int>(m_import.Raekker().size()));
    int r = 0;
    for (const auto& [linje, celler] : m_import.Raekker()) {
        m_raekker->setItem(r, 0, new QTableWidgetItem(QString::number(linje)));
        // Cells beyond the headings are dropped: with 3 headings there are 4 columns, so a row of
        // 5 cells shows only cells 0 to 2, and a shorter row leaves its last columns without
        // items.
        for (size_t c = 0; c < celler.size() && static_cast<int>(c) + 1 < m_raekker->columnCount(); ++c)
            m_raekker->setItem(r, static_cast<int>(c) + 1, new QTableWidgetItem(QString::fromStdString(celler[c])));
        // Only cells that received an item are tinted; the missing cells of a short row stay
        // plain.
        if (fejlLinjer.count(linje))
            for (int c = 0; c < m_raekker->columnCount(); ++c)
                if (QTableWidgetItem* it = m_raekker->item(r, c))
                    it->setBackground(QColor(255, 220, 220));
        ++r;
    }
    m_raekker->resizeColumnsToContents();

    // Unreadable files are listed before the import's own faults.
    m_fejl->clear();
    for (const QString& f : ulaeselige)
        m_fejl->addItem(f);
    for (const CImportFejl& e : m_import.Fejl())
        m_fejl->addItem(QString::fromStdString(e.Tekst()));

    // Storing needs no unreadable file, no fault and at least one asset, so a faultless but empty
    // file is refused as well.
    const bool iOrden = ulaeselige.isEmpty() && m_import.Fejl().empty() && !m_import.Aktiver().empty();
    // The count adds both kinds: one unreadable action file and two import faults give "3 fejl".
    if (!ulaeselige.isEmpty() || !m_import.Fejl().empty())
        m_opsummering->setText(QStringLiteral("%1 fejl. Intet gemmes, før de er rettet i filen.")
                                   .arg(ulaeselige.size() + static_cast<int>(m_import.Fejl().size())));
    else if (m_import.Aktiver().empty())
        m_opsummering->setText(QStringLiteral("Filen har ingen aktiver."));
    else
        m_opsummering->setText(QStringLiteral("%1 aktiver er i orden. Tryk Gem for at indlæse dem; forløbene "
                                              "beregnes, som \"Beregn forløb\" gør.")
                                   .arg(m_import.Aktiver().size()));
    m_gem->setEnabled(iOrden);
    // When storing is possible, Gem also becomes the default button, so Enter stores; otherwise
    // Enter does not press it.
    m_gem->setDefault(iOrden);
}

void CImportDlg::OnAktionsfil()
{
    QString fil;
    // A chooser set through SaetAktionsfilVaelger replaces the file dialog; the file dialog opens
    // in the asset file's folder.
    if (m_aktionsfilVaelger)
        fil = m_aktionsfilVaelger();
    else
        fil = QFileDialog::getOpenFileName(this, QStringLiteral("Aktionsfil"), QFileInfo(m_fil).path(),
                                           QStringLiteral("Regneark (*.csv *.txt *.xlsx *.ods);;Alle filer (*)"));
    // Cancelling yields an empty name, which keeps any action file chosen earlier and reads
    // nothing again.
    if (fil.isEmpty())
        return;
    m_aktionsfil = fil;
    Laes();
}

void CImportDlg::OnGem()
{
    std::string aarsag;
    // On failure the dialog stays open with the reason shown, so the user can still cancel; only
    // success closes it through accept.
    if (!m_import.Gem(aarsag)) {
        m_sink.Show(MessageIcon::Warning, kCaptionFejl, "Aktiverne er ikke gemt: " + aarsag + ".");
        return;
    }
    accept();
}
