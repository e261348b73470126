#pragma once

#include "tax/CSkatSide.h"

#include <QWidget>

class IHovedvindue;
class CVaerdiFelt;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;

// The tax page "Skattemæssig afskrivning" of the asset window: the asset's tax
// years with its sale among them, how the newest year is depreciated (a
// percentage of the balance or a fixed amount, and a change of the basis), a
// new year (for this asset or all the company's assets) and deleting the
// newest year. The rules live in CSkatSide; this page shows them. A value the
// user did not edit is never read back from its text.
class CSkatDlg : public QWidget {
    Q_OBJECT
public:
    explicit CSkatDlg(IHovedvindue& frame, QWidget* parent = nullptr);

    // Shows the asset's tax years; the fiscal year starts in month regnskabsmd
    // (0 = January). The choice of part is rebuilt when asked.
    void Load(long aktivId, long firmaId, int regnskabsmd, bool genopbygDele = true);
    // Stores the newest year when the user changed it.
    void Gem();
    bool Indlaest() const { return m_indlaest; }

    // Buttons, list and choice of part.
    void OnNytAar();
    void OnSletAar();
    void OnRaekkeValgt();
    void OnDelValgt(int indeks);

private:
    // The fields changed (or a method was chosen): the shown year is recomputed.
    void GenberegnFraFelter(bool metodeValgt = false);
    void FyldDele();
    void FyldListe();
    void OpdaterRaekker();
    void VisFelter();
    // The tax rules' hints on the shown years, and a colleague's change kept out.
    void VisHints();
    // Tells the other windows that the shown asset's tax years changed.
    void MeldAendret(long aktivId);
    // Another window changed the asset: store what is edited and show it again.
    void Genindlaes();
    // The asset's tax years were changed elsewhere: shown again, unless a
    // colleague changed them while the user has a year edited here.
    void AendretAndetsteds();

    IHovedvindue& m_frame;
    CSkatSide m_side;
    long m_hovedId = -1; // the asset of the asset window; the part shown may be one of its sub-assets
    long m_firmaId = -1;
    bool m_indlaest = false;
    bool m_klar = false;   // off while the controls are filled
    bool m_melder = false; // on while this page tells the document
    // Said under the years while they keep the user's edit over a colleague's change.
    QString m_aendretAf;

    QLineEdit* m_aar = nullptr;
    QRadioButton* m_saldo = nullptr;
    QRadioButton* m_beloebValg = nullptr;
    QButtonGroup* m_metode = nullptr;
    CVaerdiFelt* m_pct = nullptr;
    CVaerdiFelt* m_beloeb = nullptr;
    CVaerdiFelt* m_op = nullptr;
    QLineEdit* m_til = nullptr;
    QTreeWidget* m_liste = nullptr;
    QLabel* m_delTekst = nullptr;
    QComboBox* m_del = nullptr;
    QPushButton* m_nytAar = nullptr;
    QPushButton* m_sletAar = nullptr;
    // Hints from the tax rules on the shown years; hidden when there are none.
    QLabel* m_hints = nullptr;
};
