/*
 * Asks for a year in a small dialog whose field takes only digits, up to four of them. AarSpin
 * keeps the text itself rather than a bound value. The arrows step between a minimum and a
 * maximum, while a typed year outside them is still what Aar returns.
 */
#include "CVaelgAarDlg.h"

#include "app/CHjaelp.h"

#include <QAbstractSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// A year field with arrows: digits only, and the arrows step within a range
// that does not bind what is typed.
class AarSpin : public QAbstractSpinBox {
public:
    AarSpin(int min, int max, int start, QWidget* parent) : QAbstractSpinBox(parent), m_min(min), m_max(max)
    {
        // At most four characters; together with validate, that means at most four digits.
        lineEdit()->setMaxLength(4);
        lineEdit()->setText(QString::number(start));
        setAlignment(Qt::AlignRight);
    }
    int Vaerdi() const { return text().toInt(); }

    void stepBy(int steps) override
    {
        // Steps are clamped into the range: with a maximum of 2030 and 2100 typed, one step up
        // gives 2101, which is set to 2030.
        int v = Vaerdi() + steps;
        v = v < m_min ? m_min : v > m_max ? m_max : v;
        lineEdit()->setText(QString::number(v));
        lineEdit()->selectAll();
    }
    QValidator::State validate(QString& input, int&) const override
    {
        // Any non-digit rejects the input; an empty string is acceptable.
        for (const QChar c : input)
            if (!c.isDigit())
                return QValidator::Invalid;
        return QValidator::Acceptable;
    }

protected:
    StepEnabled stepEnabled() const override
    {
        const int v = Vaerdi();
        StepEnabled e = StepNone;
        // Each arrow is enabled only while the value is inside its limit, so at the maximum only
        // the down arrow works.
        if (v < m_max)
            e |= StepUpEnabled;
        if (v > m_min)
            e |= StepDownEnabled;
        return e;
    }

private:
    int m_min;
    int m_max;
};
} // namespace

CVaelgAarDlg::CVaelgAarDlg(int graense, int start, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Vælg år"));
    CHjaelp::SaetEmne(this, QStringLiteral("dlg-116"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    // The arrows run from 1900 up to the limit the caller passes.
    m_aar = new AarSpin(1900, graense, start, this);
    m_aar->setObjectName(QStringLiteral("aar"));
    m_aar->setMinimumWidth(80);
    auto* label = new QLabel(QStringLiteral("&Kalenderår, som regnskabsåret starter i"), this);
    label->setBuddy(m_aar);
    auto* hint = new QLabel(QStringLiteral("F.eks. 2004 ved regnskabsår 2004/05"), this);
    hint->setObjectName(QStringLiteral("hint"));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    auto* afbryd = new QPushButton(QStringLiteral("&Afbryd"), this);
    afbryd->setObjectName(QStringLiteral("afbryd"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(afbryd, &QPushButton::clicked, this, &QDialog::reject);

    auto* felter = new QGridLayout;
    felter->addWidget(label, 0, 0);
    felter->addWidget(m_aar, 0, 1);
    felter->addWidget(hint, 1, 0, 1, 2);
    auto* knapper = new QVBoxLayout;
    knapper->addWidget(ok);
    knapper->addWidget(afbryd);
    knapper->addStretch(1);
    auto* lay = new QHBoxLayout(this);
    lay->addLayout(felter);
    lay->addSpacing(16);
    lay->addLayout(knapper);
    // The dialog is fixed at the size its layout asks for.
    setFixedSize(sizeHint());
    m_aar->setFocus();
    // The suggested year starts selected, so typing replaces it.
    static_cast<AarSpin*>(m_aar)->selectAll();
}

int CVaelgAarDlg::Aar() const
{
    // m_aar is always the AarSpin made in the constructor.
    return static_cast<const AarSpin*>(m_aar)->Vaerdi();
}
