#pragma once

#include "settings/CBogfEksportLayout.h"
#include "voucher/CBogfLinie.h"
#include "voucher/CUdeladteAktiver.h"

#include <QDialog>

#include <string>
#include <vector>

class CSettings;
class IClock;
class IMessageSink;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;
class QSpinBox;

// "Eksporter bogføringsbilag": the user defines the layout of the export file
// (fields, enclosure, formats, separator, character set, file) on a copy of the
// settings' layout, sees an example line built as the export builds its lines,
// and writes the voucher lines to the file. OK hands the copy back to the
// settings and writes settings.dat when something changed; "&Afbryd" drops it.
class CBogfEksportDlg : public QDialog {
    Q_OBJECT
public:
    CBogfEksportDlg(const std::vector<CBogfLinie>& linier, CSettings& settings, std::string settingsSti,
                    const IClock& ur, IMessageSink& sink, QWidget* parent = nullptr);

    // Shows what the voucher leaves out of the period's figures (assets sold in the
    // period, amounts without an account number), or hides the box when nothing is.
    void VisUdeladte(const CUdeladteAktiver& udeladte);

    // The dialog's copy of the layout as it stands.
    const CBogfEksportLayout& Layout() const { return m_layout; }

    void accept() override;

private:
    void FyldFelter();
    void VisFelt();
    void VaelgVaerdi(int indeks);
    void VaerdiSkrevet(const QString& tekst);
    void VaerdiTekstRettet(int edit, const QString& tekst);
    void AntalFelter(int antal);
    void VisEksempel();
    void OpdaterFeltTekst();
    void OnPlacering();
    void OnEksporter();
    // The selected field, nullptr when none.
    CBogfEksportFeltSettings* Felt();

    const std::vector<CBogfLinie>& m_linier;
    CSettings& m_settings;
    std::string m_settingsSti;
    IMessageSink& m_sink;
    CBogfEksportLayout m_layout;
    CBogfLinie m_eksempelLinie;
    bool m_fylder = false;

    QRadioButton* m_komma = nullptr;
    QRadioButton* m_semikolon = nullptr;
    QSpinBox* m_antal = nullptr;
    QListWidget* m_felter = nullptr;
    QLineEdit* m_feltnummer = nullptr;
    QComboBox* m_vaerdi = nullptr;
    QComboBox* m_omslutning = nullptr;
    QLabel* m_etiketter[3] = {};
    QLineEdit* m_vaerdiTekster[3] = {};
    QComboBox* m_datoformat = nullptr;
    QRadioButton* m_talformater[3] = {};
    QButtonGroup* m_talformatGruppe = nullptr;
    QPlainTextEdit* m_eksempel = nullptr;
    QRadioButton* m_dos = nullptr;
    QRadioButton* m_ansi = nullptr;
    QLineEdit* m_fil = nullptr;
    QLabel* m_udeladteEtiket = nullptr;
    QPlainTextEdit* m_udeladte = nullptr;
};
