#pragma once

#include <QLabel>

// A status-bar indicator for Caps Lock, Num Lock or Scroll Lock. It reads
// the keyboard's lamp from the system when the system shows it, and stays
// dimmed otherwise.
class CLaasIndikator : public QLabel {
    Q_OBJECT
public:
    enum Tast { Caps, Num, Scroll };
    CLaasIndikator(Tast tast, QWidget* parent = nullptr);

    // Reads the lamp again.
    void Opdater();
    bool Taendt() const { return m_taendt; }

private:
    Tast m_tast;
    bool m_taendt = false;
};
