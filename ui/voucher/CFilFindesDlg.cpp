/*
 * Asks what to do when the export file exists, and returns the answer to the export. Each of the
 * three buttons stores its FilFindesSvar in m_svar and closes the dialog: Afbryd rejects, and the
 * other two accept. Closing it any other way leaves m_svar at its initial Afbryd.
 * CFilFindesSpoergsmaal::Vaelg runs the dialog modally over its window and returns that answer.
 */
#include "CFilFindesDlg.h"

#include "app/CHjaelp.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

CFilFindesDlg::CFilFindesDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Filen findes allerede"));
    CHjaelp::SaetEmne(this, QStringLiteral("dlg-121"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* ikon = new QLabel(this);
    ikon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    auto* tekst = new QLabel(QStringLiteral("Den angivne fil findes allerede. Skal filen overskrives (slettes og "
                                            "gendannes) eller skal filen bevares og udvides ?"),
                             this);
    tekst->setObjectName(QStringLiteral("tekst"));
    tekst->setWordWrap(true);
    tekst->setMinimumWidth(340);

    auto knap = [this](const QString& t, const char* navn, FilFindesSvar svar) {
        auto* k = new QPushButton(t, this);
        k->setObjectName(QString::fromLatin1(navn));
        connect(k, &QPushButton::clicked, this, [this, svar] {
            m_svar = svar;
            if (svar == FilFindesSvar::Afbryd)
                reject();
            else
                accept();
        });
        return k;
    };
    QPushButton* overskriv = knap(QStringLiteral("&Overskriv filen"), "overskriv", FilFindesSvar::Overskriv);
    QPushButton* tilfoej = knap(QStringLiteral("&Tilføj til filen"), "tilfoej", FilFindesSvar::Tilfoej);
    QPushButton* afbryd = knap(QStringLiteral("&Afbryd"), "afbryd", FilFindesSvar::Afbryd);
    // Overskriv is the default, so Return overwrites the file.
    overskriv->setDefault(true);
    overskriv->setAutoDefault(true);

    auto* top = new QHBoxLayout;
    top->addWidget(ikon, 0, Qt::AlignTop);
    top->addWidget(tekst, 1);
    auto* knapper = new QHBoxLayout;
    knapper->addStretch(1);
    knapper->addWidget(overskriv);
    knapper->addWidget(tilfoej);
    knapper->addWidget(afbryd);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(top);
    lay->addSpacing(8);
    lay->addLayout(knapper);
    // The size is fixed at the laid-out size hint, so the dialog cannot be resized.
    setFixedSize(sizeHint());
}

// The path is not used; every file gets the same question.
FilFindesSvar CFilFindesSpoergsmaal::Vaelg(const std::string&)
{
    CFilFindesDlg dlg(m_over);
    dlg.exec();
    return dlg.Svar();
}
