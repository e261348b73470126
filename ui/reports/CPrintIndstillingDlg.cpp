/*
 * Edits the report print settings held in the shared CSettings: the font family and size, the four
 * margins, the deferred tax rate and the PDF/A flag. The constructor builds the fields, gives them
 * validators and fills them from the settings, keeping the font in m_face and m_punkter as a
 * working copy. Both the font chooser and accept first pass the typed size through LaesStoerrelse,
 * so m_punkter only ever holds 8 to 24. accept compares every value it reads with the settings,
 * writes and saves them only when one differs, reports a failed save through the message sink, and
 * closes the dialog in either case.
 */
#include "CPrintIndstillingDlg.h"

#include "app/CHjaelp.h"
#include "base/CBeloebFormat.h"
#include "base/IMessageSink.h"
#include "settings/CSettings.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
// The one size range for LaesStoerrelse and Punkter; the warning text in LaesStoerrelse names the
// same two numbers and must follow any change here.
constexpr int kMindstePunkter = 8;
constexpr int kStoerstePunkter = 24;

// The number the text starts with; 0 when it starts with none.
int Heltal(const QLineEdit* e)
{
    // atoi reads leading digits only, so an empty margin field is taken as 0 rather than rejected.
    return std::atoi(e->text().toLatin1().constData());
}
} // namespace

double CPrintIndstillingDlg::Sats(const QString& tekst)
{
    const double pct = ParseBeloeb(tekst.toStdString());
    // Rounded to hundredths and then clamped: 22.456 becomes 2245.6, then 2246, then 22.46; 150
    // becomes 100. The field's pattern lets through up to 999, so the clamp is what holds the
    // upper limit.
    return std::clamp(std::round(pct * 100.0) / 100.0, 0.0, 100.0);
}

int CPrintIndstillingDlg::Punkter(double punkter)
{
    // lround rounds halves away from zero: 10.5 gives 11, 7.4 gives 7 and is then raised to 8, and
    // 30 is cut to 24.
    const int hele = static_cast<int>(std::lround(punkter));
    return std::clamp(hele, kMindstePunkter, kStoerstePunkter);
}

