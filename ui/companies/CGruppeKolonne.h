#pragma once

#include "assets/CGruppeRedigering.h"

#include <QGroupBox>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// One column of the groups dialog, used once for the groups and once for the
// subgroups: the list with its caption, the add and delete buttons, the name,
// the life, for groups the tax percentage, and the three account numbers with
// their "Benyt i alle virksomheder..." buttons. It reads its fields for the
// group editor and shows what the editor holds; it decides nothing itself.
class CGruppeKolonne : public QGroupBox {
    Q_OBJECT
public:
    CGruppeKolonne(CGruppeRedigering::Niveau niveau, QWidget* parent = nullptr);

    CGruppeFelter Felter() const;
    void Vis(const CGruppeRedigering& redigering);
    void SaetBenytSynlig(bool synlig);
    // After a new row: the name ready to be typed over.
    void FokusPaaNavn();
    void FokusPaaListe();

signals:
    void raekkeValgt(int raekke);
    void ny();
    void slet();
    void benytIAlle(int kind);
    // The user is typing the name of the row shown.
    void navnRettes(const QString& navn);

private:
    CGruppeRedigering::Niveau m_niveau;
    QLabel* m_overskrift = nullptr;
    QListWidget* m_liste = nullptr;
    QPushButton* m_ny = nullptr;
    QPushButton* m_slet = nullptr;
    QLineEdit* m_navn = nullptr;
    QLineEdit* m_levetid = nullptr;
    QLineEdit* m_pct = nullptr; // groups only
    QLineEdit* m_konto[3] = {nullptr, nullptr, nullptr};
    QPushButton* m_benyt[3] = {nullptr, nullptr, nullptr};
};
