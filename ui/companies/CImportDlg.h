#pragma once

#include "import/CAktivImport.h"

#include <QDialog>

#include <functional>

class IMessageSink;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

// "Importer aktiver": shows a spreadsheet file's rows and every fault found in
// them before anything is stored. "&Aktionsfil..." adds a file of the assets'
// actions and reads both again. "&Gem" stores all of them, and is possible
// only when there is no fault; the dialog is then accepted.
class CImportDlg : public QDialog {
    Q_OBJECT
public:
    CImportDlg(CDbSession& session, IMessageSink& sink, long firmaId, const QString& fil, QWidget* parent = nullptr);

    void OnAktionsfil();
    void OnGem();
    // Who chooses the action file (a file dialog unless a test says otherwise).
    void SaetAktionsfilVaelger(std::function<QString()> vaelger) { m_aktionsfilVaelger = std::move(vaelger); }

private:
    // Reads the files again and shows their rows, faults and whether they can be stored.
    void Laes();

    IMessageSink& m_sink;
    CAktivImport m_import;
    QString m_fil;
    QString m_aktionsfil;
    std::function<QString()> m_aktionsfilVaelger;
    QLabel* m_filer = nullptr;
    QLabel* m_opsummering = nullptr;
    QTableWidget* m_raekker = nullptr;
    QListWidget* m_fejl = nullptr;
    QPushButton* m_gem = nullptr;
};
