/*
 * Shows a startup error message beside a critical icon, a checkbox for starting next time with the
 * Jet 4.0 database, and advice followed by contact text. The checkbox starts from whether
 * CDatabaseStart reports a marker in the module folder. Only accept, reached through OK, writes
 * the choice back by creating or removing that marker. Closing the dialog any other way leaves the
 * marker as it was.
 */
#include "COpstartFejlDlg.h"

#include "CHjaelp.h"
#include "start/CDatabaseStart.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

COpstartFejlDlg::COpstartFejlDlg(const QString& besked, const QString& modulKatalog, QWidget* parent)
    : QDialog(parent), m_modulKatalog(modulKatalog)
{
    setWindowTitle(QStringLiteral("Fejl ved opstart af programmet"));
    CHjaelp::SaetEmne(this, QStringLiteral("dlg-117"));
    // The title bar gets no context help button.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* top = new QHBoxLayout;
    auto* ikon = new QLabel(this);
    ikon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32));
    ikon->setAlignment(Qt::AlignTop);
    top->addWidget(ikon);
    auto* tekst = new QLabel(besked, this);
    tekst->setObjectName(QStringLiteral("besked"));
    tekst->setWordWrap(true);
    // The minimum width keeps the word-wrapped message from collapsing into a narrow column.
    tekst->setMinimumWidth(380);
    top->addWidget(tekst, 1);

    const std::string dir = modulKatalog.toStdString();
    m_jet4 = new QCheckBox(QStringLiteral("&Start programmet næste gang med Microsoft Jet 4.0 databasen"), this);
    m_jet4->setChecked(CDatabaseStart::MarkerExists(dir));

    auto* linje = new QFrame(this);
    linje->setFrameShape(QFrame::HLine);
    linje->setFrameShadow(QFrame::Sunken);

    auto* raad = new QLabel(QStringLiteral("Hvis programmet hverken kan starte med eller uden Jet 4.0, så hent en "
                                           "version af programmet, der indeholder Jet 4 bibliotekerne. ") +
                                QString::fromUtf8(CDatabaseStart::kKontakt),
                            this);
    raad->setWordWrap(true);

    auto* knapper = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(knapper, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* lay = new QVBoxLayout(this);
    lay->addLayout(top);
    lay->addSpacing(8);
    lay->addWidget(m_jet4);
    lay->addWidget(linje);
    lay->addWidget(raad);
    lay->addWidget(knapper);
    // The size is fixed from the size hint only after every widget is in the layout. If it were
    // set earlier, a smaller size would be frozen.
    setFixedSize(sizeHint());
}

void COpstartFejlDlg::accept()
{
    const std::string dir = m_modulKatalog.toStdString();
    // The marker is set in both directions, so unchecking removes a marker left from an earlier
    // choice.
    if (m_jet4->isChecked())
        CDatabaseStart::CreateMarker(dir);
    else
        CDatabaseStart::RemoveMarker(dir);
    QDialog::accept();
}
