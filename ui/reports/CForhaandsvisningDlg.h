#pragma once

#include "reports/OptagneSider.h"

#include <QDialog>

#include <memory>

class CSidevisning;
class QAction;
class QLabel;
class QSpinBox;

// "Vis udskrift": a laid-out report page by page, with the toolbar to page through it,
// jump to a page, zoom, print it or save it as PDF. Printing and saving are the reports
// window's own; the dialog only asks for them.
class CForhaandsvisningDlg : public QDialog {
    Q_OBJECT
public:
    CForhaandsvisningDlg(std::shared_ptr<const OptagneSider> sider, const QString& titel, QWidget* parent = nullptr);

    CSidevisning* Visning() const { return m_visning; }

signals:
    void udskriv();
    void gemPdf();

private:
    void SideSkiftet(int side);
    void ZoomSkiftet();

    CSidevisning* m_visning = nullptr;
    QSpinBox* m_side = nullptr;
    QLabel* m_zoom = nullptr;
    QAction* m_foerste = nullptr;
    QAction* m_forrige = nullptr;
    QAction* m_naeste = nullptr;
    QAction* m_sidste = nullptr;
    QAction* m_bredde = nullptr;
    QAction* m_helSide = nullptr;
};
