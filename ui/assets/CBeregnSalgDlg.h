#pragma once

#include "base/CDato.h"

#include <QDialog>

class CBeloebFelt;
class CDatoFelt;
class CDbSession;
class IMessageSink;
class QGroupBox;
class QLabel;

// "Beregn salg": what selling the asset on a date at a price would give, side by side
// in the books (the gain or loss the depreciation page would show, sub-assets included)
// and for tax (the gain or loss of the tax year of the sale, by the asset's choice of
// settling at once). Works on the asset as it is stored and stores nothing.
class CBeregnSalgDlg : public QDialog {
    Q_OBJECT
public:
    // The date and price shown at first: the asset's own sale when it has one.
    CBeregnSalgDlg(CDbSession& session, IMessageSink& sink, long aktivId, const CDato& dato, double pris,
                   QWidget* parent = nullptr);

    // Works the sale out again from the date and price in the fields.
    void Beregn();

private:
    CDbSession& m_session;
    long m_aktivId;
    CDatoFelt* m_dato = nullptr;
    CBeloebFelt* m_pris = nullptr;
    QLabel* m_fejl = nullptr;
    QGroupBox* m_skatBoks = nullptr;
    QLabel* m_vaerdi = nullptr;
    QLabel* m_bogfoertTekst = nullptr;
    QLabel* m_bogfoert = nullptr;
    QLabel* m_saldo = nullptr;
    QLabel* m_skatTekst = nullptr;
    QLabel* m_skat = nullptr;
    QLabel* m_skatNote = nullptr;
};
