#pragma once

#include "assets/CAktiv.h"
#include "assets/CTidlAfskrivSide.h"

#include <QDialog>

class CBeloebFelt;
class CDbSession;
class QLineEdit;

// "Indtast afskrivninger": the depreciation of whole fiscal years entered by
// hand, ten years at a time; stored in the asset's manual years on OK.
class CIndtastAfskrivDlg : public QDialog {
    Q_OBJECT
public:
    CIndtastAfskrivDlg(CDbSession& session, const CAktiv& aktiv, int regnskabsmd, QWidget* parent = nullptr);

    // The years as stored on OK.
    const std::vector<CTidlAfskriv>& Aarene() const { return m_side.Aarene(); }

    void accept() override;

private:
    void Fyld();
    // Every amount typed is a number or empty; false (the user told) otherwise.
    bool Kontroller();
    CTidlAfskrivSide::Tekster Tekster() const;

    CDbSession& m_session;
    CTidlAfskrivSide m_side;
    QLineEdit* m_aar[CTidlAfskrivSide::kRaekker] = {};
    CBeloebFelt* m_beloeb[CTidlAfskrivSide::kRaekker] = {};
};
