#pragma once

#include "import/CAktivImport.h"

#include <QDialog>

class IMessageSink;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

// "Importer aktiver": shows a spreadsheet file's rows and every fault found in
// them before anything is stored. "&Gem" stores all of them, and is possible
// only when there is no fault; the dialog is then accepted.
class CImportDlg : public QDialog {
    Q_OBJECT
public:
    CImportDlg(CDbSession& session, IMessageSink& sink, long firmaId, const QString& fil, QWidget* parent = nullptr);

    void OnGem();

    QTableWidget* Raekker() const { return m_raekker; }
    QListWidget* FejlListe() const { return m_fejl; }
    QPushButton* GemKnap() const { return m_gem; }

private:
    IMessageSink& m_sink;
    CAktivImport m_import;
    QLabel* m_opsummering = nullptr;
    QTableWidget* m_raekker = nullptr;
    QListWidget* m_fejl = nullptr;
    QPushButton* m_gem = nullptr;
};
