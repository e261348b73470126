#pragma once

#include <QDialog>

#include <string>

class CSettings;
class IMessageSink;
class QCheckBox;
class QLineEdit;

// "Indstilling af udskrift": the report font and the four page margins of every
// report, the deferred tax rate of the book and tax value report, and whether reports
// saved as PDF are written as PDF/A-1b. OK puts them into the settings and writes
// settings.dat, when anything changed; the next preview, print or PDF uses them.
class CPrintIndstillingDlg : public QDialog {
    Q_OBJECT
public:
    CPrintIndstillingDlg(CSettings& settings, std::string settingsSti, IMessageSink& sink, QWidget* parent = nullptr);

    // A chosen font size in points as the reports take it: rounded to whole points
    // and kept between 8 and 24.
    static int Punkter(double punkter);
    // A typed deferred tax rate as the settings keep it: between 0 and 100 %, in
    // hundredths of a per cent.
    static double Sats(const QString& tekst);

    void accept() override;

private:
    void OnVaelgSkrifttype();
    void VisSkrifttype();
    // The typed size becomes the size, when it is a whole number from 8 to 24;
    // otherwise the message, the size before back and the focus on the field.
    bool LaesStoerrelse();

    CSettings& m_settings;
    std::string m_settingsSti;
    IMessageSink& m_sink;
    QString m_face;
    int m_punkter = 12;

    QLineEdit* m_skrifttype = nullptr;
    QLineEdit* m_stoerrelse = nullptr;
    QLineEdit* m_top = nullptr;
    QLineEdit* m_bund = nullptr;
    QLineEdit* m_venstre = nullptr;
    QLineEdit* m_hoejre = nullptr;
    QLineEdit* m_udskudtSkat = nullptr;
    QCheckBox* m_pdfa = nullptr;
};
