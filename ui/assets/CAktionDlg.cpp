#include "CAktionDlg.h"

#include "assets/AktionsRegler.h"
#include "base/CDatoFelt.h"
#include "base/CFeltEdit.h"
#include "base/IMessageSink.h"

#include <QDialogButtonBox>
#include <QPushButton>

CAktionDlg::CAktionDlg(IMessageSink& sink, const CAktion& aktion, const CDato& koebt,
                       const std::vector<CAktion>& aktioner, int indeks, QWidget* parent)
    : QDialog(parent), m_aktion(aktion), m_sink(sink), m_koebt(koebt), m_aktioner(aktioner), m_indeks(indeks)
{
}

QDialogButtonBox* CAktionDlg::Knapper()
{
    if (!m_knapper) {
        m_knapper = new QDialogButtonBox(this);
        QPushButton* ok = m_knapper->addButton(QDialogButtonBox::Ok);
        ok->setObjectName(QStringLiteral("ok"));
        ok->setDefault(true);
        QPushButton* afbryd = m_knapper->addButton(QStringLiteral("&Afbryd"), QDialogButtonBox::RejectRole);
        afbryd->setObjectName(QStringLiteral("afbryd"));
        connect(m_knapper, &QDialogButtonBox::accepted, this, &CAktionDlg::accept);
        connect(m_knapper, &QDialogButtonBox::rejected, this, &CAktionDlg::reject);
    }
    return m_knapper;
}

void CAktionDlg::accept()
{
    // A date still being typed is read first; one that is no date keeps the dialog open.
    for (CDatoFelt* felt : findChildren<CDatoFelt*>())
        if (!felt->Kontroller())
            return;
    // So is an amount or a life: one that is no number keeps the dialog open.
    for (CFeltEdit* felt : findChildren<CFeltEdit*>())
        if (felt->isEnabled() && !felt->Kontroller())
            return;
    const CDato dato = ValgtDato();
    const std::string fejl = AktionsDatoFejl(dato, m_koebt, m_aktioner, m_indeks);
    if (!fejl.empty()) {
        m_sink.Show(MessageIcon::Warning, kCaptionFejl, fejl);
        return;
    }
    m_aktion.tid = dato;
    Skriv();
    QDialog::accept();
}
