#include "CImportDlg.h"

#include "base/IMessageSink.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <set>

CImportDlg::CImportDlg(CDbSession& session, IMessageSink& sink, long firmaId, const QString& fil, QWidget* parent)
    : QDialog(parent), m_sink(sink), m_import(session, firmaId)
{
    setWindowTitle(QStringLiteral("Importer aktiver"));
    setObjectName(QStringLiteral("importdlg"));

    QFile f(fil);
    const bool laest = f.open(QIODevice::ReadOnly);
    const QByteArray bytes = laest ? f.readAll() : QByteArray();
    m_import.Laes(std::string(bytes.constData(), static_cast<size_t>(bytes.size())));

    auto* filLabel = new QLabel(QStringLiteral("Fil: %1").arg(QFileInfo(fil).fileName()), this);
    m_opsummering = new QLabel(this);
    m_opsummering->setObjectName(QStringLiteral("opsummering"));
    m_opsummering->setWordWrap(true);

    // The file as it was read, a row per line; rows with a fault stand out.
    std::set<long> fejlLinjer;
    for (const CImportFejl& e : m_import.Fejl())
        fejlLinjer.insert(e.linje);
    m_raekker = new QTableWidget(this);
    m_raekker->setObjectName(QStringLiteral("raekker"));
    m_raekker->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_raekker->setSelectionBehavior(QAbstractItemView::SelectRows);
    QStringList overskrifter{QStringLiteral("Linje")};
    for (const std::string& o : m_import.Overskrifter())
        overskrifter << QString::fromStdString(o);
    m_raekker->setColumnCount(overskrifter.size());
    m_raekker->setHorizontalHeaderLabels(overskrifter);
    m_raekker->setRowCount(static_cast<int>(m_import.Raekker().size()));
    m_raekker->verticalHeader()->hide();
    int r = 0;
    for (const auto& [linje, celler] : m_import.Raekker()) {
        auto* l = new QTableWidgetItem(QString::number(linje));
        m_raekker->setItem(r, 0, l);
        for (size_t c = 0; c < celler.size() && static_cast<int>(c) + 1 < m_raekker->columnCount(); ++c)
            m_raekker->setItem(r, static_cast<int>(c) + 1, new QTableWidgetItem(QString::fromStdString(celler[c])));
        if (fejlLinjer.count(linje))
            for (int c = 0; c < m_raekker->columnCount(); ++c)
                if (QTableWidgetItem* it = m_raekker->item(r, c))
                    it->setBackground(QColor(255, 220, 220));
        ++r;
    }
    m_raekker->resizeColumnsToContents();

    auto* fejlLabel = new QLabel(QStringLiteral("&Fejl"), this);
    m_fejl = new QListWidget(this);
    m_fejl->setObjectName(QStringLiteral("fejl"));
    fejlLabel->setBuddy(m_fejl);
    if (!laest)
        m_fejl->addItem(QStringLiteral("Filen kan ikke læses."));
    for (const CImportFejl& e : m_import.Fejl())
        m_fejl->addItem(QString::fromStdString(e.Tekst()));

    const bool iOrden = laest && m_import.Fejl().empty() && !m_import.Aktiver().empty();
    if (!laest)
        m_opsummering->setText(QStringLiteral("Filen kan ikke læses. Intet gemmes."));
    else if (!m_import.Fejl().empty())
        m_opsummering->setText(
            QStringLiteral("Filen har %1 fejl. Intet gemmes, før de er rettet i filen.").arg(m_import.Fejl().size()));
    else if (m_import.Aktiver().empty())
        m_opsummering->setText(QStringLiteral("Filen har ingen aktiver."));
    else
        m_opsummering->setText(QStringLiteral("%1 aktiver er i orden. Tryk Gem for at indlæse dem; forløbene "
                                              "beregnes, som \"Beregn forløb\" gør.")
                                   .arg(m_import.Aktiver().size()));

    m_gem = new QPushButton(QStringLiteral("&Gem"), this);
    m_gem->setObjectName(QStringLiteral("gem"));
    m_gem->setEnabled(iOrden);
    m_gem->setDefault(iOrden);
    auto* annuller = new QPushButton(QStringLiteral("&Annuller"), this);
    annuller->setObjectName(QStringLiteral("annuller"));
    connect(m_gem, &QPushButton::clicked, this, &CImportDlg::OnGem);
    connect(annuller, &QPushButton::clicked, this, &QDialog::reject);

    auto* knapper = new QHBoxLayout;
    knapper->addStretch(1);
    knapper->addWidget(m_gem);
    knapper->addWidget(annuller);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(filLabel);
    lay->addWidget(m_opsummering);
    lay->addWidget(m_raekker, 3);
    lay->addWidget(fejlLabel);
    lay->addWidget(m_fejl, 1);
    lay->addLayout(knapper);
    resize(900, 600);
}

void CImportDlg::OnGem()
{
    std::string aarsag;
    if (!m_import.Gem(aarsag)) {
        m_sink.Show(MessageIcon::Warning, kCaptionFejl, "Aktiverne er ikke gemt: " + aarsag + ".");
        return;
    }
    accept();
}
