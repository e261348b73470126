/*
 * Builds the about box. The program icon sits on the left at 32 by 32 pixels. Beside it the
 * version text stands above a two-row grid of labelled link fields for the maker's web site and
 * mail address. Every widget is parented to the dialog, so Qt deletes them with it. The only
 * button, OK, accepts the dialog.
 */
#include "CAboutDlg.h"

#include "CHjaelp.h"
#include "CIkoner.h"
#include "CLeverandoer.h"
#include "CLinkFelt.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Om Kvedra"));
    // The help topic is registered through CHjaelp, and the next line removes the title bar's
    // context-help button.
    CHjaelp::SaetEmne(this, QStringLiteral("dlg-100"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* ikon = new QLabel(this);
    ikon->setPixmap(CIkoner::Program().pixmap(32, 32));
    ikon->setAlignment(Qt::AlignTop);
    auto* version = new QLabel(QStringLiteral("Kvedra version 1.1"), this);

    auto* links = new QGridLayout;
    auto* hjemLabel = new QLabel(QStringLiteral("Hjemmeside"), this);
    // Each link field takes its shown text and its target separately, both from CLeverandoer.
    auto* hjem = new CLinkFelt(QString::fromUtf8(CLeverandoer::kHjemmeside),
                               QString::fromUtf8(CLeverandoer::kHjemmesideMaal), this);
    // Object names let the link fields be found with findChild.
    hjem->setObjectName(QStringLiteral("hjemmeside"));
    auto* postLabel = new QLabel(QStringLiteral("Elektronisk post"), this);
    auto* post =
        new CLinkFelt(QString::fromUtf8(CLeverandoer::kEpost), QString::fromUtf8(CLeverandoer::kEpostMaal), this);
    post->setObjectName(QStringLiteral("epost"));
    links->addWidget(hjemLabel, 0, 0);
    links->addWidget(hjem, 0, 1);
    links->addWidget(postLabel, 1, 0);
    links->addWidget(post, 1, 1);
    links->setHorizontalSpacing(16);
    // Column 1 takes all the extra width, so the labels keep their natural width.
    links->setColumnStretch(1, 1);

    auto* tekster = new QVBoxLayout;
    tekster->addWidget(version);
    tekster->addSpacing(10);
    tekster->addLayout(links);

    auto* top = new QHBoxLayout;
    top->addWidget(ikon);
    top->addSpacing(12);
    top->addLayout(tekster, 1);

    auto* knapper = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(knapper, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* lay = new QVBoxLayout(this);
    lay->addLayout(top);
    lay->addWidget(knapper);
    // The size is fixed, so the dialog cannot be resized. The width is at least 320 pixels, and
    // the height is what the layout asks for.
    setFixedSize(sizeHint().expandedTo(QSize(320, 0)));
}
