/*
 * Builds the three-choice dialog for pushing an account number to other companies and reports
 * which radio button was checked. The caller supplies all three texts. The first choice starts
 * checked, and the third is hidden and disabled when medValg2 is false, so Valg then returns only
 * 0 or 1.
 */
#include "CKontoAlleDlg.h"

#include "app/CHjaelp.h"
#include "base/Genvej.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

CKontoAlleDlg::CKontoAlleDlg(const QString& valg0, const QString& valg1, const QString& valg2, bool medValg2,
                             QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Benyt kontonummer i andre virksomheder"));
    CHjaelp::SaetEmne(this, QStringLiteral("dlg-114"));
    // The title bar gets no context-help button.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* lay = new QVBoxLayout(this);
    const QString tekster[3] = {valg0, valg1, valg2};
    for (int i = 0; i < 3; ++i) {
        // The texts hold an account number as typed, which may hold an "&".
        m_radio[i] = new QRadioButton(Bogstavelig(tekster[i]), this);
        m_radio[i]->setObjectName(QStringLiteral("valg%1").arg(i));
        lay->addWidget(m_radio[i]);
    }
    // Radio buttons that share a parent are auto-exclusive, so checking the first one guarantees
    // that exactly one choice is checked at all times.
    m_radio[0]->setChecked(true);
    if (!medValg2) {
        m_radio[2]->setEnabled(false);
        m_radio[2]->hide();
    }
    auto* knapper = new QDialogButtonBox(this);
    knapper->addButton(QDialogButtonBox::Ok);
    knapper->addButton(QStringLiteral("&Afbryd"), QDialogButtonBox::RejectRole);
    connect(knapper, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knapper, &QDialogButtonBox::rejected, this, &QDialog::reject);
    lay->addSpacing(6);
    lay->addWidget(knapper);
    // The fixed size is taken after the third button may have been hidden, so a hidden choice
    // leaves no gap.
    setFixedSize(sizeHint());
}

int CKontoAlleDlg::Valg() const
{
    if (m_radio[0]->isChecked())
        return 0;
    if (m_radio[1]->isChecked())
        return 1;
    return 2;
}
