#pragma once

#include "reports/OptagneSider.h"

#include <QDialog>

#include <memory>

class CSidevisning;
class QAction;
class QLabel;
class QSpinBox;

// "Vis udskrift": a laid-out report page by page, with the toolbar to page through it,
// jump to a page, zoom, print it or save it as PDF. It may open while the layout is still
// running and shows the pages as they are finished. Printing and saving are the reports
// window's own; the dialog only asks for them, once the whole report is laid out.
class CForhaandsvisningDlg : public QDialog {
    Q_OBJECT
public:
    CForhaandsvisningDlg(std::shared_ptr<const OptagneSider> sider, const QString& titel, QWidget* parent = nullptr);

    CSidevisning* Visning() const { return m_visning; }
    // The layout has finished more pages, or all of them.
    void SiderTilfoejet();
    bool Faerdig() const { return !m_sider || m_sider->faerdig; }

signals:
    void udskriv();
    void gemPdf();

private:
    void SideSkiftet(int side);
    void ZoomSkiftet();

    std::shared_ptr<const OptagneSider> m_sider;
    CSidevisning* m_visning = nullptr;
    QSpinBox* m_side = nullptr;
    QLabel* m_zoom = nullptr;
    QAction* m_foerste = nullptr;
    QAction* m_forrige = nullptr;
    QAction* m_naeste = nullptr;
    QAction* m_sidste = nullptr;
    QAction* m_bredde = nullptr;
    QAction* m_helSide = nullptr;
    QAction* m_udskriv = nullptr;
    QAction* m_pdf = nullptr;
};