CPrintIndstillingDlg::CPrintIndstillingDlg(CSettings& settings, std::string settingsSti, IMessageSink& sink,
                                           QWidget* parent)
    : QDialog(parent), m_settings(settings), m_settingsSti(std::move(settingsSti)), m_sink(sink),
      m_face(QString::fromStdString(settings.fontNavn)), m_punkter(settings.fontStoerrelse)
{
    setWindowTitle(QStringLiteral("Indstilling af udskrift"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    CHjaelp::SaetEmne(this, QStringLiteral("dlg-112"));

    // Read-only fields get no validator. Editable ones accept 0..999 and are right-aligned and
    // narrow, which suits the margins in mm.
    auto felt = [this](const char* navn, bool laest) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(navn));
        e->setReadOnly(laest);
        if (!laest) {
            e->setValidator(new QIntValidator(0, 999, e));
            e->setAlignment(Qt::AlignRight);
            e->setMaximumWidth(60);
        }
        return e;
    };
    m_skrifttype = felt("skrifttype", true);
    m_skrifttype->setMinimumWidth(200);
    // The size is typed, or taken from the font chooser.
    m_stoerrelse = felt("stoerrelse", false);
    // The size field gets a tighter 0..99 validator. This only limits what can be typed; the 8..24
    // rule is checked by LaesStoerrelse.
    m_stoerrelse->setValidator(new QIntValidator(0, 99, m_stoerrelse));
    auto* vaelg = new QPushButton(QStringLiteral("&Vælg skrifttype"), this);
    vaelg->setObjectName(QStringLiteral("vaelgskrifttype"));
    // Not auto-default, so the button never becomes the one that Enter presses; Enter in a field
    // goes to OK.
    vaelg->setAutoDefault(false);
    m_top = felt("top", false);
    m_bund = felt("bund", false);
    m_venstre = felt("venstre", false);
    m_hoejre = felt("hoejre", false);

    auto* skrift = new QGridLayout;
    skrift->addWidget(new QLabel(QStringLiteral("Skrifttype på udskrifter"), this), 0, 0);
    auto* stoerrelseLabel = new QLabel(QStringLiteral("Størrelse"), this);
    stoerrelseLabel->setBuddy(m_stoerrelse);
    skrift->addWidget(stoerrelseLabel, 0, 1);
    skrift->addWidget(m_skrifttype, 1, 0);
    skrift->addWidget(m_stoerrelse, 1, 1);
    skrift->addWidget(vaelg, 1, 2);
    skrift->setColumnStretch(0, 1);

    auto* marginBoks = new QGroupBox(QStringLiteral("Marginer (mm)"), this);
    auto* marginer = new QGridLayout(marginBoks);
    auto label = [this](const QString& t, QWidget* b) {
        auto* l = new QLabel(t, this);
        l->setBuddy(b);
        return l;
    };
    marginer->addWidget(label(QStringLiteral("&Top margin"), m_top), 0, 0);
    marginer->addWidget(m_top, 0, 1);
    marginer->addWidget(label(QStringLiteral("V&enstre margin"), m_venstre), 0, 2);
    marginer->addWidget(m_venstre, 0, 3);
    marginer->addWidget(label(QStringLiteral("&Bund margin"), m_bund), 1, 0);
    marginer->addWidget(m_bund, 1, 1);
    marginer->addWidget(label(QStringLiteral("&Højre margin"), m_hoejre), 1, 2);
    marginer->addWidget(m_hoejre, 1, 3);
    marginer->setColumnMinimumWidth(2, 120);
    marginer->setColumnStretch(4, 1);

    m_udskudtSkat = new QLineEdit(this);
    m_udskudtSkat->setObjectName(QStringLiteral("udskudtskat"));
    m_udskudtSkat->setAlignment(Qt::AlignRight);
    m_udskudtSkat->setMaximumWidth(60);
    // Up to three digits, optionally followed by a comma and up to two decimals, for example
    // "25,5". An empty text also matches.
    m_udskudtSkat->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}(,\\d{0,2})?")), m_udskudtSkat));
    auto* skat = new QHBoxLayout;
    skat->addWidget(label(QStringLiteral("&Udskudt skat (%)"), m_udskudtSkat));
    skat->addWidget(m_udskudtSkat);
    skat->addStretch(1);

    m_pdfa = new QCheckBox(QStringLiteral("&PDF-filer som PDF/A-1b til arkivet"), this);
    m_pdfa->setObjectName(QStringLiteral("pdfa"));
    m_pdfa->setToolTip(QStringLiteral("Skrifterne lægges ind i filen, og filen beskriver sig selv, "
                                      "så den kan læses om mange år."));

    auto* knapper = new QDialogButtonBox(this);
    knapper->addButton(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ok"));
    knapper->addButton(QStringLiteral("&Afbryd"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("afbryd"));
    // QDialog::accept is virtual, so this connection runs the override below, which validates and
    // saves.
    connect(knapper, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knapper, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(vaelg, &QPushButton::clicked, this, &CPrintIndstillingDlg::OnVaelgSkrifttype);

    auto* lay = new QVBoxLayout(this);
    lay->addLayout(skrift);
    lay->addWidget(marginBoks);
    lay->addLayout(skat);
    lay->addWidget(m_pdfa);
    lay->addWidget(knapper);

    // The fields are filled only after the layout is built, and before setFixedSize, so the size
    // hint includes their contents.
    VisSkrifttype();
    m_top->setText(QString::number(settings.margenTop));
    m_bund->setText(QString::number(settings.margenBund));
    m_venstre->setText(QString::number(settings.margenVenstre));
    m_hoejre->setText(QString::number(settings.margenHoejre));
    CBeloebFormat fmt;
    // The rate is shown through the amount formatter, so it reads back through the ParseBeloeb
    // call in Sats.
    m_udskudtSkat->setText(QString::fromStdString(fmt.FormatFri(settings.udskudtSkatPct)));
    m_pdfa->setChecked(settings.pdfA);
    // A fixed size: the dialog cannot be resized.
    setFixedSize(sizeHint());
}

void CPrintIndstillingDlg::VisSkrifttype()
{
    m_skrifttype->setText(m_face);
    m_stoerrelse->setText(QString::number(m_punkter));
}

bool CPrintIndstillingDlg::LaesStoerrelse()
{
    bool tal = false;
    // toInt sets tal to false for empty or non-numeric text, which then takes the same rejection
    // path as an out-of-range number.
    const int punkter = m_stoerrelse->text().toInt(&tal);
    if (!tal || punkter < kMindstePunkter || punkter > kStoerstePunkter) {
        m_sink.Show(MessageIcon::Warning, kCaptionAdvarsel, "Størrelsen skal være et helt antal punkter fra 8 til 24.");
        // The last good size goes back into the field, so the field never keeps a rejected value.
        // Returning false stops the caller: the chooser does not open and the dialog does not
        // close.
        m_stoerrelse->setText(QString::number(m_punkter));
        m_stoerrelse->setFocus();
        m_stoerrelse->selectAll();
        return false;
    }
    m_punkter = punkter;
    return true;
}

void CPrintIndstillingDlg::OnVaelgSkrifttype()
{
    // The chooser opens on a size typed just before.
    if (!LaesStoerrelse())
        return;
    // The chooser opens on the current working font, including a size typed just before.
    QFontDialog dlg(QFont(m_face, m_punkter), this);
    dlg.setWindowTitle(QStringLiteral("Skrifttype"));
    if (dlg.exec() != QDialog::Accepted)
        return;
    const QFont valgt = dlg.selectedFont();
    // pointSizeF returns -1 when the font's size was set in pixels.
    double punkter = valgt.pointSizeF();
    // A font given in pixels is measured as a screen shows it.
    if (punkter <= 0 && valgt.pixelSize() > 0)
        punkter = valgt.pixelSize() * 72.0 / logicalDpiY();
    m_face = valgt.family();
    m_punkter = Punkter(punkter);
    VisSkrifttype();
}

void CPrintIndstillingDlg::accept()
{
    // An invalid size keeps the dialog open with the field focused.
    if (!LaesStoerrelse())
        return;
    const int top = Heltal(m_top), bund = Heltal(m_bund), venstre = Heltal(m_venstre), hoejre = Heltal(m_hoejre);
    CSettings& s = m_settings;
    const std::string face = m_face.toStdString();
    const double sats = Sats(m_udskudtSkat->text());
    const bool pdfa = m_pdfa->isChecked();
    // The settings are written and saved only when a value differs, so OK with no changes never
    // rewrites the settings file.
    if (face != s.fontNavn || m_punkter != s.fontStoerrelse || top != s.margenTop || bund != s.margenBund ||
        venstre != s.margenVenstre || hoejre != s.margenHoejre || sats != s.udskudtSkatPct || pdfa != s.pdfA) {
        s.udskudtSkatPct = sats;
        s.pdfA = pdfa;
        s.fontNavn = face;
        // m_punkter is already in range after LaesStoerrelse; Punkter leaves it as it is.
        s.fontStoerrelse = Punkter(m_punkter);
        s.margenTop = top;
        s.margenBund = bund;
        s.margenVenstre = venstre;
        s.margenHoejre = hoejre;
        // If the save fails, the new values stay in the in-memory settings used by the next
        // report, and the dialog still closes.
        if (!s.Save(m_settingsSti))
            m_sink.Show(MessageIcon::Warning, kCaptionFejl,
                        "Indstillingerne kunne ikke gemmes i " + m_settingsSti + ".");
    }
    QDialog::accept();
}
